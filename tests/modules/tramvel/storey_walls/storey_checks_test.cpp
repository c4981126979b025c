// The storey's input check on the shipped sample, one fixture per message: each fixture makes
// one change, the check names the message at its cell (tab, grid, row, column), and a finding
// that is an error leaves the position uncalculated and unchanged; a note lets it calculate.
// Fixtures of conditions the rules leave alone say that the message stays away.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "platform/zvdom/zvdom.h"
#include "tests/framework/materials/material_fixture.h"
#include "tests/modules/tramvel/storey_walls/storey_loads.h"
#include "tests/modules/tramvel/storey_walls/storey_sample.h"

namespace {

constexpr const char* kSharedCase = "Kapitel 'Lasten': Ein Lastfall wurde mehreren Einwirkungen zugeordnet!";

// The element of the shipped database under category, subcategory and code, named `name`.
ZVHANDLE ShippedObject(ZVHANDLE root, const char* category, const char* sub, const char* code,
                       const char* name) {
    const ZVHANDLE c = ZVDOM_FindFirstChildWithAttr(root, "Name", category);
    const ZVHANDLE s = ZVDOM_FindFirstChildWithAttr(c, "Name", sub);
    const ZVHANDLE n = ZVDOM_FindFirstChildWithAttr(s, "Name", code);
    return ZVDOM_FindFirstChildWithAttr(n, "Name", name);
}

// A copy of a shipped material under a name of the user's, without the values named.
void CopyAsUsers(const MaterialDoc& user, ZVHANDLE shipped, const char* category, const char* sub,
                 const char* code, const std::string& name, const std::vector<std::string>& without) {
    const ZVHANDLE o = ZVDOM_AddChildElement(user.Norm(category, sub, code), "Objekt");
    ZVDOM_CloneElementTree(shipped, o);
    ZVDOM_SetString(o, "Name", name);
    std::vector<ZVHANDLE> dropped;
    for (ZVHANDLE p = ZVDOM_FindFirstChild(o, "Eigenschaft"); p != 0;
         p = ZVDOM_FindNextChild(p, "Eigenschaft")) {
        const std::string key = ZVDOM_GetString(p, "Kurzname");
        if (key == "lang") ZVDOM_SetString(p, "Wert01", name);
        if (std::find(without.begin(), without.end(), key) != without.end()) dropped.push_back(p);
    }
    for (ZVHANDLE p : dropped) ZVDOM_DeleteElement(p);
}

class StoreyInputCheck : public StoreySample {
public:
    // The storey as changed in memory, written into the position and read again.
    CT2& Written() {
        data->WriteData(doc);
        return Read();
    }
    // The code and annex of the storey: the material lists follow them.
    CT2& UnderCode(int norm, int nad) {
        CT2& t2 = Read();
        t2.Norm = norm;
        t2.NAD = nad;
        return Written();
    }

