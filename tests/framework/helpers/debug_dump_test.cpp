#include "framework/helpers/debug_dump.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "tests/support/temp_dir.h"

namespace {

// Records the texts of the message boxes shown while it lives.
class BoxRecorder {
public:
    BoxRecorder() {
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            types.push_back(r.type);
            return IDOK;
        });
    }
    ~BoxRecorder() { SetMessageBoxHandler(std::move(m_previous)); }
    std::vector<std::string> texts;
    std::vector<UINT> types;

private:
    MessageBoxHandler m_previous;
};

const char kDashes[] = "----------------------------------------------\n";

// What one dump shows in the last message box it opens.
std::string Shown(const std::function<void(CDebugDump&)>& dump) {
    BoxRecorder boxes;
    CDebugDump d;
    d.UseMessageBox();
    dump(d);
    return boxes.texts.empty() ? "<no box>" : boxes.texts.back();
}

std::string Framed(const std::string& header, const std::string& body) {
    return header + body + kDashes;
}

struct DumpCase {
    const char* name;
    std::function<void(CDebugDump&)> dump;
    std::string header;
    std::string body;
};

TEST(DebugDump, FormatsEveryKind) {
    const DumpCase cases[] = {
        {"CArray<int,int>",
         [](CDebugDump& d) {
             d.DumpCArray(std::vector<int>{7, -3});
         },
         "\n--- Dump of a CArray<int,int> ----------------\n", "[0] 7\n[1] -3\n"},
        {"CArray<float,float>",
         [](CDebugDump& d) {
             d.DumpCArray(std::vector<float>{1.5f, 2.125f});
         },
         "\n--- Dump of a CArray<float,float> ------------\n", "[0] 1.50\n[1] 2.12\n"},
        {"CArray<double,double>",
         [](CDebugDump& d) {
             d.DumpCArray(std::vector<double>{3.14159, -0.005});
         },
         "\n--- Dump of a CArray<double,double> ----------\n", "[0] 3.14\n[1] -0.01\n"},
        {"CStringArray",
         [](CDebugDump& d) {
             d.DumpCStringArray({"Holz", ""});
         },
         "\n--- Dump of CStringArray ---------------------\n", "[0] Holz\n[1] \n"},
        {"int", [](CDebugDump& d) { d.Dump(-42); }, "\n--- Dump of an integer -----------------------\n",
         "-42\n"},
        {"UINT", [](CDebugDump& d) { d.Dump(4294967295u); },
         "\n--- Dump of a UINT ---------------------------\n", "-1\n"},
        {"DWORD", [](CDebugDump& d) { d.DumpDWord(2147483648u); },
         "\n--- Dump of a DWORD --------------------------\n", "-2147483648\n"},
        {"double", [](CDebugDump& d) { d.Dump(3.0); }, "\n--- Dump of a double -------------------------\n",
         "3.0000\n"},
        {"string", [](CDebugDump& d) { d.Dump(std::string("Träger")); },
         "\n--- Dump of a string -------------------------\n", "Träger\n"},
        {"XY",
         [](CDebugDump& d) {
             d.Dump(XY{1.0, -2.5});
         },
         "\n--- Dump of a XY -----------------------------\n", " XY.x = 1.00\n XY.y = -2.50\n"},
        {"XYZ",
         [](CDebugDump& d) {
             d.Dump(XYZ{0.5, 1.0, 2.0, 3.456});
         },
         "\n--- Dump of a XYZ ----------------------------\n",
         " XYZ.x = 1.00\n XYZ.y = 2.00\n XYZ.z = 3.46\n"},
        {"XYPair",
         [](CDebugDump& d) {
             d.Dump(XYPair{{1, 2}, {3, 4}});
         },
         "\n--- Dump of a XYPair -------------------------\n",
         "    p1(x,y)               p2(x,y)\n(1.0000,2.0000)       (3.0000,4.0000)    \n"},
        {"XYZChain",
         [](CDebugDump& d) {
             d.Dump(XYZChain(XYZ{0, 1, 2, 3}, XYZ{0, 4, 5, 6}));
         },
         "\n--- Dump of a XYZChain -----------------------\n",
         " pkt (x,y,z):   (1.0000,2.0000,3.0000)\n post(x,y,z):   (4.0000,5.0000,6.0000)\n"},
        {"INTVector", [](CDebugDump& d) { d.Dump(INTVector{5}); },
         "\n--- Dump of INTVector ------------------------\n", "[0] 5\n"},
        {"DWVector",
         [](CDebugDump& d) {
             d.Dump(DWVector{255, 0xDEADBEEF});
         },
         "\n--- Dump of DWVector -------------------------\n", "[0] 0x000000ff\n[1] 0xdeadbeef\n"},
        {"DBLVector", [](CDebugDump& d) { d.Dump(DBLVector{2.0}); },
         "\n--- Dump of DBLVector ------------------------\n", "[0] 2.00\n"},
        {"INT64Vector",
         [](CDebugDump& d) {
             d.Dump(INT64Vector{-1, 16});
         },
         "\n--- Dump of INT64Vector ----------------------\n",
         "[0] 0xffffffffffffffff\n[1] 0x0000000000000010\n"},
        {"STRVector",
         [](CDebugDump& d) {
             d.Dump(STRVector{"a", "b"});
         },
         "\n--- Dump of STRVector ------------------------\n", "[0] a\n[1] b\n"},
        {"INTINTVector",
         [](CDebugDump& d) {
             d.Dump(INTINTVector{{3, -4}});
         },
         "\n--- Dump of an INTINTVector ------------------\n",
         "         p1(x,y)                      \n[0]  (3.0000,-4.0000)   \n"},
        {"XYVector",
         [](CDebugDump& d) {
             d.Dump(XYVector{{1, 2}});
         },
         "\n--- Dump of a XYVector -----------------------\n",
         "         p1(x,y)                      \n[0]  (1.0000,2.0000)    \n"},
        {"XYZVector",
         [](CDebugDump& d) {
             d.Dump(XYZVector{{0, 1, 2, 3}});
         },
         "\n--- Dump of a XYZVector ----------------------\n",
         "         p1(x,y,z)                      \n[0]  (1.0000,2.0000,3.0000)\n"},
        {"XYPairVector",
         [](CDebugDump& d) {
             d.Dump(XYPairVector{{{1, 2}, {3, 4}}});
         },
         "\n--- Dump of a XYPairVector -------------------\n",
         "         p1(x,y)               p2(x,y)\n[0]  (1.0000,2.0000)       (3.0000,4.0000)    \n"},
        {"XYZChainVector",
         [](CDebugDump& d) {
             d.Dump(XYZChainVector{XYZChain(XYZ{0, 1, 2, 3}, XYZ{0, 4, 5, 6})});
         },
         "\n--- Dump of a XYZChainVector -----------------\n",
         "[0]   pkt (x,y,z):   (1.00,2.0000,3.0000)\n      post(x,y,z):   (4.00,5.0000,6.0000)\n"},
        {"fXZZVector",
         [](CDebugDump& d) {
             d.Dump(fXZZVector{{1.5f, -1.0f, 2.0f}});
         },
         "\n--- Dump of an fXZZVector --------------------\n",
         "         p1(x,zmin,zmax)                      \n[0]  (1.5000,-1.0000,2.0000)   \n"},
    };
    for (const DumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every header is a line end, 46 characters and a line end.
        EXPECT_EQ(c.header.size(), 48u);
        EXPECT_EQ(Shown(c.dump), Framed(c.header, c.body));
    }
}

