// The storey walls T2 on the shipped sample: keys, the shares of the horizontal loads against
// an independent rigid-floor computation, the governing wall against its per-wall panel
// position, the results in the document and the input check on small changes of the sample.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/shell/holz_data.h"
#include "platform/richedit/rich_document.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/modules/tramvel/storey_walls/storey_loads.h"
#include "tests/modules/tramvel/wall_panel/accidental_load.h"
#include "tests/modules/tramvel/wall_panel/deformation_clause_cases.h"
#include "tests/support/temp_dir.h"

namespace {

// A document's text a line each: the reader gives a table one cell a line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t next = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, next - at));
        at = next + 1;
    }
    return lines;
}

class StoreyWalls : public ShippedMaterials {
protected:
    void TearDown() override {
        if (doc != 0) ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    void Open() {
        doc = ZVDOM_OpenDoc(SourcePath("examples/storey_t2.zvx"));
        ASSERT_NE(doc, 0u);
        path = folders.root() + "/storey_t2.zvx";
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, path));
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    }

public:
    ZVHANDLE WallElement(int i) const {
        ZVHANDLE w = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "Waende"), "Wand");
        for (int k = 1; k < i; ++k) w = ZVDOM_FindNextChild(w, "Wand");
        return w;
    }
    // A wall with a rib layout of its own: its widths and spacings are not defaulted.
    void GiveRibLayout(int i) const {
        ZVDOM_SetInt(WallElement(i), "MRip", 3);
        ZVDOM_SetDouble(WallElement(i), "al", 62.5);
        ZVDOM_SetDouble(WallElement(i), "am", 62.5);
    }

protected:
    CT2& Read() {
        data = std::make_unique<CHolzData>();
        data->ReadData(doc);
        return data->m_T2;
    }
    CT2& Calculated() {
        CT2& t2 = Read();
        t2.Calculate(doc, false);
        return t2;
    }

    BoxRecorder boxes;
    ZVHANDLE doc = 0, input = 0;
    std::string path;
    std::unique_ptr<CHolzData> data;
};

TEST_F(StoreyWalls, KeysSurviveWritingAndReading) {
    Open();
    CT2& t2 = Read();
    ASSERT_EQ(t2.WallCount(), 6);
    EXPECT_EQ(t2.m_aLasten.size(), 12u);
    ASSERT_EQ(t2.m_aLastenH.size(), 2u);
    EXPECT_EQ(t2.Wall(5).xE.GetValue(), 8.0);
    t2.Wall(3).Massiv = 1;
    t2.Wall(3).EModul = 3000.0;
    t2.Wall(2).zwei = 0;
    t2.m_aLastenH[1].Flaeche = true;
    t2.SaveAs = true;
    data->WriteData(doc);
    CT2& again = Read();
    EXPECT_EQ(again.WallCount(), 6);
    EXPECT_EQ(again.Wall(3).Massiv, 1);
    EXPECT_EQ(again.Wall(3).EModul.GetValue(), 3000.0);
    EXPECT_EQ(again.Wall(2).zwei, 0);
    EXPECT_TRUE(again.m_aLastenH[1].Flaeche);
    EXPECT_TRUE(again.SaveAs);
    EXPECT_EQ(again.m_aLasten[5].Tafel, 2);
    EXPECT_EQ(again.Hoehe.GetValue(), 275.0);
}

TEST_F(StoreyWalls, LoadsOnWallsBeyondTheTableAreDroppedWithOneMessage) {
    Open();
    const ZVHANDLE loads = ZVDOM_FindFirstChild(input, "Lasten");
    for (int tafel : {6, 99, -1}) {
        const ZVHANDLE l = ZVDOM_AddChildElement(loads, "last");
        ZVDOM_SetInt(l, "Tafel", tafel);
        ZVDOM_SetInt(l, "Lastfall", 1);
        ZVDOM_SetDouble(l, "qa", 1);
    }
    EXPECT_EQ(Read().m_aLasten.size(), 12u);
    const auto moved = std::count_if(boxes.texts.begin(), boxes.texts.end(), [](const std::string& t) {
        return t.find("Zuordnungen von Lasten") != std::string::npos;
    });
    EXPECT_EQ(moved, 1);
}

TEST_F(StoreyWalls, SharesMatchAnIndependentRigidFloor) {
    Open();
    CT2& t2 = Calculated();
    for (const CHOLZT2_Last2Type& load : t2.m_aLastenH) {
        // stiffness of each wall from its head deflection under the engine's 15 kN
        double a[3][4] = {};
        struct Line {
            double k, cx, cy, r;
        };
        std::vector<Line> lines;
        for (int i = 1; i <= t2.WallCount(); ++i) {
            const CHOLZT2_Waende& w = t2.Wall(i);
            ASSERT_GT(w.reference[4], 0.0) << "wall " << i;
            const double dx = w.xE.GetValue() - w.xA.GetValue(), dy = w.yE.GetValue() - w.yA.GetValue();
            const double l = std::hypot(dx, dy);
            const double px = (w.xA.GetValue() + w.xE.GetValue()) / 2,
                         py = (w.yA.GetValue() + w.yE.GetValue()) / 2;
            const Line line{15000.0 / w.reference[4], dx / l, dy / l, 0};
            lines.push_back({line.k, line.cx, line.cy, px * line.cy - py * line.cx});
            EXPECT_NEAR(w.Kdx + w.Kdy, line.k, 1e-9 * line.k);
        }
        for (const Line& l : lines) {
            const double v[3] = {l.cx, l.cy, l.r};
            for (int p = 0; p < 3; ++p)
                for (int q = 0; q < 3; ++q) a[p][q] += l.k * v[p] * v[q];
        }
        const double force = load.qa.GetValue() * load.Laenge.GetValue();
        const double line = load.Anfang.GetValue() + load.Laenge.GetValue() / 2;
        const bool alongX = load.Richtung == 1;
        a[0][3] = alongX ? force : 0;
        a[1][3] = alongX ? 0 : force;
        a[2][3] = alongX ? -line * force : line * force;
        // Gauss-Jordan on the 3x3 system of the floor's movement and twist
        for (int c = 0; c < 3; ++c) {
            int pivot = c;
            for (int r = c + 1; r < 3; ++r)
                if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
            std::swap(a[c], a[pivot]);
            for (int r = 0; r < 3; ++r) {
                if (r == c) continue;
                const double f = a[r][c] / a[c][c];
                for (int q = c; q < 4; ++q) a[r][q] -= f * a[c][q];
            }
        }
        const double u = a[0][3] / a[0][0], v = a[1][3] / a[1][1], theta = a[2][3] / a[2][2];
        double sumX = 0, sumY = 0;
        for (int i = 1; i <= t2.WallCount(); ++i) {
            const Line& l = lines[static_cast<std::size_t>(i - 1)];
            const double expected = l.k * (l.cx * u + l.cy * v + l.r * theta);
            EXPECT_NEAR(load.m_aAnteile.at(static_cast<std::size_t>(i)), expected, 1e-6 * force)
                << "wall " << i;
            sumX += load.m_aAnteile[static_cast<std::size_t>(i)] * l.cx;
            sumY += load.m_aAnteile[static_cast<std::size_t>(i)] * l.cy;
        }
        // equilibrium of the floor
        EXPECT_NEAR(sumX, alongX ? force : 0.0, 1e-6 * force);
        EXPECT_NEAR(sumY, alongX ? 0.0 : force, 1e-6 * force);
        // the twist is real in this plan: not every wall of a direction takes the same share per stiffness
        EXPECT_GT(std::abs(theta), 0.0);
    }
}

TEST_F(StoreyWalls, GoverningWallEqualsItsPerWallPanelPosition) {
    Open();
    CT2& t2 = Read();
    t2.SaveAs = true;
    t2.Calculate(doc, false);
    ASSERT_EQ(t2.m_aWallPositions.size(), 6u);
    int governing = 1;
    for (int i = 1; i <= t2.WallCount(); ++i)
        if (t2.WallUtilisation(i) > t2.WallUtilisation(governing)) governing = i;
    const std::string file = t2.WallPositionPath(governing);
    EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(path).parent_path());
    EXPECT_EQ(std::filesystem::path(file).filename(), "storey_t2_Wand" + std::to_string(governing) + ".zvx");
    const ZVHANDLE wallDoc = ZVDOM_OpenDoc(file);
    ASSERT_NE(wallDoc, 0u);
    CHolzData panelData;
    panelData.ReadData(wallDoc);
    EXPECT_EQ(panelData.m_strModuleName, "T1");
    EXPECT_EQ(panelData.m_strFreeText, "Geschoss EG Wand" + std::to_string(governing));
    CT1& t1 = panelData.m_T1;
    CPlauCtrlV2 list;
    EXPECT_TRUE(panelData.CheckPlausibility(&list, 0));
    ASSERT_TRUE(t1.Calculate(wallDoc, false));
    ZVDOM_CloseDoc(wallDoc);
    // each check of the storey's wall against the panel's: T2 key, T1 key, utilisation key
    static constexpr std::array<std::array<int, 3>, 14> kChecks = {{{78, 78, 38},
                                                                    {85, 85, 7},
                                                                    {84, 84, 9},
                                                                    {83, 83, 16},
                                                                    {110, 110, 99},
                                                                    {109, 109, 101},
                                                                    {88, 88, 67},
                                                                    {89, 89, 68},
                                                                    {80, 80, 56},
                                                                    {79, 79, 54},
                                                                    {99, 95, 93},
                                                                    {82, 82, 57},
                                                                    {81, 81, 55},
                                                                    {100, 96, 94}}};
    for (const auto& [storeyKey, panelKey, value] : kChecks) {
        const double storey = t2.ErgsOf(governing, storeyKey)[value];
        EXPECT_NEAR(storey, t1.ErgsOf(panelKey)[value], 1e-9) << "v" << value;
    }
    EXPECT_GT(t2.WallUtilisation(governing), 0.0);
    // the share the panel carries is the storey's
    double shares = 0;
    for (const CHOLZT1_Last1Type& l : t1.m_aLasten)
        if (l.kind == 1 && l.Richtung == 1) shares += std::abs(l.qa.GetValue());
    EXPECT_GT(shares, 0.0);
}