    // The first board of a kind in the storey's list, put on one side of a wall at its first
    // thickness; -1 when the list has none.
    static int PutBoard(CT2& t2, int wall, int side, const std::string& kind) {
        CHOLZT2_Waende& w = t2.Wall(wall);
        int& art = side == 1 ? w.ArtB1 : w.ArtB2;
        int& thickness = side == 1 ? w.D1 : w.D2;
        const int before = art;
        for (std::size_t k = 0; k < t2.m_aBeplMat.size(); ++k) {
            art = static_cast<int>(k);
            thickness = 0;
            const CT1& p = t2.PreparedPanel(wall);
            if ((side == 1 ? p.Tafel.ArtBepl1 : p.Tafel.ArtBepl2) == kind) return art;
        }
        art = before;
        return -1;
    }
    static int Named(const std::vector<std::string>& list, const std::string& name) {
        const auto at = std::find(list.begin(), list.end(), name);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    }
    // The first fastener kind of the list that is screws.
    static int ScrewKind(CT2& t2, int wall) {
        for (int kind = 0; kind < 8; ++kind) {
            t2.Wall(wall).VMTyp = kind;
            t2.Wall(wall).VMArt = 0;
            t2.Wall(wall).Durchm = 0;
            if (t2.PreparedPanel(wall).m_Verbind.IsScrew()) return kind;
        }
        return -1;
    }
    // A rib layout of the wall's own: three middle ribs at 62.5 cm, so that no default fills
    // what a fixture empties.
    static void OwnRibs(CT2& t2, int wall) {
        t2.Wall(wall).MRip = 3;
        t2.Wall(wall).al = 62.5;
        t2.Wall(wall).am = 62.5;
    }
    // Both boards of wall 2 gypsum fibre (no note on one face only), the first thickness;
    // the limit of its rib spacings 60·d (cm).
    double FibreWall(CT2& t2) {
        EXPECT_GE(PutBoard(t2, 2, 1, "XF"), 0);
        EXPECT_GE(PutBoard(t2, 2, 2, "XF"), 0);
        const CT1& p = t2.PreparedPanel(2);
        return 60 * std::min(p.Tafel.tBepl1.GetValue(), p.Tafel.tBepl2.GetValue());
    }
    // The user's database: a board copied from the shipped OSB/3 of the European code, once
    // with its strengths and once without its compressive strength, and a softwood of C 16
    // without its modulus.
    void UserMaterials() {
        const ZVHANDLE shipped = ZVDOM_OpenDoc(SourcePath("data/material.dat"));
        ASSERT_NE(shipped, 0u);
        const ZVHANDLE root = ZVDOM_GetRootElement(shipped);
        const ZVHANDLE osb = ShippedObject(root, "Sonstige", "Beplankungen", "EC5", "OSB/3");
        const ZVHANDLE c16 = ShippedObject(root, "Holz", "Natur- u. Brettschichtholz", "EC5", "NH C 16");
        ASSERT_NE(osb, 0u);
        ASSERT_NE(c16, 0u);
        {
            MaterialDoc user(folders.user() + "/user.material.dat");
            CopyAsUsers(user, osb, "Sonstige", "Beplankungen", "EC5", "Eigene Platte", {});
            CopyAsUsers(user, osb, "Sonstige", "Beplankungen", "EC5", "Platte ohne Festigkeit", {"fc0k"});
            CopyAsUsers(user, c16, "Holz", "Natur- u. Brettschichtholz", "EC5", "NH ohne Modul", {"E0"});
            user.Save();
        }
        ZVDOM_CloseDoc(shipped);
        ReopenMaterials();
    }
};

struct SCheckFixture {
    const char* name;
    // the change, on the storey as read; the fixture writes it into the position
    std::function<void(StoreyInputCheck&, CT2&)> change;
    int message;  // entry of the message table; 0: the literal of a load case of two actions
    int type;
    int tab, row, column;
    const char* before = "";  // the wall and field named before the table's text
    int grid = -1;            // the grid when not the one of the tab (the storey's height)
};

constexpr int E = CPlauCtrlV2::kError, N = CPlauCtrlV2::kWarning;

// A material of the user's database on wall 2: the rib material, or a board at its first
// thickness.
std::function<void(StoreyInputCheck&, CT2&)> UsersMaterial(int CHOLZT2_Waende::*index,
                                                           int CHOLZT2_Waende::*thickness, const char* name) {
    return [=](StoreyInputCheck& f, CT2&) {
        f.UserMaterials();
        CT2& t2 = f.Read();
        const bool rib = thickness == nullptr;
        t2.Wall(2).*index = StoreyInputCheck::Named(rib ? t2.m_aRippenMat : t2.m_aBeplMat, name);
        ASSERT_GE(t2.Wall(2).*index, 0) << name;
        if (!rib) t2.Wall(2).*thickness = 0;
    };
}

// Wall 2 (3 m along x, at y = 0) is changed unless a fixture says otherwise.
const SCheckFixture kFixtures[] = {
    {"rib material without modulus", UsersMaterial(&CHOLZT2_Waende::ArtR, nullptr, "NH ohne Modul"), 28, E, 3,
     2, 1},
    {"first board without strength",
     UsersMaterial(&CHOLZT2_Waende::ArtB1, &CHOLZT2_Waende::D1, "Platte ohne Festigkeit"), 28, E, 3, 2, 3},
    {"second board without strength",
     UsersMaterial(&CHOLZT2_Waende::ArtB2, &CHOLZT2_Waende::D2, "Platte ohne Festigkeit"), 28, E, 3, 2, 5},
    {"hardwood ribs",
     [](StoreyInputCheck&, CT2& t2) {
         t2.Wall(2).ArtR = StoreyInputCheck::Named(t2.m_aRippenMat, "LH D 30");
         ASSERT_GE(t2.Wall(2).ArtR, 0);
     },
     42, N, 3, 2, 1},
    {"first board of the user's", UsersMaterial(&CHOLZT2_Waende::ArtB1, &CHOLZT2_Waende::D1, "Eigene Platte"),
     87, N, 3, 2, 3},
    {"second board of the user's",
     UsersMaterial(&CHOLZT2_Waende::ArtB2, &CHOLZT2_Waende::D2, "Eigene Platte"), 87, N, 3, 2, 5},
    // gypsum board is a board of the German annex only
    {"first board outside the annex",
     [](StoreyInputCheck&, CT2& t2) { ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "GK"), 0); }, 192, E, 3,
     2, 3},
    {"second board outside the annex",
     [](StoreyInputCheck&, CT2& t2) { ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 2, "GK"), 0); }, 192, E, 3,
     2, 5},
    // SIA 265 names no board kind the storey takes
    {"a board under SIA 265",
     [](StoreyInputCheck& f, CT2&) {
         CT2& t2 = f.UnderCode(3, 0);
         ASSERT_FALSE(t2.m_aBeplMat.empty());
     },
     192, E, 3, 2, 3},
    {"stored fastener size beyond the list",
     [](StoreyInputCheck&, CT2& t2) {
         t2.Wall(2).Durchm = static_cast<int>(t2.PreparedPanel(2).m_Verbind.m_Diameters.size());
     },
     119, E, 5, 2, 0, "Wand 2: "},
    {"gypsum board in service class 2",
     [](StoreyInputCheck& f, CT2&) {
         CT2& t2 = f.UnderCode(2, 1);
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "GK"), 0);
         t2.Wall(2).Feuchte = 1;
     },
     86, N, 3, 2, 3},
    {"OSB/3 in service class 3",
     [](StoreyInputCheck&, CT2& t2) {
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "O3"), 0);
         t2.Wall(2).Feuchte = 2;
     },
     208, E, 3, 2, 3},
    {"OSB/4 on the second side in service class 3",
     [](StoreyInputCheck&, CT2& t2) {
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 2, "O4"), 0);
         t2.Wall(2).Feuchte = 2;
     },
     208, E, 3, 2, 5},
    {"gypsum fibre on ribs of C 16",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).ArtR = StoreyInputCheck::Named(t2.m_aRippenMat, "NH C 16");
         ASSERT_GE(t2.Wall(2).ArtR, 0);
     },
     155, E, 3, 2, 1},
    {"gypsum fibre on hardwood ribs",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).ArtR = StoreyInputCheck::Named(t2.m_aRippenMat, "LH D 30");
         ASSERT_GE(t2.Wall(2).ArtR, 0);
     },
     156, E, 3, 2, 1},
    {"gypsum fibre with screws",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         ASSERT_GE(StoreyInputCheck::ScrewKind(t2, 2), 0);
     },
     158, E, 5, 2, 0},
    // first field a1 − b_R − b_M/2 one cm beyond 60·d
    {"gypsum fibre with a wide first field",
     [](StoreyInputCheck& f, CT2& t2) {
         const double limit = f.FibreWall(t2);
         t2.Wall(2).MRip = 2;
         t2.Wall(2).al = limit + 6 + 3 + 1;
         t2.Wall(2).am = 40.0;
     },
     161, E, 4, 2, 3},
    // middle field am − b_M one cm beyond 60·d
    {"gypsum fibre with a wide middle field",
     [](StoreyInputCheck& f, CT2& t2) {
         const double limit = f.FibreWall(t2);
         t2.Wall(2).MRip = 2;
         t2.Wall(2).al = 40.0;
         t2.Wall(2).am = limit + 6 + 1;
     },
     161, E, 4, 2, 4},
    // one middle rib at 62.5 cm: the end field 300 − 62.5 − 6 − 3 = 228.5 cm
    {"gypsum fibre with a wide end field",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).MRip = 1;
         t2.Wall(2).al = 62.5;
         t2.Wall(2).am = 0.0;
     },
     165, E, 4, 2, 4},
    {"gypsum fibre on shallow ribs",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).t = 7.5;
     },
     160, E, 2, 2, 5},
    {"gypsum fibre on narrow edge ribs",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).BreiteR = 3.6;  // 3.6 · 16 = 57.6 cm² is enough
     },
     160, E, 4, 2, 7},
    // 3.8 cm wide is enough, but 3.8 · 10 = 38 cm² < 40 cm²
    {"gypsum fibre on edge ribs of too small a section",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).BreiteR = 3.8;
         t2.Wall(2).t = 10.0;
     },
     160, E, 4, 2, 7},
    // of a single middle rib at least 3.8 cm
    {"gypsum fibre on a narrow single middle rib",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).MRip = 1;
         t2.Wall(2).al = 62.5;
         t2.Wall(2).am = 0.0;
         t2.Wall(2).BreiteM = 3.6;
     },
     160, E, 4, 2, 8},
    {"gypsum fibre on narrow middle ribs",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).MRip = 3;
         t2.Wall(2).al = 62.5;
         t2.Wall(2).am = 62.5;
         t2.Wall(2).BreiteM = 2.8;  // of more middle ribs at least 3.0 cm
     },
     160, E, 4, 2, 8},
    {"particle board in service class 3 under DIN 1052",
     [](StoreyInputCheck& f, CT2&) {
         CT2& t2 = f.UnderCode(1, 0);
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "SP"), 0);
         t2.Wall(2).Feuchte = 2;
     },
     168, E, 3, 2, 3},
    {"P4 in service class 2 under the German annex",
     [](StoreyInputCheck& f, CT2&) {
         CT2& t2 = f.UnderCode(2, 1);
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "SP4"), 0);
         t2.Wall(2).Feuchte = 1;
     },
     162, E, 3, 2, 3},
    {"P5 in service class 3 under the German annex",
     [](StoreyInputCheck& f, CT2&) {
         CT2& t2 = f.UnderCode(2, 1);
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 2, "SP5"), 0);
         t2.Wall(2).Feuchte = 2;
     },
     137, E, 3, 2, 5},
    {"cement-bonded board in service class 3 under the German annex",
     [](StoreyInputCheck& f, CT2&) {
         CT2& t2 = f.UnderCode(2, 1);
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "ZS"), 0);
         t2.Wall(2).Feuchte = 2;
     },
     168, E, 3, 2, 3},
    {"no wall", [](StoreyInputCheck&, CT2& t2) { t2.m_aWaende.resize(1); }, 148, E, 2, 0, 0},
    {"one wall", [](StoreyInputCheck&, CT2& t2) { t2.m_aWaende.resize(2); }, 149, E, 2, 0, 0},
    {"solid wall without material", [](StoreyInputCheck&, CT2& t2) { t2.Wall(2).Massiv = 1; }, 121, E, 2, 2,
     7},
    {"more than 24 middle ribs",
     [](StoreyInputCheck&, CT2& t2) {
         t2.Wall(2).MRip = 25;
         t2.Wall(2).al = 10.0;
         t2.Wall(2).am = 10.0;
     },
     146, E, 4, 2, 2},
    {"no head rib width",
     [](StoreyInputCheck&, CT2& t2) {
         StoreyInputCheck::OwnRibs(t2, 2);
         t2.Wall(2).BreiteK = 0.0;
     },
     29, E, 4, 2, 5, "Wand 2, Rippenbreiten, Kopf: "},
    {"no rib depth",
     [](StoreyInputCheck&, CT2& t2) {
         StoreyInputCheck::OwnRibs(t2, 2);
         t2.Wall(2).t = 0.0;
     },
     29, E, 2, 2, 5, "Wand 2, Rippentiefe: "},
    {"no storey height", [](StoreyInputCheck&, CT2& t2) { t2.Hoehe = 0.0; }, 29, E, 2, 0, 1,
     "Geschoss, Höhe: ", 6},
    {"no foot spacing",
     [](StoreyInputCheck&, CT2& t2) {
         StoreyInputCheck::OwnRibs(t2, 2);
         t2.Wall(2).eF = 0.0;
     },
     150, E, 5, 2, 6},
    // wall 6 from (4, 2) to (4, 2)
    {"a wall of length 0", [](StoreyInputCheck&, CT2& t2) { t2.Wall(6).yE = 2.0; }, 163, E, 2, 6, 0,
     "Wand 6, Anfang, Ende: "},
    // 275 / 3 = 91.7 cm > 80 cm
    {"a wall narrower than a third of the storey",
     [](StoreyInputCheck&, CT2& t2) {
         t2.VerT = 0;
         t2.Wall(6).yE = 2.8;
     },
     85, E, 2, 6, 0},
    {"no nail fits ribs 1.5 cm deep",
     [](StoreyInputCheck&, CT2& t2) {
         StoreyInputCheck::OwnRibs(t2, 2);
         t2.Wall(2).t = 1.5;
     },
     116, E, 5, 2, 0, "Wand 2: "},
    {"fastener sizes not confirmed", [](StoreyInputCheck&, CT2& t2) { t2.bVMDAkt = false; }, 120, N, 5, 2, 0,
     "Wand 2: "},
    // hardwood D 80 (ρk 900 kg/m³) and a nail 6.0 mm: max(14 · 6, (13 · 6 − 30) · 900 / 200)
    //   = max(84, 216) mm = 21.6 cm > 18 cm
    {"ribs too thin for the nail",
     [](StoreyInputCheck&, CT2& t2) {
         t2.Wall(1).ArtR = StoreyInputCheck::Named(t2.m_aRippenMat, "LH D 80");
         ASSERT_GE(t2.Wall(1).ArtR, 0);
         t2.Wall(1).t = 18.0;
         t2.Wall(1).Durchm = StoreyInputCheck::Named(t2.PreparedPanel(1).m_Verbind.m_Diameters, "6.0 x 180");
         ASSERT_GE(t2.Wall(1).Durchm, 0);
     },
     68, E, 2, 1, 5},
    {"gypsum board in service class 3",
     [](StoreyInputCheck&, CT2& t2) {
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "GK"), 0);
         t2.Wall(2).Feuchte = 2;
     },
     91, E, 3, 2, 3},
    {"OSB/2 in service class 2",
     [](StoreyInputCheck&, CT2& t2) {
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "O2"), 0);
         t2.Wall(2).Feuchte = 1;
     },
     209, E, 3, 2, 3},
    {"gypsum fibre in service class 3",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).Feuchte = 2;
     },
     193, E, 3, 2, 3},
    // the fibre board offers one nail: its first
    {"gypsum fibre on one face only",
     [](StoreyInputCheck&, CT2& t2) {
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "XF"), 0);
         t2.Wall(2).Durchm = 0;
     },
     157, N, 3, 2, 3},
    {"gypsum fibre with wide edge spacings",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).eR = 10.0;
     },
     159, E, 5, 2, 7},
    {"no wall braces along y",
     [](StoreyInputCheck&, CT2& t2) {
         for (int wall : {4, 5, 6}) t2.Wall(wall).aktiv = 0;
     },
     169, E, 2, 1, 1},
    {"no panel load", [](StoreyInputCheck&, CT2& t2) { t2.m_aLasten.clear(); }, 152, N, 6, 0, 0},
    // actions 1, 2, 3 and 5: number 4 missing
    {"a gap in the actions' numbers",
     [](StoreyInputCheck& f, CT2&) {
         std::vector<CLKData::LK_EinwType>& actions = f.data->m_lkData.m_aEinw;
         ASSERT_EQ(actions.size(), 3u);
         CLKData::LK_EinwType fifth = actions.back();
         fifth.einw = 5;
         actions.push_back(fifth);
     },
     114, E, 6, 0, 0},
    {"no horizontal load", [](StoreyInputCheck&, CT2& t2) { t2.m_aLastenH.clear(); }, 153, E, 7, 0, 0},
    {"a panel load without load case", [](StoreyInputCheck&, CT2& t2) { t2.m_aLasten[2].Lastfall = 0; }, 151,
     E, 6, 3, 2},
    {"a horizontal load without load case", [](StoreyInputCheck&, CT2& t2) { t2.m_aLastenH[1].Lastfall = 0; },
     151, E, 7, 2, 2},
    // wall 1 is 3.00 m long
    {"a point load beyond its wall",
     [](StoreyInputCheck&, CT2& t2) {
         CHOLZT2_Last1Type l = PanelLoad(0, 1, 2, 2.0, 3.01);
         l.einwirkung = 1;
         l.Lastfall = 1;
         t2.m_aLasten.push_back(l);
     },
     166, E, 6, 13, 6},
    // 62.5 + 3 · 80 + 6 + 3 = 311.5 cm > 300 cm
    {"ribs beyond their wall",
     [](StoreyInputCheck&, CT2& t2) {
         t2.Wall(1).MRip = 4;
         t2.Wall(1).al = 62.5;
         t2.Wall(1).am = 80.0;
     },
     164, E, 4, 1, 1, "Wand 1, Länge: "},
    // the second panel load (action 2, case 2) given case 1 of action 1
    {"a panel load's case of another action",
     [](StoreyInputCheck&, CT2& t2) { t2.m_aLasten[1].Lastfall = 1; }, 0, E, 6, 2, 2},
    // the wind along x (action 3) given case 1 of the permanent action's panel loads
    {"a horizontal load's case of a panel load's action",
     [](StoreyInputCheck&, CT2& t2) { t2.m_aLastenH[0].Lastfall = 1; }, 0, E, 7, 1, 2},
};

