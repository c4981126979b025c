// `zevhost edit` on a storey that writes its walls' panel positions: they stand beside the
// storey only with the save of the results they were written from.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/zvdom/zvdom.h"
#include "tests/host/zevhost_run.h"

namespace {

constexpr int kWalls = 6;

std::string WallFile(const TempDir& dir, int wall) {
    return dir / ("storey_t2_Wand" + std::to_string(wall) + ".zvx");
}

// The storey sample, asking for its walls' panel positions.
std::string StoreyWritingWalls(const TempDir& dir) {
    const std::string storey = Sample(dir, "storey_t2.zvx");
    const ZVHANDLE doc = ZVDOM_OpenDoc(storey);
    EXPECT_NE(doc, 0u);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input"), "SaveAs", 1);
    EXPECT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
    return storey;
}

// A mark a test puts on a wall position of an earlier calculation, and reads back.
void MarkEarlier(const std::string& file) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    ASSERT_NE(doc, 0u) << file;
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "earlier", "1");
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    ZVDOM_CloseDoc(doc);
}

bool IsEarlier(const std::string& file) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    const bool earlier = doc != 0 && ZVDOM_GetString(ZVDOM_GetRootElement(doc), "earlier") == "1";
    ZVDOM_CloseDoc(doc);
    return earlier;
}

// After the session the wall positions are those of the results the storey holds: the new ones
// when a save took them up, else those that stood before (none where none stood).
TEST(ZevhostEditStoreyWalls, StandBesideTheStoreyOnlyWithTheSaveOfTheirResults) {
    struct Case {
        const char* what;
        const char* script;
        bool readOnly;  // the storey cannot be saved
        int status;
        bool saved;    // the new wall positions stay
        bool dropped;  // the session ends with a calculation no save took up
    };
    const Case cases[] = {
        {"calc, quit", "calc\nquit\n", false, 0, false, true},
        {"calc, end of the script", "calc\n", false, 0, false, true},
        {"save, calc", "save\ncalc\n", false, 0, false, true},
        {"calc, save refused", "calc\nsave\n", true, 2, false, true},
        {"calc, save", "calc\nsave\n", false, 0, true, false},
        {"calc, calc, save", "calc\ncalc\nsave\nquit\n", false, 0, true, false},
        {"calc, save, calc, quit", "calc\nsave\ncalc\nquit\n", false, 0, true, true},
    };
    for (const Case& c : cases) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (earlier ? ", earlier wall positions" : ", none before"));
            TempDir dir;
            const std::string storey = StoreyWritingWalls(dir);
            if (earlier) {
                const SRun calc = Zevhost(dir, {"calc", storey, "--no-doc"});
                ASSERT_EQ(calc.status, 0) << calc.output;
                for (int wall = 1; wall <= kWalls; ++wall) MarkEarlier(WallFile(dir, wall));
            }
            if (c.readOnly) {
                ASSERT_EQ(::chmod(storey.c_str(), 0444), 0);
            }
            const SRun run = Zevhost(dir, {"edit", storey, dir.Write("s.txt", c.script)});
            ::chmod(storey.c_str(), 0644);
            EXPECT_EQ(run.status, c.status) << run.output;
            EXPECT_NE(run.output.find("wall position written: storey_t2_Wand1.zvx"), std::string::npos)
                << run.output;
            for (int wall = 1; wall <= kWalls; ++wall) {
                const std::string file = WallFile(dir, wall);
                SCOPED_TRACE(file);
                if (!c.saved && !earlier) {
                    EXPECT_FALSE(std::filesystem::exists(file));
                    continue;
                }
                ASSERT_TRUE(std::filesystem::exists(file));
                EXPECT_EQ(IsEarlier(file), !c.saved);
            }
            const std::string said =
                earlier && !c.saved ? "was put back as it was before" : "it had written was removed";
            EXPECT_EQ(run.output.find("note: calculated, not saved: the wall position ") != std::string::npos,
                      c.dropped)
                << run.output;
            if (c.dropped && !c.saved) {
                EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
            }
            for (const std::string& name : TempDir::Names(dir.path())) {
                EXPECT_EQ(name.find(".zevkeep-"), std::string::npos) << name;
                EXPECT_EQ(name.find(".zevnew-"), std::string::npos) << name;
            }
        }
    }
}

}  // namespace