TEST(DebugDump, PadsShortTextsAndKeepsLongOnes) {
    // The index to five places, the pair to nineteen; a longer pair stays whole.
    EXPECT_EQ(Shown([](CDebugDump& d) {
                  d.Dump(XYVector{{1, 2}, {-12345.5, 99999.25}});
              }),
              Framed("\n--- Dump of a XYVector -----------------------\n",
                     "         p1(x,y)                      \n[0]  (1.0000,2.0000)    \n"
                     "[1]  (-12345.5000,99999.2500)\n"));
    // Indices of two digits still fit.
    XYVector many(11, XY{0, 0});
    const std::string text = Shown([&](CDebugDump& d) { d.Dump(many); });
    EXPECT_NE(text.find("\n[10] (0.0000,0.0000)    \n"), std::string::npos) << text;
}

TEST(DebugDump, EmptyListShowsHeaderAndFooterOnly) {
    BoxRecorder boxes;
    CDebugDump d;
    d.UseMessageBox();
    d.Dump(INTVector{});
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], std::string("\n--- Dump of INTVector ------------------------\n") + kDashes);
    EXPECT_EQ(boxes.types[0], MB_OK);
}

TEST(DebugDump, ListOfListsShowsABoxPerInnerListAndAtTheEnd) {
    BoxRecorder boxes;
    CDebugDump d;
    d.UseMessageBox();
    d.Dump(XYZVectorVector{{{0, 1, 2, 3}}, {}});
    ASSERT_EQ(boxes.texts.size(), 3u);
    const std::string inner0 =
        "[0]  \n--- Dump of a XYZVector ----------------------\n"
        "         p1(x,y,z)                      \n[0]  (1.0000,2.0000,3.0000)\n" +
        std::string(kDashes);
    const std::string inner1 =
        "[1]  \n--- Dump of a XYZVector ----------------------\n"
        "         p1(x,y,z)                      \n" +
        std::string(kDashes);
    const std::string header = "\n=== Dump of a XYZVectorVector ================\n";
    EXPECT_EQ(boxes.texts[0], header + inner0);
    EXPECT_EQ(boxes.texts[1], header + inner0 + inner1);
    EXPECT_EQ(boxes.texts[2], header + inner0 + inner1 + "==============================================\n");
}