// The slip modulus of the sample's walls (C24 ribs, OSB/3 on both faces, nails 3.1 mm) from the
// mean densities, EN 1995-1-1 7.1(2) and Table 7.1: ρ_m = √(420·550) = 480.62 kg/m³ (OSB/3 lists
// one density, taken for ρ_m); K_ser = 480.62^1.5·3.1^0.8/30 = 10536.8·2.4722/30 = 868.31 N/mm
// (with ρ_k of the rib, √(350·550), it was 757.34 N/mm).
TEST_F(StoreyWalls, SlipModulusOfTheWallsTakesTheMeanDensities) {
    Open();
    CT2& t2 = Calculated();
    ASSERT_GT(t2.WallCount(), 0);
    for (int i = 1; i <= t2.WallCount(); ++i) {
        SCOPED_TRACE(i);
        for (const double kser : t2.m_aWaende.at(static_cast<std::size_t>(i)).fastenerOutput)
            EXPECT_NEAR(kser, 868.3146, 5e-3);
    }
}

TEST_F(StoreyWalls, ResultsSurviveTheDocument) {
    Open();
    CT2& t2 = Calculated();
    t2.WriteResults(doc);
    CHolzData reader;
    reader.ReadData(doc);
    reader.ReadResults(doc);
    const CT2& back = reader.m_T2;
    for (int i = 1; i <= t2.WallCount(); ++i) {
        EXPECT_EQ(back.Wall(i).decisive, t2.Wall(i).decisive);
        ASSERT_EQ(back.Wall(i).m_aErgs.size(), t2.Wall(i).m_aErgs.size());
        ASSERT_FALSE(t2.Wall(i).m_aErgs.empty());
        EXPECT_EQ(back.WallUtilisation(i), t2.WallUtilisation(i));
        EXPECT_EQ(back.Wall(i).m_aSNLK.back().N, t2.Wall(i).m_aSNLK.back().N);
        EXPECT_EQ(back.Wall(i).m_aSNLF.size(), t2.Wall(i).m_aSNLF.size());
        EXPECT_EQ(back.m_aLastenH[0].m_aAnteile.at(static_cast<std::size_t>(i)),
                  t2.m_aLastenH[0].m_aAnteile.at(static_cast<std::size_t>(i)));
    }
}

TEST_F(StoreyWalls, AFloorBracedInOneDirectionIsRefusedAndNeverDividesByZero) {
    Open();
    for (int i = 4; i <= 6; ++i) {
        // turn the y walls into x walls
        const ZVHANDLE w = WallElement(i);
        ZVDOM_SetDouble(w, "yE", ZVDOM_GetDouble(w, "yA"));
        ZVDOM_SetDouble(w, "xE", ZVDOM_GetDouble(w, "xA") + 3);
    }
    CT2& t2 = Read();
    CPlauCtrlV2 list;
    EXPECT_FALSE(t2.CheckPlausibility(list));
    ASSERT_EQ(list.GetErrorCount(), 1);
    EXPECT_EQ(list.GetMessage(0).strText, t2.GetMessage(169));
    // calculated all the same, the engine says what it did and every share stays a number
    t2.Calculate(doc, false);
    EXPECT_NE(t2.m_strEngineNotes.find("without the floor's twist"), std::string::npos);
    for (const CHOLZT2_Last2Type& l : t2.m_aLastenH)
        for (double share : l.m_aAnteile) EXPECT_TRUE(std::isfinite(share));
}

// A wall's sheathing spacings as stored, against the least a1 its nails need and the most the
// sheathing allows, as the wall panel holds them: nails 3.1 mm in C24 ribs (Table 8.2 classes
// the timber) along the grain, (5 + 5) d · 0.85 (8.3.1.3(1)) = 2.635 cm, at most 15 cm. Each
// refused at the wall's row (its number) of the fastener grid, 1 mm below the minimum and above
// 15 cm, each with its own message: the one above names the largest spacing.
TEST_F(StoreyWalls, StoredSpacingsOutsideTheirLimitsAreRefused) {
    const struct {
        const char* key;
        int column;
    } spacings[] = {{"eK", 5}, {"eF", 6}, {"eR", 7}};
    const std::string above =
        "Der Abstand der Verbindungsmittel ist größer als der größte zulässige Abstand (15.0 cm).";
    const struct {
        double value;
        bool refused;
        bool aboveMaximum;
    } values[] = {{2.0, true, false},
                  {2.54, true, false},
                  {2.64, false, false},
                  {15.0, false, false},
                  {16.0, true, true}};
    for (const auto& s : spacings) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(s.key) + " " + std::to_string(v.value));
            Open();
            ZVDOM_SetDouble(WallElement(2), s.key, v.value);
            CT2& t2 = Read();
            CPlauCtrlV2 list;
            const bool passed = t2.CheckPlausibility(list) != FALSE;
            int refused = 0;
            for (int i = 0; i < list.GetMessageCount(); ++i) {
                const CPlauCtrlV2::CMessage m = list.GetMessage(i);
                refused += m.strText == (v.aboveMaximum ? above : t2.GetMessage(171)) && m.nTab == 5 &&
                           m.nRow == 2 && m.nCol == s.column;
            }
            EXPECT_EQ(refused, v.refused ? 1 : 0);
            EXPECT_EQ(list.GetErrorCount(), v.refused ? 1 : 0);
            EXPECT_EQ(passed, !v.refused);
        }
    }
}

// A wall's ribs carry the nails on their centre lines, as the wall panel holds them: at least
// twice the rib's a4,c wide (Table 8.2, C24, 3.1 mm, not predrilled: 2 · 5 d = 3.1 cm). Each
// width refused at the wall's row of the rib grid 1 mm below, not at it; the middle ribs' only
// where the wall has some.
TEST_F(StoreyWalls, RibsNarrowerThanTwiceTheNailsEdgeDistanceAreRefused) {
    const struct {
        const char* key;
        int column;
    } ribs[] = {{"BreiteK", 5}, {"BreiteF", 6}, {"BreiteR", 7}, {"BreiteM", 8}};
    const struct {
        double value;
        bool middleRibs, refusedMiddle, refusedOther;
    } values[] = {{3.0, true, true, true}, {3.1, true, false, false}, {3.0, false, false, true}};
    for (const auto& r : ribs) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(r.key) + " " + std::to_string(v.value) +
                         (v.middleRibs ? ", middle ribs" : ", none"));
            Open();
            // a wall without a rib layout gets middle ribs every 62.5 cm: a first rib given keeps
            // the count stored
            ZVDOM_SetInt(WallElement(2), "MRip", v.middleRibs ? 1 : 0);
            ZVDOM_SetDouble(WallElement(2), "al", 150);
            ZVDOM_SetDouble(WallElement(2), r.key, v.value);
            CT2& t2 = Read();
            CPlauCtrlV2 list;
            const bool passed = t2.CheckPlausibility(list) != FALSE;
            const bool refused = r.column == 8 ? v.refusedMiddle : v.refusedOther;
            int found = 0;
            for (int i = 0; i < list.GetMessageCount(); ++i) {
                const CPlauCtrlV2::CMessage m = list.GetMessage(i);
                found += m.strText == t2.GetMessage(171) && m.nTab == 4 && m.nRow == 2 && m.nCol == r.column;
            }
            EXPECT_EQ(found, refused ? 1 : 0);
            EXPECT_EQ(list.GetErrorCount(), refused ? 1 : 0);
            EXPECT_EQ(passed, !refused);
        }
    }
}

// Each rule of the check on one small change of the sample: the change, the message number
// and whether it is an error.
TEST_F(StoreyWalls, EachGapInTheActionNumbersIsReportedOnce) {
    Open();
    CT2& t2 = Read();
    std::vector<CLKData::LK_EinwType>& actions = data->m_lkData.m_aEinw;
    ASSERT_FALSE(actions.empty());
    const auto Gaps = [&] {
        CPlauCtrlV2 list;
        t2.CheckPlausibility(list);
        int gaps = 0;
        for (int i = 0; i < list.GetMessageCount(); ++i)
            gaps += list.GetMessage(i).strText == t2.GetMessage(114);
        return gaps;
    };
    EXPECT_EQ(Gaps(), data->m_lkData.CountMissingEinw());
    // two numbers past the highest leave two gaps below it
    CLKData::LK_EinwType far = actions.back();
    int highest = 0;
    for (const CLKData::LK_EinwType& e : actions) highest = std::max(highest, e.einw);
    far.einw = highest + 3;
    actions.push_back(far);
    EXPECT_EQ(data->m_lkData.CountMissingEinw(), 2);
    EXPECT_EQ(Gaps(), 2);
}

struct SCheckCase {
    const char* name;
    std::function<void(StoreyWalls&, ZVHANDLE input)> change;
    int message;
    bool error;
};