class StoreyInputChecks : public StoreyInputCheck, public ::testing::WithParamInterface<int> {};

TEST_P(StoreyInputChecks, NamesItsMessageAtItsCell) {
    const SCheckFixture& c = kFixtures[GetParam()];
    SCOPED_TRACE(c.name);
    Open();
    c.change(*this, Read());
    if (HasFatalFailure()) return;
    CT2& t2 = Written();
    const std::string text =
        std::string(c.before) + (c.message == 0 ? std::string(kSharedCase) : t2.GetMessage(c.message));
    CPlauCtrlV2 list;
    const BOOL passed = t2.CheckPlausibility(list);
    std::vector<std::string> found;
    bool atItsCell = false;
    for (int i = 0; i < list.GetMessageCount(); ++i) {
        const CPlauCtrlV2::CMessage m = list.GetMessage(i);
        found.push_back(m.strText);
        if (m.strText != text) continue;
        EXPECT_EQ(m.nType, c.type);
        atItsCell = atItsCell || (m.nTab == c.tab && m.nGridNumber == (c.grid < 0 ? c.tab - 2 : c.grid) &&
                                  m.nRow == c.row && m.nCol == c.column);
    }
    EXPECT_TRUE(atItsCell) << text << "\nfound:\n" << ::testing::PrintToString(found);
    if (c.type == N) {
        // a note alone never stops the calculation
        EXPECT_EQ(list.GetErrorCount(), 0) << ::testing::PrintToString(found);
        EXPECT_TRUE(passed);
        return;
    }
    EXPECT_FALSE(passed);
    // refused: nothing is calculated, the position stays as it was
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    unsigned char before[16] = {}, after[16] = {};
    ZVDOM_GetFingerPrint(root, before);
    EXPECT_EQ(TramvelCalculate(doc, 0), 0);
    ZVDOM_GetFingerPrint(root, after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(root, "result"), 0u);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_NE(boxes.texts.back().find(text), std::string::npos) << boxes.texts.back();
}

