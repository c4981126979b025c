// Fonts: a description (LOGFONT) behind a handle. Nothing is rasterised; a face the
// system does not know is kept as given.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

ZEV_API HFONT CreateFontIndirect(const LOGFONT* font);
ZEV_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                          DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                          DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const char* face);
// Copies the font's description; the number of bytes copied, 0 for an unknown handle.
ZEV_API int GetObject(HFONT font, int size, LOGFONT* out);
ZEV_API BOOL DeleteObject(HFONT font);
// The font of windows that have none: "MS Sans Serif", 8 points.
ZEV_API HFONT GetDefaultGuiFont();
// The font of a dialog template: face and point size (at 96 dots per inch).
ZEV_API HFONT GetTemplateFont(const std::string& face, int pointSize);

class ZEV_API CFont {
public:
    CFont() = default;
    virtual ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // The object of a handle: the CFont that made it, else a wrapper living as long as
    // the process (for the fonts of the library and of other objects).
    static CFont* FromHandle(HFONT font);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* face);
    BOOL CreateFontIndirect(const LOGFONT* font);
    BOOL CreatePointFont(int pointSizeTenths, const char* face);
    int GetLogFont(LOGFONT* out) const;
    BOOL DeleteObject();
    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }

    HFONT m_hObject = nullptr;

private:
    bool m_owned = false;
    friend CFont* WrapFont(HFONT);
};