class StoreyChecks : public StoreyWalls, public ::testing::WithParamInterface<int> {};

const SCheckCase kCheckCases[] = {
    {"one wall", [](StoreyWalls&, ZVHANDLE in) { ZVDOM_SetInt(in, "Anzahl", 1); }, 149, true},
    {"no wall", [](StoreyWalls&, ZVHANDLE in) { ZVDOM_SetInt(in, "Anzahl", 0); }, 148, true},
    {"zero length", [](StoreyWalls& f, ZVHANDLE) { ZVDOM_SetDouble(f.WallElement(6), "yE", 2); }, 163, true},
    {"no height", [](StoreyWalls&, ZVHANDLE in) { ZVDOM_SetDouble(in, "Hoehe", 0); }, 29, true},
    {"no horizontal load", [](StoreyWalls&, ZVHANDLE in) { ZVDOM_DeleteAllElements(in, "LastenH"); }, 153,
     true},
    {"no wall load", [](StoreyWalls&, ZVHANDLE in) { ZVDOM_DeleteAllElements(in, "Lasten"); }, 152, false},
    {"solid wall without material",
     [](StoreyWalls& f, ZVHANDLE) { ZVDOM_SetInt(f.WallElement(2), "Massiv", 1); }, 121, true},
    {"load case 0",
     [](StoreyWalls&, ZVHANDLE in) {
         ZVDOM_SetInt(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(in, "LastenH"), "last"), "Lastfall", 0);
     },
     151, true},
    {"ribs beyond the wall",
     [](StoreyWalls& f, ZVHANDLE) {
         ZVDOM_SetInt(f.WallElement(1), "MRip", 4);
         ZVDOM_SetDouble(f.WallElement(1), "al", 62.5);
         ZVDOM_SetDouble(f.WallElement(1), "am", 80);
     },
     164, true},
    {"too many middle ribs",
     [](StoreyWalls& f, ZVHANDLE) {
         ZVDOM_SetInt(f.WallElement(1), "MRip", 25);
         ZVDOM_SetDouble(f.WallElement(1), "al", 10);
         ZVDOM_SetDouble(f.WallElement(1), "am", 10);
     },
     146, true},
    {"point load beyond its wall",
     [](StoreyWalls&, ZVHANDLE in) {
         const ZVHANDLE l = ZVDOM_AddChildElement(ZVDOM_FindFirstChild(in, "Lasten"), "last");
         ZVDOM_SetInt(l, "einwirkung", 1);
         ZVDOM_SetInt(l, "Lastfall", 1);
         ZVDOM_SetInt(l, "Tafel", 0);
         ZVDOM_SetInt(l, "art", 1);
         ZVDOM_SetDouble(l, "Laenge", 3.01);
         ZVDOM_SetDouble(l, "qa", 2);
     },
     166, true},
    {"no rib width",
     [](StoreyWalls& f, ZVHANDLE) {
         f.GiveRibLayout(3);
         ZVDOM_SetDouble(f.WallElement(3), "BreiteK", 0);
     },
     29, true},
    {"no fastener spacing",
     [](StoreyWalls& f, ZVHANDLE) {
         f.GiveRibLayout(3);
         ZVDOM_SetDouble(f.WallElement(3), "eF", 0);
     },
     150, true},
    {"no nails fit the ribs",
     [](StoreyWalls& f, ZVHANDLE) {
         f.GiveRibLayout(3);
         ZVDOM_SetDouble(f.WallElement(3), "t", 1.5);
     },
     116, true},
    {"narrow wall", [](StoreyWalls& f, ZVHANDLE) { ZVDOM_SetDouble(f.WallElement(6), "yE", 2.8); }, 85, true},
};

TEST_P(StoreyChecks, FiresOnItsFixture) {
    const SCheckCase& c = kCheckCases[GetParam()];
    SCOPED_TRACE(c.name);
    Open();
    CPlauCtrlV2 before;
    EXPECT_TRUE(Read().CheckPlausibility(before));
    EXPECT_EQ(before.GetErrorCount(), 0);
    c.change(*this, input);
    CT2& t2 = Read();
    if (std::string(c.name) == "narrow wall") t2.VerT = 0;
    CPlauCtrlV2 list;
    EXPECT_EQ(t2.CheckPlausibility(list), c.error ? FALSE : TRUE);
    bool found = false;
    for (int i = 0; i < list.GetMessageCount(); ++i) {
        const CPlauCtrlV2::CMessage m = list.GetMessage(i);
        // a message of one wall names the wall before the table's text
        if (m.strText.ends_with(t2.GetMessage(c.message)))
            found = found || m.nType == (c.error ? CPlauCtrlV2::kError : CPlauCtrlV2::kWarning);
    }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Rules, StoreyChecks, ::testing::Range(0, static_cast<int>(std::size(kCheckCases))));

// A size not given, a wall of length 0 and ribs beyond their wall name the wall and the field
// as the pages show them, before the table's text: six walls share each message.
TEST_F(StoreyWalls, AMissingSizeNamesItsWallAndField) {
    struct Case {
        const char* name;
        std::function<void(StoreyWalls&, ZVHANDLE input)> change;
        int message;
        const char* words;  // before the table's text
    };
    const auto layout = [](int wall, const char* key) {
        return [wall, key](StoreyWalls& f, ZVHANDLE) {
            f.GiveRibLayout(wall);
            ZVDOM_SetDouble(f.WallElement(wall), key, 0);
        };
    };
    const Case cases[] = {
        {"no head rib width", layout(3, "BreiteK"), 29, "Wand 3, Rippenbreiten, Kopf: "},
        {"no edge rib width", layout(4, "BreiteR"), 29, "Wand 4, Rippenbreiten, Rand: "},
        {"no middle rib width", layout(2, "BreiteM"), 29, "Wand 2, Rippenbreiten, Mitte: "},
        {"no foot rib width", layout(5, "BreiteF"), 29, "Wand 5, Rippenbreiten, Fuß: "},
        {"no first field", layout(3, "al"), 29, "Wand 3, Feldlängen, 1. Feld: "},
        {"no middle field", layout(3, "am"), 29, "Wand 3, Feldlängen, Mittelf.: "},
        {"no rib depth", layout(3, "t"), 29, "Wand 3, Rippentiefe: "},
        {"no height", [](StoreyWalls&, ZVHANDLE in) { ZVDOM_SetDouble(in, "Hoehe", 0); }, 29,
         "Geschoss, Höhe: "},
        {"zero length", [](StoreyWalls& f, ZVHANDLE) { ZVDOM_SetDouble(f.WallElement(6), "yE", 2); }, 163,
         "Wand 6, Anfang, Ende: "},
        {"ribs beyond the wall",
         [](StoreyWalls& f, ZVHANDLE) {
             ZVDOM_SetInt(f.WallElement(1), "MRip", 4);
             ZVDOM_SetDouble(f.WallElement(1), "al", 62.5);
             ZVDOM_SetDouble(f.WallElement(1), "am", 80);
         },
         164, "Wand 1, Länge: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        c.change(*this, input);
        CT2& t2 = Read();
        CPlauCtrlV2 list;
        EXPECT_FALSE(t2.CheckPlausibility(list));
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetMessageCount(); ++i) texts.push_back(list.GetMessage(i).strText);
        const std::string named = c.words + t2.GetMessage(c.message);
        EXPECT_NE(std::find(texts.begin(), texts.end(), named), texts.end()) << named;
        // no message of the kind is left without its wall and field
        EXPECT_EQ(std::find(texts.begin(), texts.end(), t2.GetMessage(c.message)), texts.end());
        ZVDOM_CloseDoc(doc);
        doc = 0;
    }
}

// With the fastener sizes not confirmed, the sample's walls each get the note on their
// diameters, each naming its wall and leading to its row.
TEST_F(StoreyWalls, TheDiameterNoteNamesItsWall) {
    Open();
    CT2& t2 = Read();
    t2.bVMDAkt = false;
    CPlauCtrlV2 list;
    t2.CheckPlausibility(list);
    std::vector<std::string> notes;
    for (int i = 0; i < list.GetMessageCount(); ++i) {
        const CPlauCtrlV2::CMessage m = list.GetMessage(i);
        if (!m.strText.ends_with(t2.GetMessage(120))) continue;
        notes.push_back(m.strText);
        EXPECT_EQ(m.strText, "Wand " + std::to_string(m.nRow) + ": " + t2.GetMessage(120));
    }
    ASSERT_EQ(notes.size(), 6u);
    for (int wall = 1; wall <= 6; ++wall)
        EXPECT_NE(
            std::find(notes.begin(), notes.end(), "Wand " + std::to_string(wall) + ": " + t2.GetMessage(120)),
            notes.end())
            << wall;
}

// The number printed after a text (the first one).
double After(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return -1e300;
    double v = 0;
    return std::sscanf(text.c_str() + at + label.size(), " %lf", &v) == 1 ? v : -1e300;
}

// The sample's two wind directions are alternative load cases of one action (EN 1990,
// 6.4.3.2): no combination holds both, and each leads one of its own, so that every wall meets
// its worst direction alone.
TEST_F(StoreyWalls, SampleWindDirectionsAreAlternatives) {
    Open();
    Calculated();
    const auto& combinations = data->m_lkData.m_aResults;
    ASSERT_FALSE(combinations.empty());
    int windX = 0, windY = 0;
    for (const auto& c : combinations) {
        const bool x = c.regel.find("*(3)") != std::string::npos,
                   y = c.regel.find("*(4)") != std::string::npos;
        EXPECT_FALSE(x && y) << c.regel;
        windX += c.regel.find("1.50*(3)") != std::string::npos;
        windY += c.regel.find("1.50*(4)") != std::string::npos;
    }
    EXPECT_GT(windX, 0);
    EXPECT_GT(windY, 0);
}

