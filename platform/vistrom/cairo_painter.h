// Draws a graph's picture onto a cairo surface for the previews a person looks at: PNG
// and SVG files, and the image the BMP export converts. Texts use a sans font stretched
// to the widths of the graph's text metrics.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vistrom/scene_renderer.h"
#include "platform/win/export.h"

typedef struct _cairo cairo_t;

class CCairoPainter : public IGraphPainter {
public:
    explicit CCairoPainter(cairo_t* cr) : m_cr(cr) {}

    void Path(const std::vector<PixelPoint>& points, bool closed, bool filled, COLORREF colour, int lineKind,
              bool bold) override;
    void Area(const std::vector<PixelPoint>& points, COLORREF colour) override;
    void Text(PixelPoint anchor, double angle, double height, double width, const std::string& text,
              COLORREF colour) override;

private:
    cairo_t* m_cr;
};

// The largest picture side the previews accept, and the largest text they draw.
inline constexpr int kMaxPictureSide = 16384;

enum class PictureFormat { Png, Svg, Bmp };

using PaintFunction = std::function<void(IGraphPainter&)>;

// A picture of the given size filled with the background colour, then painted by `draw`:
// the file's bytes, or none when the size is out of range or cairo fails. BMP pictures are
// uncompressed 24-bit bottom-up bitmaps.
std::optional<std::string> PaintPicture(PictureFormat format, int width, int height, COLORREF background,
                                        const PaintFunction& draw);
// The same picture written to `path` whole or not at all: TRUE when it was written.
ZEV_API BOOL WritePicture(PictureFormat format, const std::string& path, int width, int height,
                          COLORREF background, const PaintFunction& draw);