INSTANTIATE_TEST_SUITE_P(Messages, StoreyInputChecks,
                         ::testing::Range(0, static_cast<int>(std::size(kFixtures))));

struct SQuietFixture {
    const char* name;
    std::function<void(StoreyInputCheck&, CT2&)> change;
    int message;  // 0: the literal of a load case of two actions
};

// Conditions the rules leave alone: the message stays away.
const SQuietFixture kQuiet[] = {
    // 275 / 3 = 91.7 cm > 80 cm, but the deformation is verified in the ultimate limit state
    {"narrow wall with the deformation verified",
     [](StoreyInputCheck&, CT2& t2) {
         t2.VerT = 1;
         t2.Wall(6).yE = 2.8;
     },
     85},
    // wall 1 is 3.00 m long: a point load at its very end stands on it
    {"point load at the wall's end",
     [](StoreyInputCheck&, CT2& t2) {
         CHOLZT2_Last1Type l = PanelLoad(0, 1, 2, 2.0, 3.0);
         l.einwirkung = 1;
         l.Lastfall = 1;
         t2.m_aLasten.push_back(l);
     },
     166},
    {"gypsum fibre on ribs of C 24",
     [](StoreyInputCheck& f, CT2& t2) {
         f.FibreWall(t2);
         t2.Wall(2).ArtR = StoreyInputCheck::Named(t2.m_aRippenMat, "NH C 24");
         ASSERT_GE(t2.Wall(2).ArtR, 0);
     },
     155},
    {"OSB/3 in service class 2",
     [](StoreyInputCheck&, CT2& t2) {
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 1, "O3"), 0);
         t2.Wall(2).Feuchte = 1;
     },
     208},
    // a point load takes no part in the load cases of the actions
    {"a point load in a case of another action",
     [](StoreyInputCheck&, CT2& t2) {
         CHOLZT2_Last1Type l = PanelLoad(0, 1, 2, 2.0, 1.0);
         l.einwirkung = 2;
         l.Lastfall = 1;
         t2.m_aLasten.push_back(l);
     },
     0},
    {"a one-sided wall's second board",
     [](StoreyInputCheck&, CT2& t2) {
         t2.Wall(2).zwei = 0;
         ASSERT_GE(StoreyInputCheck::PutBoard(t2, 2, 2, "GK"), 0);
     },
     192},
};

class StoreyQuietChecks : public StoreyInputCheck, public ::testing::WithParamInterface<int> {};

TEST_P(StoreyQuietChecks, LeaveTheMessageAway) {
    const SQuietFixture& c = kQuiet[GetParam()];
    SCOPED_TRACE(c.name);
    Open();
    c.change(*this, Read());
    if (HasFatalFailure()) return;
    CT2& t2 = Written();
    const std::string text = c.message == 0 ? std::string(kSharedCase) : t2.GetMessage(c.message);
    CPlauCtrlV2 list;
    t2.CheckPlausibility(list);
    for (int i = 0; i < list.GetMessageCount(); ++i) EXPECT_FALSE(list.GetMessage(i).strText.ends_with(text));
}

INSTANTIATE_TEST_SUITE_P(Rules, StoreyQuietChecks, ::testing::Range(0, static_cast<int>(std::size(kQuiet))));

}  // namespace