// Horizontal loads along x and along y that the combinations take together are most likely
// two wind directions: the input check warns (the position is still calculated) unless they
// are alternative load cases of one action (each direction a load case of its own).
TEST_F(StoreyWalls, WindDirectionsActingTogetherAreAWarning) {
    struct Case {
        const char* what;
        int group;       // the wind action's load group (2: alternative load cases)
        int yCase;       // the load case of the load along y (the sample: 4)
        int xDirection;  // the direction of the sample's load along x (1 along x)
        bool warned;
    };
    const Case cases[] = {
        {"the sample: alternative load cases", 2, 4, 1, false},
        {"both directions in one load case", 2, 3, 1, true},
        {"an action whose load cases act together", 1, 4, 1, true},
        {"one direction only, load cases together", 1, 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        const ZVHANDLE combinations = ZVDOM_FindFirstChild(input, "lastUeberlagerung");
        ZVHANDLE e = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(combinations, "einwirkungen"), "einwirkung");
        while (e != 0 && ZVDOM_GetInt(e, "einw") != 3) e = ZVDOM_FindNextChild(e, "einwirkung");
        ASSERT_NE(e, 0u);
        ZVDOM_SetInt(e, "indexGruppe", c.group);
        ZVDOM_SetInt(e, "indexGruppeHHHH", c.group);
        const ZVHANDLE x = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "LastenH"), "last");
        const ZVHANDLE y = ZVDOM_FindNextChild(x, "last");
        ASSERT_NE(y, 0u);
        ASSERT_EQ(ZVDOM_GetInt(y, "Richtung"), 2);
        ZVDOM_SetInt(x, "Richtung", c.xDirection);
        ZVDOM_SetInt(y, "Lastfall", c.yCase);
        CT2& t2 = Read();
        CPlauCtrlV2 list;
        EXPECT_TRUE(t2.CheckPlausibility(list));
        EXPECT_EQ(list.GetErrorCount(), 0);
        int warnings = 0;
        for (int i = 0; i < list.GetMessageCount(); ++i) {
            const CPlauCtrlV2::CMessage m = list.GetMessage(i);
            if (m.strText.find("alternative Lastfälle") == std::string::npos) continue;
            ++warnings;
            EXPECT_EQ(m.nType, CPlauCtrlV2::kWarning);
            EXPECT_NE(m.strText.find("Einwirkung 3 "), std::string::npos) << m.strText;
        }
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        ZVDOM_CloseDoc(doc);
        doc = 0;
    }
}

TEST_F(StoreyWalls, PrintedValuesAreTheResults) {
    Open();
    CT2& t2 = Read();
    // as the library's calculation entry: the protocols stored, then the storey calculated
    data->m_lkData.StoreRtfFiles(doc);
    t2.Calculate(doc, true);
    const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
    EXPECT_NEAR(After(text, "Kd,x ="), t2.SumKdx, 0.005);
    EXPECT_NEAR(After(text, "Kd,y ="), t2.SumKdy, 0.005);
    EXPECT_NEAR(After(text, "h/150 ="), 275.0 * 10 / 150, 0.05);
    // The tables as the reader gives them: one cell a line. Row i of a table with `stride`
    // cells a wall starts with the wall number; its cells read as numbers (NaN for "-").
    const std::vector<std::string> lines = Lines(text);
    const auto row = [&](const std::string& table, int wall, std::size_t stride) {
        std::size_t first = 0;
        while (first < lines.size() && lines[first].find(table) == std::string::npos) ++first;
        while (first < lines.size() && lines[first] != "1") ++first;
        const std::size_t at = first + static_cast<std::size_t>(wall - 1) * stride;
        std::vector<double> cells;
        if (at + stride > lines.size() || lines[at] != std::to_string(wall)) return cells;
        for (std::size_t k = 1; k < stride; ++k) {
            char* end = nullptr;
            const double v = std::strtod(lines[at + k].c_str(), &end);
            cells.push_back(end == lines[at + k].c_str() ? std::nan("") : v);
        }
        return cells;
    };
    for (int i = 1; i <= t2.WallCount(); ++i) {
        SCOPED_TRACE(i);
        const CHOLZT2_Waende& w = t2.Wall(i);
        const std::vector<double> stiffness = row("Steifigkeiten der Einzelwände:", i, 8);
        ASSERT_EQ(stiffness.size(), 7u);
        EXPECT_NEAR(stiffness[0], w.reference[1], 0.005);
        EXPECT_NEAR(stiffness[4], w.reference[4], 0.005);
        EXPECT_NEAR(std::isnan(stiffness[5]) ? stiffness[6] : stiffness[5], w.Kdx + w.Kdy, 0.005);
        const std::vector<double> shares = row("Horizontale Belastungen der Einzelwände:", i, 3);
        ASSERT_EQ(shares.size(), 2u);
        for (std::size_t g = 0; g < 2; ++g)
            EXPECT_NEAR(shares[g], t2.m_aLastenH[g].m_aAnteile[static_cast<std::size_t>(i)], 0.005);
        // the compression cell holds its rib and k_mod, and its γ_M, on lines of their own
        const std::vector<double> ribs = row("Nachweise für die Rippen", i, 11);
        ASSERT_EQ(ribs.size(), 10u);
        EXPECT_NEAR(ribs[0], t2.ErgsOf(i, 83)[14], 0.005);
        EXPECT_NEAR(ribs[2], t2.ErgsOf(i, 83)[16], 0.0005);
        EXPECT_NEAR(ribs[9], std::max(t2.ErgsOf(i, 85)[7], t2.ErgsOf(i, 84)[9]), 0.0005);
        // the ribs' shear stress to the decimals its utilisation τd / fv,d is rebuilt from
        const std::string shear = Format("%.3f N/mm²", t2.ErgsOf(i, 109)[100]);
        EXPECT_NE(text.find(shear), std::string::npos) << shear;
        // each sheathing's a_v, the widest spacing along its edges, and the edges it lies on
        const std::vector<double> fasteners = row("Nachweise für die Verbindungsmittel", i, 14);
        ASSERT_EQ(fasteners.size(), 13u);
        const double widest = std::max({w.eR.GetValue(), w.eK.GetValue(), w.eF.GetValue()});
        EXPECT_NEAR(fasteners[1], widest, 0.05);
        EXPECT_NEAR(fasteners[1], t2.ErgsOf(i, 88)[41], 0.05);
        EXPECT_NEAR(fasteners[3], t2.ErgsOf(i, 88)[65], 0.0005);
        EXPECT_NEAR(fasteners[5], t2.ErgsOf(i, 88)[67], 0.0005);
        EXPECT_NEAR(fasteners[8], t2.ErgsOf(i, 89)[42], 0.05);
        EXPECT_NEAR(fasteners[12], t2.ErgsOf(i, 89)[68], 0.0005);
        const std::vector<double> anchorage = row("verankert werden:", i, 4);
        ASSERT_EQ(anchorage.size(), 3u);
        EXPECT_NEAR(anchorage[0], t2.ErgsOf(i, 98)[97], 0.005);
        EXPECT_NEAR(anchorage[2], w.m_aSNLK.at(static_cast<std::size_t>(t2.Decisive(i, 90))).w6, 0.005);
    }
    EXPECT_NE(text.find("Kombinationsregeln:"), std::string::npos);
    EXPECT_NE(text.find("Geschoss EG"), std::string::npos);
    // the input chapter: the rib material's values once, as the walls' panels read them
    const CT1& panel = t2.PreparedPanel(1);
    const std::string stiffness = Format("E0,mean = %.2f MN/m²", panel.m_RippeWerte[1]);
    EXPECT_NE(text.find(stiffness), std::string::npos) << stiffness;
    EXPECT_EQ(text.find(stiffness), text.rfind(stiffness));
    // E_0,05 as printed is the one each wall's buckling took, (6.21) λ_rel = λ/π·√(f_c,0,k/E_0,05)
    const double e005 = After(text, "E0,05 =");
    EXPECT_NEAR(e005, panel.m_RippeWerte[2], 0.005);
    for (int i = 1; i <= t2.WallCount(); ++i) {
        const CHOLZT12_Ergs& buckling = t2.ErgsOf(i, 78);
        EXPECT_NEAR(buckling[18], buckling[17] / M_PI * std::sqrt(panel.m_RippeWerte[3] / e005), 1e-9) << i;
    }
    EXPECT_NE(text.find(panel.m_Verbind.DiameterText()), std::string::npos);
}