TEST(DebugDump, CollectedTextsGrowAcrossDumps) {
    BoxRecorder boxes;
    CDebugDump d;
    d.UseMessageBox();
    d.Dump(1);
    d.Dump(2);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1], boxes.texts[0] + boxes.texts[0].substr(0, 48) + "2\n" + kDashes);
    EXPECT_EQ(d.m_Lines.size(), 6u);
    // Back to the quiet mode: nothing more is collected or shown.
    d.ResetFlags();
    d.Dump(3);
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(d.m_Lines.size(), 6u);
}

TEST(DebugDump, QuietAsConstructed) {
    BoxRecorder boxes;
    TempDir dir;
    CDebugDump d;
    EXPECT_TRUE(d.m_bFrame);
    EXPECT_FALSE(d.m_bCollect);
    EXPECT_FALSE(d.m_bLogFile);
    EXPECT_EQ(d.m_strLogFile, "");
    d.Dump(XYVector{{1, 2}});
    d.Dump(XYZVectorVector{{{0, 1, 2, 3}}});
    d.Dump(std::string("x"));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_TRUE(d.m_Lines.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(DebugDump, LogFileTakesEachTextAsAnEntryWithoutFrame) {
    BoxRecorder boxes;
    TempDir dir;
    CDebugDump d;
    d.UseLogFile(dir / "dump.log");
    EXPECT_FALSE(d.m_bFrame);
    EXPECT_FALSE(d.m_bCollect);
    EXPECT_TRUE(d.m_bLogFile);
    d.Dump(XYVector{{1, 2}, {3, 4}});
    EXPECT_TRUE(boxes.texts.empty());
    const std::string log = TempDir::Read(dir / "dump.log");
    // Each text is one time-stamped entry: "[dd.mm.yyyy / hh:mm:ss:mmmm] " text "\n", and a
    // text ending in a line end leaves an empty line.
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(log.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 6u) << log;
    const char* texts[] = {"         p1(x,y)                      ", "[0]  (1.0000,2.0000)    ",
                           "[1]  (3.0000,4.0000)    "};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(lines[2 * i].size(), 30u);
        EXPECT_EQ(lines[2 * i][0], '[');
        EXPECT_EQ(lines[2 * i].substr(3, 1), ".");
        EXPECT_EQ(lines[2 * i].substr(29), texts[i]);
        EXPECT_EQ(lines[2 * i + 1], "");
    }
    // The message-box mode keeps the log path.
    d.UseMessageBox();
    EXPECT_EQ(d.m_strLogFile, dir / "dump.log");
}

TEST(DebugDump, EmitHonoursItsCondition) {
    CDebugDump d;
    d.UseMessageBox();
    d.Emit("kept", true);
    d.Emit("dropped", false);
    EXPECT_EQ(d.m_Lines, std::vector<std::string>{"kept"});
}

}  // namespace
