#include "connection/calc/anschluss_converter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/connection/calc/fixture_converter_frame.h"

namespace converter_frame_test {

using Names = std::vector<std::string>;

class FrameConverter : public FrameConversion {};

// The hanger at a member end: the frame member hangs with its section in the straps; the
// converted position calculates as the frame position does.
TEST_F(FrameConverter, HangerCalculatesAsTheFramePosition) {
    FrameSource source(Position("frame.zvx"), "H1", 10, 3);
    source.Section(14, 36);
    source.Load(0, {{"N", 0}, {"Q", 0}, {"M", 0}, {"A", 28}});
    source.Load(1, {{"N", 4}, {"Q", 1.5}, {"M", 0.8}, {"A", 12}}, 1);
    ExpectConvertedCalculatesAlike(source, Position("frame_Detail_4.zvx"));
    EXPECT_EQ(Files(), (Names{"frame.zvx", "frame_Detail_4.zvx"}));
}

}  // namespace converter_frame_test