// An accidental combination decides wall 1's ribs: their resistances and the compression
// perpendicular to the grain are printed with the k_mod and γ_M the engine took in it. C24 ribs
// in service class 1 under an instantaneous accidental action: k_mod = 1.10 (EN 1995-1-1, Table
// 3.1) and γ_M = 1.0 (2.4.1, accidental situation), not k_mod·1.3 = 1.43 of the fundamental γ_M.
TEST_F(StoreyWalls, RibsPrintTheFactorsOfTheirAccidentalCombination) {
    Open();
    AddAccidentalLoad(input, 4, 5, 100, 0);
    CT2& t2 = Read();
    data->m_lkData.StoreRtfFiles(doc);
    t2.Calculate(doc, true);
    const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
    const std::vector<std::string> lines = Lines(text);
    // the lines `offset` and `offset + 1` of the wall's row in the table under `heading`
    const auto cells = [&](const std::string& heading, int wall, std::size_t stride, std::size_t offset) {
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(heading) != std::string::npos; });
        at = std::find(at, lines.end(), "1");
        const std::size_t row = static_cast<std::size_t>(wall - 1) * stride + offset;
        if (lines.end() - at <= static_cast<std::ptrdiff_t>(row + 1))
            return std::pair<std::string, std::string>{};
        return std::pair{*(at + static_cast<std::ptrdiff_t>(row)),
                         *(at + static_cast<std::ptrdiff_t>(row + 1))};
    };
    // wall 1 under the accidental load; wall 2 in a fundamental combination, medium-term:
    // k_mod = 0.80 with the C24 ribs' γ_M = 1.3 (Table 2.3)
    for (int key : {78, 84, 85}) ASSERT_EQ(t2.KindOf(1, key), "Ed,A") << key;
    EXPECT_NEAR(t2.ErgsOf(1, 85)[2], 1.10 / 1.0, 1e-9);  // the engine's k_mod / γ_M
    ASSERT_EQ(t2.KindOf(2, 78), "Ed");
    const std::pair<std::string, std::string> accidental{"1.10", "1.00"}, fundamental{"0.80", "1.30"};
    EXPECT_EQ(cells("Beanspruchbarkeiten der Rippen:", 1, 9, 7), accidental);
    EXPECT_EQ(cells("Beanspruchbarkeiten der Rippen:", 2, 9, 7), fundamental);
    // the compression cell: the governing rib and k_mod, and γ_M (the symbol font's γ reads as
    // "g"), the spaces unbreakable
    const std::string nbsp = "\u00a0";
    const std::string rib = t2.ErgsOf(1, 85)[7] > t2.ErgsOf(1, 84)[9] ? "R" : "M";
    EXPECT_EQ(
        cells("Nachweise für die Rippen", 1, 11, 8),
        std::pair(rib + "," + nbsp + "kmod" + nbsp + "=" + nbsp + "1.10", "gM" + nbsp + "=" + nbsp + "1.00"));
}

// Each wall's rib resistances are printed with what makes them (EN 1995-1-1, 6.3.2): λ_rel,c and
// k_c of its ribs beside the k_mod and γ_M, so that R_R,c,0,d = k_c · A · k_mod · f_c,0,k / γ_M
// rebuilds from the page with the material values printed above.
TEST_F(StoreyWalls, RibResistancesPrintTheirBucklingFactors) {
    Open();
    CT2& t2 = Read();
    data->m_lkData.StoreRtfFiles(doc);
    t2.Calculate(doc, true);
    const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
    const std::vector<std::string> lines = Lines(text);
    auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Beanspruchbarkeiten der Rippen:") != std::string::npos;
    });
    first = std::find(first, lines.end(), "1");
    const double fc0k = After(text, "fc,0,k =");
    for (int i = 1; i <= t2.WallCount(); ++i) {
        SCOPED_TRACE(i);
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i - 1) * 9;
        ASSERT_GT(lines.end() - first, at + 8);
        const auto cell = [&](std::ptrdiff_t k) { return *(first + at + k); };
        ASSERT_EQ(cell(0), std::to_string(i));
        const CHOLZT12_Ergs& buckling = t2.ErgsOf(i, 78);
        EXPECT_EQ(cell(5), Format("%.3lf", buckling[18]));
        EXPECT_EQ(cell(6), Format("%.3lf", buckling[20]));
        const CT1& panel = t2.PreparedPanel(i);
        const double area = panel.Tafel.t.GetValue() * panel.Rand.GetValue();
        // k_c to its three printed decimals, the resistance to two
        const double strength = area * std::stod(cell(7)) * fc0k / std::stod(cell(8)) / 10;
        EXPECT_NEAR(std::stod(cell(1)), std::stod(cell(6)) * strength, 0.0005 * strength + 0.005);
    }
    EXPECT_NE(text.find("R,c,0,d = kc · A · kmod · fc,0,k / gM (EN 1995-1-1, 6.3.2)"), std::string::npos);
}

// The storey combines its loads by the standard of its code alone: EN 1995 by EN 1990 with or
// without an annex, DIN 1052 by DIN 1055-100, SIA 265 by SIA 260.
TEST_F(StoreyWalls, CombinationStandardFollowsTheCodeAndNotTheAnnex) {
    struct Case {
        int norm, nad;
        int standard;  // 0 DIN 1055-100, 2 SIA 260:2003, 3 EC
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 3}, {2, 1, 3}, {2, 3, 3}, {3, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("Norm %d NAD %d", c.norm, c.nad));
        Open();
        ZVDOM_SetInt(input, "Norm", c.norm);
        ZVDOM_SetInt(input, "NAD", c.nad);
        CT2& t2 = Read();
        EXPECT_EQ(t2.Norm, c.norm);
        EXPECT_EQ(t2.NAD, c.nad);
        EXPECT_EQ(data->m_lkData.m_iNorm, c.standard);
        EXPECT_FALSE(data->m_lkData.m_aResults.empty());
        // the calculation combines as the reading did
        t2.Calculate(doc, false);
        EXPECT_EQ(data->m_lkData.m_iNorm, c.standard);
        ZVDOM_CloseDoc(doc);
        doc = 0;
    }
}

// A wall position a storey writes combines by the storey's rule, as the storey documents it; a
// single panel under the German annex keeps DIN 1055-100.
TEST_F(StoreyWalls, WallPositionsCombineByTheStoreysStandard) {
    struct Case {
        int norm, nad;
        int standard;  // 0 DIN 1055-100, 2 SIA 260:2003, 3 EC
    };
    const Case cases[] = {{2, 1, 3}, {2, 0, 3}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("Norm %d NAD %d", c.norm, c.nad));
        Open();
        ZVDOM_SetInt(input, "Norm", c.norm);
        ZVDOM_SetInt(input, "NAD", c.nad);
        CT2& t2 = Read();
        t2.SaveAs = true;
        t2.Calculate(doc, false);
        ASSERT_FALSE(t2.m_aWallPositions.empty());
        const ZVHANDLE wallDoc = ZVDOM_OpenDoc(t2.m_aWallPositions.front());
        ASSERT_NE(wallDoc, 0u);
        for (const bool ofStorey : {true, false}) {
            // the same panel as a position of its own, no longer marked as the storey's
            if (!ofStorey) ZVDOM_DeleteAttr(ZVDOM_GetRootElement(wallDoc), CT2::kWallOfStorey);
            CHolzData panel;
            panel.ReadData(wallDoc);
            ASSERT_EQ(panel.m_strModuleName, "T1");
            EXPECT_EQ(panel.m_lkData.m_iNorm, ofStorey ? c.standard : c.nad == 1 ? 0 : c.standard);
        }
        ZVDOM_CloseDoc(wallDoc);
        ZVDOM_CloseDoc(doc);
        doc = 0;
    }
}

// Under EN 1995 with the German annex the document prints the factors and the rules the walls
// were calculated with: those of EN 1990, whose ψ of wind are the annex's (ψ1 = 0.2,
// DIN EN 1990/NA Table NA.A.1.1), every combination passed to the engine in its order.
TEST_F(StoreyWalls, PrintedCombinationsAreTheCalculatedOnesUnderTheGermanAnnex) {
    Open();
    ZVDOM_SetInt(input, "NAD", 1);
    CT2& t2 = Read();
    // as the library's calculation entry: the protocols stored, then the storey calculated
    data->m_lkData.StoreRtfFiles(doc);
    t2.Calculate(doc, true);
    const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
    EXPECT_NE(text.find("DIN EN 1995-1-1  Nationaler Anhang: NA (DE)"), std::string::npos);
    EXPECT_NE(text.find("Kombinationsbeiwerte nach EN 1990"), std::string::npos);
    EXPECT_NE(text.find("Kombinationsregeln nach EN 1990"), std::string::npos);
    EXPECT_EQ(text.find("DIN 1055-100"), std::string::npos);
    EXPECT_NE(text.find("Windlasten\nψ0\u00A0=\u00A00.60\nψ1\u00A0=\u00A00.20\nψ2\u00A0=\u00A00.00"),
              std::string::npos);
    // the actions' categories from the list of EN 1990
    const std::size_t actions = text.find("Einwirkungen:");
    ASSERT_NE(actions, std::string::npos);
    EXPECT_EQ(text.find("Kategorie A: Wohn- und Aufenthaltsräume", actions), text.find("Kategorie", actions));
    const auto& combinations = data->m_lkData.m_aResults;
    ASSERT_FALSE(combinations.empty());
    std::size_t at = text.find("Bildungsvorschrift");
    ASSERT_NE(at, std::string::npos);
    for (std::size_t k = 0; k < combinations.size(); ++k) {
        const std::string row = Format("\n%d\t%s\t%s\n", static_cast<int>(k + 1), combinations[k].art.c_str(),
                                       combinations[k].regel.c_str());
        at = text.find(row, at);
        ASSERT_NE(at, std::string::npos) << row;
    }
    EXPECT_EQ(text.find(Format("\n%d\tEd", static_cast<int>(combinations.size() + 1)), at),
              std::string::npos);
    for (int i = 1; i <= t2.WallCount(); ++i) EXPECT_EQ(t2.Wall(i).m_aErgs.size(), combinations.size());
}

