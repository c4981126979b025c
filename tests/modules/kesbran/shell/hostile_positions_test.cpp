#include <string>

#include <gtest/gtest.h>

#include "modules/kesbran/shell/kesbran_entries.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace {

struct SHostile {
    const char* file;
    bool opens;
    int calculated;  // what the calculation answers
};

// Damaged and hostile positions: each is read, its results read and its calculation tried;
// nothing crashes, and a refused position is left as it was.
const SHostile kHostile[] = {
    {"truncated.zvx", false, 0},
    {"deep_nesting.zvx", false, 0},    // nested past the reader's bound: refused when opened
    {"huge_counts.zvx", true, 0},      // more load cases than a position may hold
    {"huge_numbers.zvx", true, 0},     // the input check refuses the sizes
    {"many_load_cases.zvx", true, 1},  // 900 load cases are calculated
};

class HostilePositions : public ShippedMaterials {};

TEST_F(HostilePositions, AreReadAndRefusedWithoutHarm) {
    for (const SHostile& h : kHostile) {
        SCOPED_TRACE(h.file);
        const ZVHANDLE doc =
            ZVDOM_OpenDoc(SourcePath(std::string("tests/fixtures/modules/kesbran/") + h.file));
        ASSERT_EQ(doc != 0, h.opens);
        if (!doc) continue;
        BoxRecorder boxes;
        {
            CZarnData data;
            data.ReadData(doc);
            data.ReadResults(doc);
            EXPECT_LE(data.m_Hanger.m_loads.size(), static_cast<std::size_t>(CBasis::kMaxLoadCases) + 1);
        }
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        const std::string before = DocumentPrint(root);
        EXPECT_EQ(KesbranCalculate(doc, 0), h.calculated);
        if (h.calculated == 0) {
            EXPECT_EQ(DocumentPrint(root), before);
            EXPECT_FALSE(boxes.texts.empty());
        }
        ZVDOM_CloseDoc(doc);
    }
}

}  // namespace
