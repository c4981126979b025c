// What the graph windows show of their labels: a scene fitted small keeps its texts at the
// smallest readable height of the screen; the documents' pictures keep their own sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/scene_renderer.h"

namespace screen_text_test {

struct SDrawn {
    PixelPoint anchor;
    double height, width;
    std::string text;
};

class CTextRecorder : public IGraphPainter {
public:
    void Path(const std::vector<PixelPoint>&, bool, bool, COLORREF, int, bool) override {}
    void Text(PixelPoint anchor, double, double height, double width, const std::string& text,
              COLORREF) override {
        texts.push_back({anchor, height, width, text});
    }
    const SDrawn* Find(const std::string& text) const {
        for (const SDrawn& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    std::vector<SDrawn> texts;
};

// A load label on a large plan: drawn at least 9 pixels high, grown about its middle; a
// label large enough already keeps its size.
TEST(ScreenText, PlanLabelsAreDrawnAtLeastTheScreensSmallestHeight) {
    // heights in drawing units on a plan 1000 units wide, in a window 600 pixels wide; the
    // largest is drawn as the scene says and gives the scale of the others
    const auto paint = [](double height) {
        CPlotarin2D g;
        g.DrawLine(0, 0, 1000, 0);
        g.DrawLine(0, 0, 0, 500);
        g.DrawText(500, 250, 0.0, height, "12.5 kN");
        CTextRecorder screen;
        g.Paint(screen, 600, 400);
        const SDrawn* label = screen.Find("12.5 kN");
        return label ? *label : SDrawn{{0, 0}, 0, 0, ""};
    };
    constexpr double kLarge = 40.0;
    const SDrawn large = paint(kLarge);
    ASSERT_GT(large.height, kMinScreenTextPixels);
    for (const double height : {0.5, 5.0, 20.0}) {
        SCOPED_TRACE(height);
        const SDrawn label = paint(height);
        ASSERT_FALSE(label.text.empty());
        const double share = height / kLarge;
        EXPECT_NEAR(label.height, std::max(large.height * share, kMinScreenTextPixels), 1e-6);
        // grown about its middle: the middle stays where the scene put it
        EXPECT_NEAR(label.anchor.x + label.width / 2.0, large.anchor.x + large.width * share / 2.0, 1e-6);
        EXPECT_NEAR(label.anchor.y - label.height / 2.0, large.anchor.y - large.height * share / 2.0, 1e-6);
    }
}

// Node numbers of a large space frame: fixed and scene-sized labels both readable on the
// screen.
TEST(ScreenText, NodeNumbersOfALargeModelAreReadable) {
    struct SCase {
        const char* what;
        short fontSize;
        float textHeight;
    };
    const SCase cases[] = {
        {"a label sized in the model, tiny in the fit", 12, 0.02f},
        {"a fixed label of 4 pixels", 4, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin3D g;
        g.SetStyle3D(RGB(0, 0, 0), FALSE, "Arial", c.fontSize, c.textHeight);
        const float a[] = {0, 0, 0}, b[] = {200, 150, 80};
        g.DrawText3D(a, "1");
        g.DrawText3D(b, "20000");
        CTextRecorder screen;
        g.Paint(screen, 600, 400);
        for (const char* number : {"1", "20000"}) {
            const SDrawn* label = screen.Find(number);
            ASSERT_NE(label, nullptr) << number;
            EXPECT_GE(label->height, kMinScreenTextPixels) << number;
        }
    }
}

}  // namespace screen_text_test