// The fastener table of the input chapter is followed by the sizes of the staples the walls
// use, each staple once in the order the walls first use it; nails and screws give no such
// table. The sizes are the catalogue's ("Klammern DIN 18182"): 1.53 x 50 is d_k = 1.53 mm
// (printed to one decimal 1.5 mm), l = 50 mm, b_r = 11.2 mm; 1.8 x 63: 1.8, 63, 11.2 mm.
TEST_F(StoreyWalls, TheStaplesTableListsEachStapleOnceInTheOrderOfFirstUse) {
    Open();
    CT2& t2 = Calculated();
    // the protocols the document prints, stored as the library's calculation entry stores them
    data->m_lkData.StoreRtfFiles(doc);
    const int kinds = static_cast<int>(t2.PreparedPanel(1).m_Verbind.m_Kinds.size());
    ASSERT_EQ(kinds, 3);
    const struct {
        int kind;
        std::vector<std::string> staples;  // of walls 1, 2 and 3; empty: not staples
        std::string table;
    } cases[] = {
        {0, {}, ""},
        {1, {}, ""},
        {2,
         {"1.53 x 50", "1.8 x 63", "1.53 x 50"},
         "Klammer\ndk\nl\nbr\n1.53 x 50\n1.5 mm\n50.0 mm\n11.20 mm\n1.8 x 63\n1.8 mm\n63.0 mm\n11.20 "
         "mm\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int i = 1; i <= t2.WallCount(); ++i) {
            t2.Wall(i).VMTyp = c.kind;
            t2.Wall(i).VMArt = 0;
            t2.Wall(i).Durchm = 0;
        }
        ASSERT_EQ(t2.PreparedPanel(1).m_Verbind.IsStaple(), !c.staples.empty());
        for (std::size_t k = 0; k < c.staples.size(); ++k) {
            const int wall = static_cast<int>(k) + 1;
            const std::vector<std::string>& offered = t2.PreparedPanel(wall).m_Verbind.m_Diameters;
            const auto at = std::find(offered.begin(), offered.end(), c.staples[k]);
            ASSERT_NE(at, offered.end()) << c.staples[k];
            t2.Wall(wall).Durchm = static_cast<int>(at - offered.begin());
            ASSERT_EQ(t2.PreparedPanel(wall).m_Verbind.DiameterText(), c.staples[k]);
        }
        t2.WriteDocument(doc);
        const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
        const std::size_t fasteners = text.find("Verbindungsmittel:");
        ASSERT_NE(fasteners, std::string::npos);
        const std::size_t actions = text.find("Einwirkungen:", fasteners);
        ASSERT_NE(actions, std::string::npos);
        const std::string chapter = text.substr(fasteners, actions - fasteners);
        if (c.table.empty()) {
            EXPECT_EQ(chapter.find("Klammer\n"), std::string::npos) << chapter;
        } else {
            EXPECT_NE(chapter.find(c.table), std::string::npos) << chapter;
            EXPECT_EQ(chapter.find("Klammer\n"), chapter.rfind("Klammer\n"));
        }
    }
}

// Without the deformation check in the ultimate limit state the storey's document states the
// conditions its walls keep, citing the clause of the storey's code (or none).
TEST_F(StoreyWalls, UnverifiedDeformationNamesTheClauseOfTheStoreysCode) {
    Open();
    CT2& t2 = Calculated();
    // the protocols the document prints, stored as the library's calculation entry stores them
    data->m_lkData.StoreRtfFiles(doc);
    for (const SDeformationClauseCase& c : kDeformationClauseCases) {
        SCOPED_TRACE(Format("Norm %d NAD %d", c.norm, c.nad));
        t2.Norm = c.norm;
        t2.NAD = c.nad;
        t2.VerT = 0;
        t2.WriteDocument(doc);
        const std::string text = ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText();
        const std::size_t lead = text.find("Da der Verformungsnachweis");
        ASSERT_NE(lead, std::string::npos);
        EXPECT_EQ(text.rfind("Da der Verformungsnachweis"), lead);
        EXPECT_EQ(text.substr(lead).rfind(std::string(c.lead) +
                                              "\n1. Die Breite der Platten muss mindestens 1/4 der Wandhöhe "
                                              "betragen.\n2. Die Tafeln müssen direkt in einer steifen "
                                              "Unterkonstruktion gelagert werden.",
                                          0),
                  0u);
        EXPECT_EQ(text.find("8.7.5") != std::string::npos, c.norm == 1);
        EXPECT_EQ(text.find("9.2.4.2") != std::string::npos, c.norm == 2);
        t2.VerT = 1;
        t2.WriteDocument(doc);
        EXPECT_EQ(ReadRtf(TempDir::Read(t2.m_strRtfFile)).PlainText().find("Bedingungen"), std::string::npos);
    }
}

// The calls of the headless graph by name, and the texts drawn.
struct DrawnPicture {
    std::vector<GraphCall> calls;
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const GraphCall& c) { return c.name == name; }));
    }
    bool Drew(const std::string& text) const {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const GraphCall& c) { return c.args.find(text) != std::string::npos; });
    }
};

// The construction of a wall as its panel sees it.
std::vector<double> ConstructionOf(CT2& t2, int i) {
    const CHOLZT2_Waende& w = t2.Wall(i);
    return {w.Laenge,
            static_cast<double>(w.MRip),
            w.t.GetValue(),
            w.eR.GetValue(),
            w.eM.GetValue(),
            static_cast<double>(w.ArtB1),
            static_cast<double>(w.Durchm)};
}

DrawnPicture Drawing(CT2& t2, const std::function<void()>& draw) {
    Vistrom_Create2D(600, 400, 1);
    t2.Graph2D = Vistrom_GetPlotarin2DPtr();
    draw();
    DrawnPicture p{{t2.Graph2D->Log().Calls().begin(), t2.Graph2D->Log().Calls().end()}};
    t2.Graph2D = nullptr;
    Vistrom_Destroy();
    return p;
}

TEST_F(StoreyWalls, PlanDrawsEveryWallAndColoursItByItsVerdict) {
    Open();
    CT2& t2 = Read();
    t2.Wall(2).aktiv = 0;
    const DrawnPicture plan = Drawing(t2, [&] { t2.Draw(0); });
    EXPECT_EQ(plan.Count("DrawPolygon"), 6);
    EXPECT_TRUE(plan.Drew("3    l=4.00m"));
    EXPECT_TRUE(plan.Drew("1.50 kN/m"));  // the horizontal load along x
    EXPECT_EQ(plan.Count("DrawLineLoad"), 2);
    // the default label of a wall along x sits 50 beside its first edge
    EXPECT_NEAR(t2.Wall(1).mx, 150.0, 1e-9);
    EXPECT_NEAR(t2.Wall(1).my, 42.0, 1e-9);  // t = 16: edge at y = -8
    t2.Wall(2).aktiv = 1;
    t2.Calculate(doc, false);
    t2.bUtilisationView = true;
    // one wall made to fail: its verdict turns red, the others stay green
    t2.Wall(4).m_aErgs.at(static_cast<std::size_t>(t2.Decisive(4, 83)))[16] = 1.2;
    const DrawnPicture verdicts = Drawing(t2, [&] { t2.Draw(0); });
    EXPECT_FALSE(t2.IsWallVerified(4));
    int red = 0, green = 0;
    for (const GraphCall& c : verdicts.calls) {
        if (c.name != "SetPen") continue;
        red += c.args.rfind(std::to_string(0x4040C0), 0) == 0;
        green += c.args.rfind(std::to_string(0x40C040), 0) == 0;
    }
    EXPECT_EQ(red, 1 + 1);    // wall 4 and the legend
    EXPECT_EQ(green, 5 + 1);  // the others and the legend
    EXPECT_EQ(verdicts.Count("DrawLineLoad"), 0);
}

TEST_F(StoreyWalls, ChartsAndSketchAreThoseOfTheWallsPanel) {
    Open();
    CT2& t2 = Calculated();
    const DrawnPicture chart = Drawing(t2, [&] { t2.ZeichneAuslastungen(3, -1); });
    EXPECT_TRUE(chart.Drew(Format("%.3f", t2.ErgsOf(3, 83)[16])));
    EXPECT_TRUE(chart.Drew(Format("%.3f", t2.ErgsOf(3, 88)[67])));
    const DrawnPicture one = Drawing(t2, [&] { t2.ZeichneAuslastungen(3, 0); });
    EXPECT_TRUE(one.Drew(Format("%.3f", t2.Wall(3).m_aErgs[0][16])));
    EXPECT_THROW(Drawing(t2, [&] { t2.ZeichneAuslastungen(3, 10000); }), std::invalid_argument);
    const DrawnPicture sketch = Drawing(t2, [&] { t2.Draw(3); });
    EXPECT_GT(sketch.Count("DrawRectangle"), 4);
    t2.Wall(3).Massiv = 1;
    EXPECT_EQ(Drawing(t2, [&] { t2.Draw(3); }).calls.size(), 0u);
}

// A wall's sketch is drawn from the panel kept for its construction: it must be the sketch of
// the panel read afresh for that wall, with its own length, loads and shares; a load of a kind
// reading would change takes the long way and still draws the same.
TEST_F(StoreyWalls, KeptPanelsDrawWhatAFreshlyReadPanelDraws) {
    Open();
    CT2& t2 = Calculated();
    t2.m_aLasten.push_back(PanelLoad(1, 3, 0, 0.9));       // wall 2, like wall 1 but with an area load
    t2.m_aLasten.push_back(PanelLoad(1, 1, 2, 4.5, 1.2));  // and a point load on its head
    t2.m_aLasten.push_back(PanelLoad(4, 7, 2, 2.0));       // wall 5: a kind the panel reads as an area load
    ASSERT_EQ(ConstructionOf(t2, 1), ConstructionOf(t2, 2));
    for (int i = 1; i <= t2.WallCount(); ++i) {
        const DrawnPicture kept = Drawing(t2, [&] { t2.Draw(i); });
        CT1 fresh;
        t2.PreparePanel(fresh, i);
        ST1Owner owner = fresh.Owner();
        owner.moduleName = "T1";
        fresh.SetOwner(owner);
        Vistrom_Create2D(600, 400, 1);
        fresh.Graph2D = Vistrom_GetPlotarin2DPtr();
        fresh.DrawSystem();
        const std::vector<GraphCall> read(fresh.Graph2D->Log().Calls().begin(),
                                          fresh.Graph2D->Log().Calls().end());
        Vistrom_Destroy();
        // the storey's drawing closes the picture after the panel's sketch
        ASSERT_EQ(kept.calls.size(), read.size() + 2) << "wall " << i;
        for (std::size_t c = 0; c < read.size(); ++c) {
            EXPECT_EQ(kept.calls[c].name, read[c].name) << "wall " << i << " call " << c;
            EXPECT_EQ(kept.calls[c].args, read[c].args) << "wall " << i << " call " << c;
        }
    }
    EXPECT_TRUE(Drawing(t2, [&] { t2.Draw(2); }).Drew("4.50 kN"));
    EXPECT_EQ(&t2.WallPanel(1), &t2.WallPanel(2));
}

// The sheathing rules by the kind of board: the first board of a kind in the list is put on
// wall 2, and the rule of that kind fires there.
TEST_F(StoreyWalls, SheathingRulesFireByTheKindOfBoard) {
    Open();
    CT2& t2 = Read();
    const auto boardOfKind = [&](const std::string& kind) {
        for (std::size_t k = 0; k < t2.m_aBeplMat.size(); ++k) {
            t2.Wall(2).ArtB1 = static_cast<int>(k);
            t2.Wall(2).D1 = 0;
            if (t2.PreparedPanel(2).Tafel.ArtBepl1 == kind) return static_cast<int>(k);
        }
        return -1;
    };
    const auto fires = [&](int message, int type) {
        CPlauCtrlV2 list;
        t2.CheckPlausibility(list);
        for (int i = 0; i < list.GetMessageCount(); ++i) {
            const CPlauCtrlV2::CMessage m = list.GetMessage(i);
            if (m.strText == t2.GetMessage(message) && m.nType == type) return true;
        }
        return false;
    };
    const int fibre = boardOfKind("XF");
    ASSERT_GE(fibre, 0);
    t2.Wall(2).ArtB1 = fibre;
    EXPECT_TRUE(fires(157, CPlauCtrlV2::kWarning));  // one face only
    t2.Wall(2).eR = 10.0;
    EXPECT_TRUE(fires(159, CPlauCtrlV2::kError));
    t2.Wall(2).Feuchte = 2;
    EXPECT_TRUE(fires(193, CPlauCtrlV2::kError));
    const int osb2 = boardOfKind("O2");
    ASSERT_GE(osb2, 0);
    t2.Wall(2).ArtB1 = osb2;
    t2.Wall(2).Feuchte = 0;
    EXPECT_FALSE(fires(209, CPlauCtrlV2::kError));
    t2.Wall(2).Feuchte = 1;
    EXPECT_TRUE(fires(209, CPlauCtrlV2::kError));
}

// A wall planked on one side has no second board: the pages hide it, so its rules never fire;
// planked on both sides they do.
TEST_F(StoreyWalls, TheSecondBoardIsCheckedOnlyOnAWallPlankedOnBothSides) {
    Open();
    CT2& t2 = Read();
    int gypsum = -1;
    for (std::size_t k = 0; k < t2.m_aBeplMat.size() && gypsum < 0; ++k) {
        t2.Wall(2).ArtB2 = static_cast<int>(k);
        t2.Wall(2).D2 = 0;
        if (t2.PreparedPanel(2).Tafel.ArtBepl2 == "GK") gypsum = static_cast<int>(k);
    }
    ASSERT_GE(gypsum, 0);
    t2.Wall(2).ArtB2 = gypsum;
    t2.Wall(2).Feuchte = 2;
    for (const int sides : {0, 1}) {
        SCOPED_TRACE(sides);
        t2.Wall(2).zwei = sides;
        CPlauCtrlV2 list;
        t2.CheckPlausibility(list);
        bool onSecondBoard = false;
        for (int i = 0; i < list.GetMessageCount(); ++i) {
            const CPlauCtrlV2::CMessage m = list.GetMessage(i);
            if (m.strText == t2.GetMessage(91) && m.nCol == 5) onSecondBoard = true;
        }
        EXPECT_EQ(onSecondBoard, sides == 1);
    }
}

// The minimum timber thickness for the nails: only a thick nail in dense hardwood ribs needs
// more depth than the ribs have while the nail still fits them; the thick nail in softwood and
// a thin nail in the hardwood pass. Error 68 names the rib depth of the wall it concerns.
TEST_F(StoreyWalls, MinimumTimberThicknessOfTheNails) {
    Open();
    CT2& t2 = Read();
    const auto indexOf = [](const std::vector<std::string>& list, const std::string& name) {
        const auto at = std::find(list.begin(), list.end(), name);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    };
    const int softwood = t2.Wall(1).ArtR, hardwood = indexOf(t2.m_aRippenMat, "LH D 80");
    ASSERT_GE(hardwood, 0);
    t2.Wall(1).t = 18.0;
    const std::vector<std::string>& offered = t2.PreparedPanel(1).m_Verbind.m_Diameters;
    const int thin = indexOf(offered, "3.1 x 80"), thick = indexOf(offered, "6.0 x 180");
    ASSERT_GE(thin, 0);
    ASSERT_GE(thick, 0);
    const struct {
        int rib, nail;
        bool fires;
    } cases[] = {{softwood, thick, false}, {hardwood, thin, false}, {hardwood, thick, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rib * 100 + c.nail);
        t2.Wall(1).ArtR = c.rib;
        t2.Wall(1).Durchm = c.nail;
        ASSERT_EQ(t2.PreparedPanel(1).m_Verbind.DiameterText(), offered[static_cast<std::size_t>(c.nail)]);
        CPlauCtrlV2 list;
        t2.CheckPlausibility(list);
        std::vector<CPlauCtrlV2::CMessage> found;
        for (int i = 0; i < list.GetMessageCount(); ++i)
            if (list.GetMessage(i).strText == t2.GetMessage(68)) found.push_back(list.GetMessage(i));
        ASSERT_EQ(found.size(), c.fires ? 1u : 0u);
        if (!c.fires) continue;
        EXPECT_EQ(found[0].strText, "Die Mindestholzdicke ist nicht eingehalten.");
        EXPECT_EQ(found[0].nType, CPlauCtrlV2::kError);
        EXPECT_EQ(found[0].nTab, 2);
        EXPECT_EQ(found[0].nRow, 1);
        EXPECT_EQ(found[0].nCol, 5);
    }
}

// A wall without ribs gets fields of 62.5 cm: one rib fewer when the length is a multiple.
TEST(StoreyLayout, DefaultRibsAndEmptyWallsGone) {
    const struct {
        double length;
        int ribs;
    } cases[] = {{250, 3}, {300, 4}, {62.5, 0}, {50, 0}};
    for (const auto& c : cases) {
        CT2 t2;
        t2.Wall(1).xE = c.length / 100;
        t2.UpdateWallLengths();
        t2.InitRibLayout();
        EXPECT_EQ(t2.Wall(1).MRip, c.ribs) << c.length;
        EXPECT_EQ(t2.Wall(1).am.GetValue(), 62.5);
        EXPECT_EQ(t2.Wall(1).BreiteR.GetValue(), 10.0);
    }
    // two walls never placed go, and the loads follow the walls that stay
    CT2 t2;
    t2.m_aWaende.resize(5);
    t2.Wall(1).xE = 3.0;
    t2.Wall(4).yE = 2.0;
    for (int tafel : {0, 1, 3}) {
        CHOLZT2_Last1Type load;
        load.Tafel = tafel;
        t2.m_aLasten.push_back(load);
    }
    t2.RemoveEmptyWalls();
    ASSERT_EQ(t2.WallCount(), 2);
    EXPECT_EQ(t2.Wall(2).yE.GetValue(), 2.0);
    ASSERT_EQ(t2.m_aLasten.size(), 2u);
    EXPECT_EQ(t2.m_aLasten[0].Tafel, 0);
    EXPECT_EQ(t2.m_aLasten[1].Tafel, 1);
    // a storey of one unplaced wall keeps it
    CT2 single;
    single.RemoveEmptyWalls();
    EXPECT_EQ(single.WallCount(), 1);
}

// Solid walls get no panel position; the file numbers are the wall numbers; the storey keeps
// its own name; each position carries its own wall's loads and a share of every horizontal load.
TEST_F(StoreyWalls, PerWallPositionsOfTheTimberWallsOnly) {
    Open();
    ZVDOM_SetInt(WallElement(2), "Massiv", 1);
    ZVDOM_SetInt(WallElement(2), "MassivDef", 1);
    ZVDOM_SetDouble(WallElement(2), "EModul", 5000);
    CT2& t2 = Read();
    t2.SaveAs = true;
    t2.Calculate(doc, false);
    ASSERT_EQ(t2.m_aWallPositions.size(), 5u);
    for (const std::string& file : t2.m_aWallPositions)
        EXPECT_EQ(file.find("_Wand2.zvx"), std::string::npos) << file;
    EXPECT_NE(t2.m_aWallPositions[1].find("_Wand3.zvx"), std::string::npos);
    EXPECT_EQ(data->m_strFreeText, "Geschoss EG");
    EXPECT_EQ(data->m_strModuleName, "T2");
    const ZVHANDLE wallDoc = ZVDOM_OpenDoc(t2.WallPositionPath(5));
    ASSERT_NE(wallDoc, 0u);
    CHolzData panel;
    panel.ReadData(wallDoc);
    ZVDOM_CloseDoc(wallDoc);
    // wall 5's two loads and one single load at the head per horizontal load
    ASSERT_EQ(panel.m_T1.m_aLasten.size(), 4u);
    EXPECT_EQ(panel.m_T1.m_aLasten[0].Text, "Decke, ständig (Wand 5)");
    for (std::size_t g = 0; g < 2; ++g) {
        const CHOLZT1_Last1Type& share = panel.m_T1.m_aLasten[2 + g];
        EXPECT_EQ(share.kind, 1);
        EXPECT_EQ(share.Richtung, 1);
        EXPECT_NEAR(share.qa.GetValue(), t2.m_aLastenH[g].m_aAnteile[5], 1e-9);
    }
    EXPECT_EQ(panel.m_T1.Tafel.Breite.GetValue(), 400.0);
}

// A storey that belongs to no position object cannot write its walls' positions: every timber
// wall is named as not written, in one message and in its results, instead of being passed over.
TEST_F(StoreyWalls, WithoutItsPositionEveryWallSaysItWasNotWritten) {
    Open();
    CT2& t2 = Read();
    ST2Owner owner = t2.Owner();
    owner.position = nullptr;
    t2.SetOwner(owner);
    t2.SaveAs = true;
    t2.Calculate(doc, false);
    EXPECT_TRUE(t2.m_aWallPositions.empty());
    ASSERT_EQ(t2.m_wallPositionRuns.size(), 6u);
    for (const auto& [wall, run] : t2.m_wallPositionRuns) {
        EXPECT_NE(run.problem.find("keiner Position"), std::string::npos) << wall << ": " << run.problem;
        EXPECT_FALSE(std::filesystem::exists(t2.WallPositionPath(wall))) << wall;
    }
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(t2.m_wallPositionRuns.at(1).problem), std::string::npos) << boxes.texts[0];
}

// What stands at the name of wall 1's position decides whether it is written: only a file
// in the storey's folder that is this storey's own position of that wall (also through a link
// inside the folder) is replaced; anything else stays as it was, and one message and the
// wall's results say why it was not written. The other walls are written all the same.
TEST_F(StoreyWalls, WallPositionsReplaceOnlyTheStoreysOwnFilesInItsFolder) {
    namespace fs = std::filesystem;
    Open();
    const std::string outside = folders.root() + "/outside";
    fs::create_directories(outside);
    const std::string victim = TempDir::WriteAt(outside + "/victim.zvx", "the user's file elsewhere");
    const std::string own = "storey_t2_Wand1.zvx";
    // arranges the folder of the storey before its calculation; the file then compared
    struct Case {
        const char* what;
        std::function<std::string(const std::string& folder)> arrange;
        const char* why;  // empty: written
    };
    const auto earlier = [](const std::string& folder, const std::string& name) {
        fs::copy_file(folder + "/../first/storey_t2_Wand1.zvx", folder + "/" + name);
        return folder + "/" + name;
    };
    const Case cases[] = {
        {"its own earlier position", [&](const std::string& f) { return earlier(f, own); }, ""},
        {"a link inside the folder to its own earlier position",
         [&](const std::string& f) {
             fs::create_symlink("kept.zvx", f + "/" + own);
             return earlier(f, "kept.zvx");
         },
         ""},
        {"a position of an earlier version, unmarked",
         [&](const std::string& f) {
             const std::string file = earlier(f, own);
             const ZVHANDLE d = ZVDOM_OpenDoc(file);
             ZVDOM_DeleteAttr(ZVDOM_GetRootElement(d), CT2::kWallOfStorey);
             ZVDOM_SaveDoc(d);
             ZVDOM_CloseDoc(d);
             return file;
         },
         ""},
        {"a link out of the folder",
         [&](const std::string& f) {
             fs::create_symlink(victim, f + "/" + own);
             return victim;
         },
         "außerhalb des Ordners"},
        {"a link out in other letter case",
         [&](const std::string& f) {
             fs::create_symlink(victim, f + "/STOREY_T2_WAND1.ZVX");
             return victim;
         },
         "außerhalb des Ordners"},
        {"a read-only position of its own",
         [&](const std::string& f) {
             const std::string file = earlier(f, own);
             fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             return file;
         },
         "schreibgeschützt"},
        {"the user's own file",
         [&](const std::string& f) { return TempDir::WriteAt(f + "/" + own, "the user's notes"); },
         "keine Wandposition dieses Geschosses"},
        {"the position of wall 2 under wall 1's name",
         [&](const std::string& f) {
             fs::copy_file(f + "/../first/storey_t2_Wand2.zvx", f + "/" + own);
             return f + "/" + own;
         },
         "keine Wandposition dieses Geschosses"},
        {"a folder",
         [&](const std::string& f) {
             fs::create_directory(f + "/" + own);
             return std::string();
         },
         "keine Datei"},
    };
    // the positions of a first calculation, to plant as earlier ones
    fs::create_directories(folders.root() + "/first");
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, folders.root() + "/first/storey_t2.zvx"));
    CT2& first = Read();
    first.SaveAs = true;
    first.Calculate(doc, false);
    ASSERT_EQ(first.m_aWallPositions.size(), 6u);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = folders.root() + "/" + std::to_string(++n);
        fs::create_directories(folder);
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, folder + "/storey_t2.zvx"));
        const std::string file = c.arrange(folder);
        const std::string before = file.empty() ? std::string() : TempDir::Read(file);
        CT2& t2 = Read();
        t2.SaveAs = true;
        boxes.texts.clear();
        t2.Calculate(doc, false);
        const CT2::SWallPositionRun& run = t2.m_wallPositionRuns.at(1);
        ASSERT_EQ(t2.m_wallPositionRuns.size(), 6u);
        for (int wall = 2; wall <= 6; ++wall) EXPECT_EQ(t2.m_wallPositionRuns.at(wall).problem, "") << wall;
        t2.WriteResults(doc);
        const ZVHANDLE wall1 =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result"), "W_1");
        if (std::string(c.why).empty()) {
            EXPECT_EQ(run.problem, "");
            EXPECT_EQ(t2.m_aWallPositions.size(), 6u);
            EXPECT_TRUE(boxes.texts.empty());
            EXPECT_EQ(ZVDOM_GetString(wall1, CT2::kWallPositionWritten), run.file);
            // the storey's position of wall 1, marked as such, where the earlier one was
            const ZVHANDLE written = ZVDOM_OpenDoc(file);
            EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(written), CT2::kWallOfStorey), "storey_t2");
            EXPECT_EQ(ZVDOM_GetInt(ZVDOM_GetRootElement(written), CT2::kWallNumber), 1);
            ZVDOM_CloseDoc(written);
        } else {
            EXPECT_NE(run.problem.find(c.why), std::string::npos) << run.problem;
            EXPECT_EQ(t2.m_aWallPositions.size(), 5u);
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_NE(boxes.texts[0].find(run.file + ": " + run.problem), std::string::npos)
                << boxes.texts[0];
            EXPECT_EQ(ZVDOM_GetString(wall1, CT2::kWallPositionNotWritten), run.file + ": " + run.problem);
            if (!file.empty()) {
                EXPECT_EQ(TempDir::Read(file), before);
            }
        }
    }
    EXPECT_EQ(TempDir::Read(victim), "the user's file elsewhere");
    EXPECT_EQ(TempDir::Names(outside), std::vector<std::string>{"victim.zvx"});
}

TEST_F(StoreyWalls, PerWallPositionsStayInTheStoreysFolder) {
    CT2 t2;
    t2.m_strRtfFile = "/tmp/storeys/Pos\n12.rtf";
    EXPECT_EQ(t2.WallPositionPath(3), "/tmp/storeys/Pos_12_Wand3.zvx");
    t2.m_strRtfFile = "";
    EXPECT_EQ(t2.WallPositionPath(1), "");
    t2.m_strRtfFile = "/tmp/storeys/";
    EXPECT_EQ(t2.WallPositionPath(1), "");
    t2.m_strRtfFile = ".rtf";
    EXPECT_EQ(t2.WallPositionPath(1), "");
}

TEST(StoreyWallList, ReadsTheLeadingIntegerOfEachPieceBetweenCommas) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"2, 3", {2, 3}},
        {" 4 ,5,  6 ", {4, 5, 6}},
        {"", {}},
        {"   ", {}},
        {"abc", {0}},
        {"7x, -2, +3", {7, -2, 3}},
        {"1,,2", {1, 0, 2}},
        {"2,", {2}},
        // a number no int holds names no wall either way, and overflows nothing
        {"99999999999999999999", {2147483647}},
        {"-99999999999999999999", {-2147483647 - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseIntList(c.text), c.numbers);
    }
}

}  // namespace
