// The roof anchors: the sample's notched support held down by the shipped rafter-purlin anchor
// (its resistance and nail count by hand, tension perpendicular to the grain of purlin and
// rafter), a screw anchor's count, and the anchors that cannot be designed.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/dach_anker.h"
#include "connection/design/formed_part_choice.h"
#include "connection/entries/calculate_position.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/design/design_fixture.h"

namespace roof_anchor_test {

class RoofAnchor : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
    // The position as a file would hold it.
    std::string Saved(const RoofSample& r) {
        const std::string path = folders.root() + "/snapshot.zvx";
        r.SaveAs(path);
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static double Get(ZVHANDLE e, const std::string& key) { return ZVDOM_GetDouble(e, key); }
    static ZVHANDLE Child(ZVHANDLE e, const std::string& name) { return ZVDOM_FindFirstChild(e, name); }
};

constexpr double kPitch = 35 * std::numbers::pi / 180;
// The notched support's rafter and purlin are GL 24 h (ρ_k 385), service class 1; the sample's
// third load case is wind (class 5), short-term under EN 1995-1-1 Table 2.2 without an annex:
// k_mod 0.9; the anchor is a connection: γ_M 1.3 (EN 1995-1-1, 2.4.1, Table 2.3), and so is the
// purlin's splitting at it (8.1.4), not the glulam's own 1.25.
constexpr double kKmod = 0.9, kGammaMConnection = 1.3;

// One ringed nail 4.0 x 40 through the anchor's 2 mm sheet into timber of ρ_k (the sample's
// glulam 385, C24 350) [kN]: EN 1995-1-1, 8.2.3 (eq. 8.9 a, b) with f_h,k (eq. 8.15) and M_y,Rk
// (eq. 8.14), t_pen 38 mm.
double Nail(double rhoK = 385) {
    const double fh = 0.082 * rhoK * std::pow(4.0, -0.3);
    const double my = 0.3 * 600 * std::pow(4.0, 2.6);
    return std::min(0.4 * fh * 38 * 4, 1.15 * std::sqrt(2 * my * fh * 4)) / 1000;
}

// The sample's notched support, load case 3 (V = −5.0, H = −1.5, both pulling): the anchor
// SPF170 takes F1 = V and H1 = H with the smallest nail count of 3 to 6 that holds F1:
// n · F_v · k_mod / γ_M ≥ 5.0 → n = 6 (5 nails give 4.18 kN, 6 nails 6 · 1.2075 · 0.9 / 1.3 =
// 5.016 kN: 5.0 / 5.016 = 0.997). The purlin 14/20 under the
// farthest nail row h_e = 40 mm: F_90,Rd = k_mod/γ_M · 14 b w √(h_e / (1 − h_e/h)) (EN 1995-1-1,
// 8.1.4, eq. 8.4, w = 1); the rafter's share F_t,90 = sin α |H| + cos α |V|.
TEST_F(RoofAnchor, FormedPartOfTheNotchedSupportByHand) {
    RoofSample r;
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    const ZVHANDLE anchor = Child(r.Results("Auskl_0"), "Anker");
    ASSERT_NE(anchor, 0);
    const double rd = 6 * Nail() * kKmod / kGammaMConnection;
    ASSERT_LT(5 * Nail() * kKmod / kGammaMConnection, 5.0);
    const double r90 = kKmod / kGammaMConnection * 14 * 140 * std::sqrt(40 / (1 - 40.0 / 200)) / 1000;
    const double ft90N = std::sin(kPitch) * 1.5 + std::cos(kPitch) * 5.0;
    EXPECT_EQ(ZVDOM_GetInt(anchor, "Anz1"), 6);
    EXPECT_EQ(ZVDOM_GetString(anchor, "Typ"), "SPF170");
    EXPECT_EQ(ZVDOM_GetString(anchor, "VM1"), "Rillennagel 4,0x40");
    EXPECT_EQ(ZVDOM_GetInt(anchor, "konst"), 0);
    struct Row {
        ZVHANDLE e;
        const char* key;
        double expected;
    };
    const ZVHANDLE envelope = Child(r.Set("Auskl_0", 0), "QZ");
    const Row rows[] = {
        {anchor, "Fd6", 5.0},                 // F1 pulling: the negative part of V
        {anchor, "Rk6", 6 * Nail()},          // 6 nails, 8.2.3
        {anchor, "Rd6", rd},                  // k_mod R_k / γ_M, 2.4.3 (2.17), 2.4.1 Table 2.3
        {anchor, "rRd6", 5.0 / rd},           //
        {anchor, "Fd7", 1.5},                 // H1 pulling
        {anchor, "rRd7", 1.5 / rd},           //
        {envelope, "R90d_H", r90},            // purlin, 8.1.4
        {envelope, "Ft90d_H", 5.0},           //
        {envelope, "rel_R90d_H", 5.0 / r90},  //
        {envelope, "kein_H", 0},              // checked
        {envelope, "Ft90d_N", ft90N},         // rafter
        {envelope, "kein_N", 0},              //
        {envelope, "Ft90d_H_V5", 0},          // holds: no reinforcement force
    };
    for (const Row& row : rows) EXPECT_NEAR(Get(row.e, row.key), row.expected, 1e-9) << row.key;
    // each load case's check lies in its own set: the third case in set 3, the pressing first in set 1
    EXPECT_NEAR(Get(Child(r.Set("Auskl_0", 3), "QZ"), "Ft90d_H"), 5.0, 1e-12);
    EXPECT_EQ(Get(Child(r.Set("Auskl_0", 1), "QZ"), "Ft90d_H"), 0);
    // the result reads back as the drawings and documents read a formed part's result
    CFormedPartChoice back;
    back.ReadResult(r.Results("Auskl_0"), "Anker");
    EXPECT_EQ(back.Anz1, 6);
    EXPECT_EQ(back.Typ, "SPF170");
    EXPECT_EQ(back.Herst, "Beispielwerte");
    EXPECT_DOUBLE_EQ(back.rRd[6], Get(anchor, "rRd6"));
    EXPECT_DOUBLE_EQ(back.Rd[7], rd);
    EXPECT_EQ(back.KLED[6], 5);
    EXPECT_FALSE(back.konst);
    for (int j = 0; j <= 3; ++j) {
        EXPECT_EQ(ZVDOM_GetInt(r.Set("Auskl_0", j), "v11"), 1) << j;
        EXPECT_EQ(ZVDOM_GetInt(r.Set("Auskl_0", j), "v12"), 1) << j;
    }
}

// In design the anchor's type comes from its series, and the notched support's anchor holds
// the rafter below the notch depth the engine designed.
TEST_F(RoofAnchor, DesignPicksTheTypeOfTheSeries) {
    RoofSample r;
    ZVDOM_SetInt(Child(r.input, "anschluss"), "Nachweis", 0);
    ZVDOM_SetString(Child(r.Detail("Auskl_0"), "Verankerung"), "Typ", "");
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    const ZVHANDLE anchor = Child(r.Results("Auskl_0"), "Anker");
    EXPECT_EQ(ZVDOM_GetString(anchor, "Typ"), "SPF170");
    EXPECT_EQ(ZVDOM_GetInt(anchor, "Anz1"), 6);
    EXPECT_NEAR(Get(anchor, "rRd6"), 5.0 / (6 * Nail() * kKmod / kGammaMConnection), 1e-9);
}

// A screw anchor: the lateral and axial forces of the pulling case split along the rafter,
// the count the smallest n with (F_ax / (n R_ax))² + (F_la / (n R_la))² ≤ 1 (EN 1995-1-1, 8.7.3,
// eq. 8.28, with the per-screw design resistances of the fastener group).
// The sample stores the screw group its formed-part anchor leaves unused; the screws chosen
// here in the file start from none stored, as the calculation's own first screw.
void ForgetStoredScrews(const RoofSample& r) {
    ZVDOM_DeleteAllElements(r.Detail("Auskl_0"), "Anchoring");
}

TEST_F(RoofAnchor, ScrewCountIsTheSmallestThatHolds) {
    RoofSample r;
    ForgetStoredScrews(r);
    const ZVHANDLE choice = Child(r.Detail("Auskl_0"), "Verankerung");
    ZVDOM_SetString(choice, "Art", CDachAnker::kScrews);
    // the formed part's name is no screw's: the page's choice of screws names none yet
    ZVDOM_SetString(choice, "Typ", " ");
    ZVDOM_SetInt(choice, "max", 20);
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    const ZVHANDLE anchor = Child(r.Results("Auskl_0"), "Anker");
    const int n = static_cast<int>(ZVDOM_GetInt(anchor, "Anz1"));
    ASSERT_GE(n, 1);
    const double axial = std::sin(kPitch) * 1.5 + std::cos(kPitch) * 5.0;
    const double lateral = std::fabs(std::sin(kPitch) * -5.0 + std::cos(kPitch) * 1.5);
    EXPECT_NEAR(std::fabs(Get(anchor, "Fd0")), axial, 1e-9);
    EXPECT_NEAR(Get(anchor, "Fd1"), lateral, 1e-9);
    // along their shanks n screws act as n^0.9 (EN 1995-1-1, 8.7.2(8)); across as n
    const double rax = Get(anchor, "Rd0") / std::pow(n, 0.9), rla = Get(anchor, "Rd1") / n;
    ASSERT_GT(rax, 0);
    ASSERT_GT(rla, 0);
    const auto combined = [&](int k) {
        return std::pow(axial / (std::pow(k, 0.9) * rax), 2) + std::pow(lateral / (k * rla), 2);
    };
    EXPECT_LE(combined(n), 1.0);
    if (n > 1) {
        EXPECT_GT(combined(n - 1), 1.0);
    }
    EXPECT_NEAR(Get(anchor, "rRdv"), combined(n), 1e-9);
    EXPECT_EQ(ZVDOM_GetString(anchor, "Art"), CDachAnker::kScrews);
}

// The screws' head pulls through the rafter it bears on, the point withdraws from the purlin,
// each by its own ρ_k (EN 1995-1-1, eq. 8.40b and 8.38); the rafter's net section below the
// notch, less the width of the screws in one cross-section across it, is checked for every load case by
// eq. 6.19 in compression and eq. 6.17 in tension (not the gross utilisation scaled by b/b_n, which grows the
// squared compression term only linearly), and the envelope holds the governing case with its number. Screws
// 6 x 200 of the sample's list, d_h 8.1 mm, l_ef 20 − 16 = 4 cm into the purlin; load case 3 pulls: F_ax,d =
// cos 35° · 5 + sin 35° · 1.5 = 4.95612 kN, k_mod 0.9 (wind), γ_M 1.3 of connections. h_n = 20 − 4 = 16 cm.
//  GL 24 h on GL 24 h (ρ_k 385), load case 2 N −26, M 1.5: F_head,k = 10.5 · 8.1² · (385/350)^0.8
//   = 743.487 N, R_ax,d,1 = 0.9 · 0.743487/1.3 = 0.514722 kN; 12^0.9 · 0.514722 = 4.81766 < 4.95612,
//   13^0.9 = 10.05887 → 5.17752 kN: 13 screws, 0.957239. b_n = 10 − 13 · 0.6 = 2.2 cm, A_n 35.2,
//   W_n 93.8667; f_c,0,k 24, f_m,k 26.4 (k_h), f_t,0,k 21.12, γ_M 1.25:
//   LC 1 (k_mod 0.8): (80/35.2 / 15.36)² + (150/93.8667) / 16.896 = 0.021892 + 0.945793 = 0.967686
//   LC 2 (0.9): (260/35.2 / 17.28)² + 15.98011/19.008 = 0.182713 + 0.840705 = 1.023419
//   LC 3 (0.9, tension): 30/35.2 / 15.2064 + 60/93.8667 / 19.008 = 0.056047 + 0.336282 = 0.392329
//   (before: the gross section's 0.19380 · 10/2.2 = 0.881 for LC 2)
//  Only the screws in one cross-section weaken it (EN 1995-1-1, 5.2(4)): by Table 8.6 (d 6 mm:
//   a1 42, a2 30, a2,CG 24 mm) a row across the 100 mm rafter holds trunc((100 − 48)/30 + 1) = 2,
//   and the seat on the purlin, 140/cos 35° = 170.908 mm, trunc((170.908 − 48)/42 + 1) = 3 rows
//   42 mm apart along the grain (each in its own section): 6 screws at most stand by the table.
//   The 13 and 14 screws above stand in no such rows: all count in one section. Limited to 6
//   (the sample's loads): 2 in a section, b_n = 10 − 2 · 0.6 = 8.8 cm, A_n 140.8, W_n 375.4667,
//   axial 4.95612/(6^0.9 · 0.514722) = 1.919701:
//   LC 1: (80/140.8 / 15.36)² + (150/375.4667) / 16.896 = 0.001368 + 0.236448 = 0.237817
//   LC 2: (110/140.8 / 17.28)² + 5.326705/19.008 = 0.002044 + 0.280235 = 0.282279
//   LC 3: 30/140.8 / 15.2064 + 60/375.4667 / 19.008 = 0.014012 + 0.084071 = 0.098082
//   Limited to 7: 4 rows of 2 do not fit in the 3: all 7, b_n = 10 − 4.2 = 5.8, A_n 92.8,
//   W_n 247.4667, axial 4.95612/(7^0.9 · 0.514722) = 1.671019:
//   LC 1: (80/92.8 / 15.36)² + 6.061422/16.896 = 0.003150 + 0.358749 = 0.361899
//   LC 2: (110/92.8 / 17.28)² + 8.081897/19.008 = 0.004705 + 0.425184 = 0.429889
//   LC 3: 30/92.8 / 15.2064 + 2.424569/19.008 = 0.021259 + 0.127555 = 0.148814
//  C24 rafter (ρ_k 350) on LVL 48 P (ρ_k 480), the sample's loads: F_head,k = 10.5 · 8.1² = 688.905 N
//   in the C24 rafter (before: in the LVL purlin, 886.947 N), R_ax,d,1 = 0.476934 kN; 13^0.9 ·
//   0.476934 = 4.79742 < 4.95612, 14^0.9 = 10.75269 → 5.12830 kN: 14 screws, 0.966426 (11 screws
//   would be 1.20084). b_n = 10 − 14 · 0.6 = 1.6 cm, A_n 25.6, W_n 68.2667; f_c,0,k 21, f_m,k 24,
//   f_t,0,k 14.5, γ_M 1.3:
//   LC 1 (0.8): (80/25.6 / 12.9231)² + (150/68.2667) / 14.7692 = 0.058475 + 1.487732 = 1.546207
//   LC 2 (0.9): (110/25.6 / 14.5385)² + 29.29688/16.6154 = 0.087345 + 1.763245 = 1.850589
//   LC 3 (0.9): 30/25.6 / 10.0385 + 60/68.2667 / 16.6154 = 0.116738 + 0.528971 = 0.645710
struct SNetSectionCase {
    const char* what;
    bool c24OnLvl;
    double n2, m2;  // load case 2's N and M
    int screws;
    double head, rel;  // F_head,k [kN], the axial utilisation
    double bn;         // the net width [cm]
    double lc[3];      // each case's eq. 6.17/6.19 on the net section
    int governing;
    int limit = 20;  // "Anzahl begrenzen auf max."
};

const SNetSectionCase kNetSections[] = {
    {"GL 24 h, load case 2 at N -26, M 1.5",
     false,
     -26,
     1.5,
     13,
     0.743487,
     0.957239,
     2.2,
     {0.967686, 1.023419, 0.392329},
     2},
    {"C24 on LVL 48 P", true, -11, 2, 14, 0.688905, 0.966426, 1.6, {1.546207, 1.850589, 0.645710}, 2},
    {"6 screws in 3 rows of 2",
     false,
     -11,
     2,
     6,
     0.743487,
     1.919701,
     8.8,
     {0.237817, 0.282279, 0.098082},
     2,
     6},
    {"7 screws fit no rows", false, -11, 2, 7, 0.743487, 1.671019, 5.8, {0.361899, 0.429889, 0.148814}, 2, 7},
};

TEST_F(RoofAnchor, ScrewsHeadInTheRafterAndTheNetSectionByTheKernelRule) {
    const auto member = [](ZVHANDLE m, const char* mat, const char* art, double rho,
                           std::initializer_list<std::pair<const char*, double>> values) {
        ZVDOM_SetString(m, "Mat", mat);
        ZVDOM_SetString(m, "Art", art);
        ZVDOM_SetDouble(m, "rho", rho);
        for (const auto& [key, v] : values) ZVDOM_SetDouble(m, key, v);
    };
    for (const SNetSectionCase& c : kNetSections) {
        SCOPED_TRACE(c.what);
        RoofSample r;
        ForgetStoredScrews(r);
        const ZVHANDLE detail = r.Detail("Auskl_0");
        const ZVHANDLE choice = Child(detail, "Verankerung");
        ZVDOM_SetString(choice, "Art", CDachAnker::kScrews);
        ZVDOM_SetString(choice, "Typ", " ");
        ZVDOM_SetInt(choice, "max", c.limit);
        ZVDOM_SetDouble(Child(detail, "lasten_1"), "N_A", c.n2);
        ZVDOM_SetDouble(Child(detail, "lasten_1"), "M_A", c.m2);
        if (c.c24OnLvl) {
            member(Child(detail, "Sparren_Auskl"), "NH C 24", "NH", 350,
                   {{"ZulZugP", 14.5},
                    {"ZulDruckP", 21},
                    {"ZulBieg", 24},
                    {"ZulSchub", 4},
                    {"ZulScher", 4},
                    {"ZulDruckS", 2.5},
                    {"ZulZugS", 0.4},
                    {"EModul", 11000}});
            member(Child(detail, "Mittelpfette"), "FSH LVL 48 P", "FSH", 480,
                   {{"ZulZugP", 35},
                    {"ZulDruckP", 35},
                    {"ZulBieg", 44},
                    {"ZulSchub", 4.1},
                    {"ZulScher", 4.1},
                    {"ZulDruckS", 6},
                    {"ZulZugS", 0.5},
                    {"EModul", 13800}});
        }
        std::string failure;
        ASSERT_TRUE(r.Calculate(&failure)) << failure;
        const ZVHANDLE anchor = Child(r.Results("Auskl_0"), "Anker");
        ASSERT_EQ(ZVDOM_GetString(anchor, "Typ"), "6 x 200");
        EXPECT_EQ(ZVDOM_GetInt(anchor, "Anz1"), c.screws);
        EXPECT_NEAR(Get(anchor, "RkHead"), c.head, 1e-6);
        EXPECT_NEAR(Get(anchor, "rRd0"), c.rel, 1e-6);
        EXPECT_NEAR(Get(anchor, "lef"), 4.0, 1e-9);
        EXPECT_NEAR(Get(anchor, "nef"), std::pow(c.screws, 0.9), 1e-9);
        EXPECT_NEAR(Get(anchor, "kmod"), kKmod, 1e-12);
        EXPECT_NEAR(Get(anchor, "gM"), kGammaMConnection, 1e-12);
        // the screws of one section and the width they leave, which the document prints
        EXPECT_EQ(ZVDOM_GetInt(anchor, "nQ"), std::lround((10 - c.bn) / 0.6));
        EXPECT_NEAR(Get(anchor, "bn"), c.bn, 1e-9);
        for (int j = 1; j <= 3; ++j) {
            SCOPED_TRACE(j);
            const ZVHANDLE set = r.Set("Auskl_0", j);
            EXPECT_NEAR(Get(set, "v40"), c.bn * 16, 1e-9);
            EXPECT_NEAR(Get(set, "v42"), c.bn * 16 * 16 / 6, 1e-9);
            EXPECT_NEAR(Get(set, "v46"), c.lc[j - 1], 1e-6);
        }
        // the envelope: the governing case's ratio with its number, which the document prints
        EXPECT_NEAR(Get(r.Set("Auskl_0", 0), "v46"), c.lc[c.governing - 1], 1e-6);
        EXPECT_EQ(ZVDOM_GetInt(r.Results("Auskl_0"), "LFS"), c.governing);
    }
}

// The screws the sample's notched support takes, as the page's list of a screw type holds them
// for the anchor's members: the rafter below the 4 cm notch and the purlin across its section.
// `rafterHeight` other than 0 stands for a rafter of that height instead.
struct SScrewLists {
    std::vector<std::string> types;
    std::vector<std::vector<std::string>> diameters;  // per type
};
SScrewLists ScrewsOfTheNotchedSupport(const RoofSample& r, double rafterHeight = 0) {
    CAnschlussCalc calc;
    calc.modulename = "H8";
    calc.SetCode(2, 0);
    const ZVHANDLE detail = r.Detail("Auskl_0");
    calc.ReadMember(detail, 0, "Sparren_Auskl", 0);
    calc.ReadMember(detail, 1, "Mittelpfette", 1);
    CBauteil rafter = calc.Bauteile[0];
    if (rafterHeight > 0) rafter.h = rafterHeight;
    SScrewLists lists;
    for (int t = 0;; ++t) {
        CDachAnker a;
        a.SetParameters(true, true, 2, 0, 0, 4.0, "Nutzungsklasse 1", 3);
        a.SetMembers(rafter, calc.Bauteile[1]);
        CVerbind& g = a.Group();
        g.SetSystemOption(1);
        g.FillKindList(84);
        g.m_nKind = 0;
        g.FillTypeList(true);
        if (t >= static_cast<int>(g.m_Types.size())) break;
        lists.types = g.m_Types;
        g.m_nType = t;
        g.FillDiameterList(true, true);
        lists.diameters.push_back(g.m_Diameters);
    }
    return lists;
}

// A screw anchor chosen on the page over the screw group the sample stores (stored without the
// members' sizes, as the page stores it): the calculation takes the screws of the anchor's own
// rafter and purlin, and keeps the stored choice by its name: the choice's screw type and
// diameter, else the diameter the group stored (stored for other members: at another place of
// the list), else the stored place.
TEST_F(RoofAnchor, AScrewAnchorTakesTheScrewsOfItsMembersAndKeepsTheChoiceByName) {
    RoofSample sample;
    const SScrewLists lists = ScrewsOfTheNotchedSupport(sample);
    ASSERT_GE(lists.types.size(), 2u);
    for (const auto& d : lists.diameters) ASSERT_FALSE(d.empty());
    // a group stored for a rafter 10 cm higher: its first screw lies further down the list here
    const SScrewLists deeper = ScrewsOfTheNotchedSupport(sample, 30);
    ASSERT_FALSE(deeper.diameters[0].empty());
    const std::string storedFirst = deeper.diameters[0][0];
    ASSERT_NE(storedFirst, lists.diameters[0][0]);
    ASSERT_NE(std::find(lists.diameters[0].begin(), lists.diameters[0].end(), storedFirst),
              lists.diameters[0].end());
    const std::string& lastType = lists.types.back();
    const std::string& lastOfLast = lists.diameters.back().back();
    const struct {
        const char* what;
        std::string reihe, typ;  // the choice as stored
        double storedFor;        // the rafter height the group was stored for; 0: the sample's
        std::string type, diameter;
    } cases[] = {
        {"the page's choice: no names", " ", " ", 0, lists.types[0], lists.diameters[0][0]},
        {"type and diameter named by the choice", lastType, lastOfLast, 0, lastType, lastOfLast},
        {"the stored diameter by its name", " ", " ", 30, lists.types[0], storedFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoofSample r;
        const ZVHANDLE detail = r.Detail("Auskl_0");
        if (c.storedFor > 0) {
            // the stored group's sizes those of that rafter below the notch and of the purlin
            const ZVHANDLE group = Child(detail, "Anchoring");
            ZVDOM_SetDouble(group, "Breite1", c.storedFor - 4);
            ZVDOM_SetDouble(group, "Breite2", std::min(20 / std::cos(kPitch), 14 / std::sin(kPitch)));
            ASSERT_EQ(ZVDOM_GetInt(group, "Durchm"), 0);
        }
        const ZVHANDLE choice = Child(detail, "Verankerung");
        ZVDOM_SetString(choice, "Art", CDachAnker::kScrews);
        ZVDOM_SetString(choice, "Reihe", c.reihe);
        ZVDOM_SetString(choice, "Typ", c.typ);
        ZVDOM_SetInt(choice, "max", 20);
        std::string failure;
        ASSERT_TRUE(r.Calculate(&failure)) << failure;
        const ZVHANDLE anchor = Child(r.Results("Auskl_0"), "Anker");
        EXPECT_EQ(ZVDOM_GetString(anchor, "Reihe"), c.type);
        EXPECT_EQ(ZVDOM_GetString(anchor, "Typ"), c.diameter);
        EXPECT_GE(ZVDOM_GetInt(anchor, "Anz1"), 1);
        // screws take no tension check of a formed part's rows
        EXPECT_EQ(ZVDOM_GetInt(Child(r.Set("Auskl_0", 0), "QZ"), "kein_H"), 1);
        EXPECT_EQ(ZVDOM_GetInt(Child(r.Set("Auskl_0", 0), "QZ"), "kein_N"), 1);
    }
}

// A ridge point on a purlin anchors each rafter on its side: the left one lifted (V < 0), the
// right one pulled along the purlin (H < 0); each side's flags and tension checks in its own
// child of the sets.
TEST_F(RoofAnchor, RidgePurlinAnchorsEachRafterOnItsSide) {
    RoofSample r;
    const ZVHANDLE ridge = r.Detail("First_0");
    ZVDOM_SetInt(Child(ridge, "Firstlasche"), "Exist", 0);
    ZVDOM_SetInt(Child(ridge, "Firstpfette"), "Exist", 1);
    ZVDOM_SetDouble(ridge, "Ausklink_links", 4);
    ZVDOM_SetDouble(ridge, "Ausklink_rechts", 4);
    const ZVHANDLE lc = Child(ridge, "lasten_1");
    ZVDOM_SetDouble(lc, "Avl_Fi", -4.0);
    ZVDOM_SetDouble(lc, "Ahr_Fi", -2.0);
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    const ZVHANDLE left = Child(r.Results("First_0"), "Anker_links");
    const ZVHANDLE right = Child(r.Results("First_0"), "Anker_rechts");
    ASSERT_NE(left, 0);
    ASSERT_NE(right, 0);
    EXPECT_DOUBLE_EQ(Get(left, "Fd6"), 4.0);
    EXPECT_DOUBLE_EQ(Get(left, "Fd7"), 0);
    EXPECT_DOUBLE_EQ(Get(right, "Fd6"), 0);
    EXPECT_DOUBLE_EQ(Get(right, "Fd7"), 2.0);
    const ZVHANDLE set0 = r.Set("First_0", 0);
    const ZVHANDLE l = Child(set0, "links"), rr = Child(set0, "rechts");
    EXPECT_EQ(ZVDOM_GetInt(l, "v11"), 1);
    EXPECT_EQ(ZVDOM_GetInt(l, "v12"), 0);
    EXPECT_EQ(ZVDOM_GetInt(rr, "v11"), 0);
    EXPECT_EQ(ZVDOM_GetInt(rr, "v12"), 1);
    // the lifted rafter pulls its purlin across the grain, the one pulled along it does not
    EXPECT_DOUBLE_EQ(Get(Child(l, "QZ"), "Ft90d_H"), 4.0);
    EXPECT_DOUBLE_EQ(Get(Child(rr, "QZ"), "Ft90d_H"), 0);
    EXPECT_NEAR(Get(Child(rr, "QZ"), "Ft90d_N"), std::sin(kPitch) * 2.0, 1e-12);
}

// A roof-module call for the same notched support designs the same anchor under "all", and the
// anchor's utilisation enters the summary.
TEST_F(RoofAnchor, SinglePointAnchorsAsTheRoofDoes) {
    RoofSample roof;
    std::string failure;
    ASSERT_TRUE(roof.Calculate(&failure)) << failure;
    const ZVHANDLE detail = roof.Detail("Auskl_0");
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "version", "2017.01");
    const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    const ZVHANDLE loads = ZVDOM_AddChildElement(root, "loads");
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    ZVDOM_SetString(input, "progname", "VOZU");
    ZVDOM_SetString(input, "modulename", "DACH");
    for (const auto& [key, value] :
         {std::pair{"Version", 1}, {"norm", 2}, {"NAD", 0}, {"calc", 3}, {"Nachweis", 1}})
        ZVDOM_SetInt(input, key, value);
    const ZVHANDLE rafter = Child(detail, "Sparren_Auskl");
    ZVDOM_SetDouble(input, "b_Sp", Get(rafter, "b"));
    ZVDOM_SetString(input, "Mat_Sp", ZVDOM_GetString(rafter, "Mat"));
    ZVDOM_SetDouble(input, "Alpha_Sp", Get(rafter, "WinkG"));
    ZVDOM_SetDouble(loads, "h_Sp", Get(rafter, "h"));
    ZVDOM_SetDouble(input, "t", Get(detail, "Ausklink"));
    for (const char* name : {"Mittelpfette", "Verankerung"})
        ZVDOM_CloneElementTree(Child(detail, name), ZVDOM_AddChildElement(input, name));
    ZVDOM_SetInt(loads, "Anzahl", 3);
    for (int i = 0; i < 3; ++i) {
        const ZVHANDLE from = Child(detail, "lasten_" + std::to_string(i));
        const ZVHANDLE to = ZVDOM_AddChildElement(loads, "lasten_" + std::to_string(i));
        for (const auto& [native, flat] :
             {std::pair{"N_A", "N"}, {"Q_A", "Q"}, {"M_A", "M"}, {"A_A", "Av"}, {"A_Ah", "Ah"}})
            ZVDOM_SetDouble(to, flat, Get(from, native));
        ZVDOM_SetInt(to, "kled", ZVDOM_GetInt(from, "KLED_A"));
    }
    const BYTE calculated = connentries::CalculatePosition1(input, loads, result, &failure);
    const ZVHANDLE a = Child(Child(result, "all"), "Anker"), b = Child(roof.Results("Auskl_0"), "Anker");
    const double value = Get(Child(result, "result"), "Value");
    const double rRd6 = Get(a, "rRd6"), expected = Get(b, "rRd6");
    const std::int64_t count = ZVDOM_GetInt(a, "Anz1");
    ZVDOM_CloseDoc(doc);
    ASSERT_EQ(calculated, 1) << failure;
    EXPECT_EQ(count, 6);
    EXPECT_DOUBLE_EQ(rRd6, expected);
    EXPECT_GE(value, expected);
}

// A notched support without its anchoring is not calculated: its result is there and empty, the
// earlier one gone; the other details are calculated.
TEST_F(RoofAnchor, NotchedSupportWithoutAnchoringIsNotCalculated) {
    RoofSample r;
    std::string failure;
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    ASSERT_NE(r.Set("Auskl_0", 0), 0);
    ZVDOM_DeleteElement(Child(r.Detail("Auskl_0"), "Verankerung"));
    ASSERT_TRUE(r.Calculate(&failure)) << failure;
    const ZVHANDLE e = r.Results("Auskl_0");
    ASSERT_NE(e, 0);
    EXPECT_EQ(ZVDOM_GetFirstChild(e), 0);
    EXPECT_EQ(ZVDOM_GetFirstAttrHandle(e), 0);
    EXPECT_NE(r.Set("Fuss_0", 0), 0);
}

// Anchors that cannot be designed refuse the roof, and the file stays as it was.
TEST_F(RoofAnchor, RefusedAnchorsLeaveThePositionUnchanged) {
    struct Case {
        const char* what;
        const char* element;  // under "Auskl_0"
        const char* key;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"a type the catalogue lacks", "Verankerung", "Typ", "SPF999", "Formteilkatalog"},
        {"a series the catalogue lacks", "Verankerung", "Reihe", "Keine", "Formteilkatalog"},
        {"no screw may be placed", "Verankerung", "Art", "Schrauben", "Höchstzahl"},
    };
    for (const Case& c : cases) {
        RoofSample r;
        ForgetStoredScrews(r);
        std::string failure;
        ASSERT_TRUE(r.Calculate(&failure)) << failure;
        ZVDOM_SetString(Child(r.Detail("Auskl_0"), c.element), c.key, c.value);
        const std::string before = Saved(r);
        EXPECT_FALSE(r.Calculate(&failure)) << c.what;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << c.what << ": " << failure;
        EXPECT_EQ(Saved(r), before) << c.what;
    }
}

// The anchor on its own, on a small detail: one pulling load case, a rafter 10/20 on a purlin
// 14/20. Each fault either has nothing to calculate or is refused with its reason.
class AnchorAlone : public RoofAnchor {
protected:
    void SetUp() override {
        RoofAnchor::SetUp();
        m_doc = ZVDOM_CreateDoc("");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        ZVDOM_SetString(root, "version", "2017.01");
        position = ZVDOM_AddChildElement(root, "input");
        detail = ZVDOM_AddChildElement(position, "Auskl_0");
        result = ZVDOM_AddChildElement(root, "result");
        const ZVHANDLE v = ZVDOM_AddChildElement(detail, "Verankerung");
        ZVDOM_SetString(v, "Art", "Sparrenpfettenanker");
        ZVDOM_SetString(v, "Reihe", "Strong-Tie SPF");
        ZVDOM_SetString(v, "Typ", "SPF170");
        ZVDOM_SetInt(v, "nach", 1);
        load = ZVDOM_AddChildElement(detail, "lasten_0");
        ZVDOM_SetDouble(load, "A_A", -3.0);
        ZVDOM_SetDouble(load, "A_Ah", 0);
        ZVDOM_SetInt(load, "KLED_A", 3);
        rafter.b = 10;
        rafter.h = 20;
        rafter.Mat = "NH C 24";
        rafter.WinkG = 35;
        for (CBauteil* m : {&rafter, &purlin}) {
            m->rho = 350;
            m->ZulZugS = 0.4;
        }
        purlin.b = 14;
        purlin.h = 20;
        purlin.Mat = "NH C 24";
    }
    void TearDown() override {
        ZVDOM_CloseDoc(m_doc);
        RoofAnchor::TearDown();
    }
    // false: nothing to calculate
    bool Run(int side, double notch, std::string& failure, double& u, int nad = 0) {
        CDachAnker a;
        a.SetParameters(true, true, 2, nad, side, notch, "Nutzungsklasse 1", 1);
        if (!a.SetElements(position, detail, detail, result)) return false;
        a.SetMembers(rafter, purlin);
        a.ReadData(2017.01);
        u = a.Calculate();
        failure = a.Failure();
        return true;
    }
    ZVHANDLE position = 0, detail = 0, result = 0, load = 0;
    CBauteil rafter, purlin;

private:
    ZVHANDLE m_doc = 0;
};

// The choice written back into the detail reads as it was written; a side of a single roof
// point keeps its notch depth beside its choice.
TEST_F(AnchorAlone, ChoiceWrittenReadsBack) {
    for (int side : {0, 2, 5}) {
        CDachAnker a;
        a.SetParameters(true, true, 2, 0, side, 3.5, "Nutzungsklasse 1", 1);
        a.SetElements(position, detail, detail, result);
        a.Choice().Art = "Sparrenpfettenanker";
        a.Choice().Reihe = "Strong-Tie SPF";
        a.Choice().Typ = "SPF170";
        a.Choice().hor = true;
        a.Choice().max = 7;
        a.WriteData();
        CDachAnker b;
        b.SetParameters(true, true, 2, 0, side, 0, "Nutzungsklasse 1", 1);
        b.SetElements(position, detail, detail, result);
        b.ReadData(2017.01);
        EXPECT_EQ(b.Choice().Typ, "SPF170") << side;
        EXPECT_TRUE(b.Choice().hor) << side;
        EXPECT_EQ(b.Choice().max, 7) << side;
        if (side >= 3) {
            EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(detail, "necEFL"), 3.5);
        }
    }
}

TEST_F(AnchorAlone, FaultsAreRefusedOrHaveNothingToCalculate) {
    std::string failure;
    double u = 0;
    ASSERT_TRUE(Run(0, 4, failure, u));
    EXPECT_EQ(failure, "");
    // 3 kN at k_mod 0.9 (short-term): 3 nails hold 2.39 kN, 4 nails 3.19 kN
    ASSERT_LT(3 * Nail(350) * 0.9 / 1.3, 3.0);
    EXPECT_NEAR(u, 3.0 / (4 * Nail(350) * 0.9 / 1.3), 1e-9);
    // sides outside the table have no keys: nothing is read or written
    for (int side : {-1, 9, 1000}) {
        EXPECT_FALSE(Run(side, 4, failure, u)) << side;
    }
    struct Case {
        const char* what;
        double rafterB, purlinH, notch;
        const char* loadValue;
        int kled;
        const char* reason;
    };
    const Case cases[] = {
        {"rafter without width", 0, 20, 4, "-3", 3, "Querschnitt"},
        {"notch as deep as the rafter", 10, 20, 20, "-3", 3, "Querschnitt"},
        {"purlin without height", 10, 0, 4, "-3", 3, "Querschnitt"},
        {"load that is no number", 10, 20, 4, "nan", 3, "keine Zahl"},
        {"class outside 0 to 5", 10, 20, 4, "-3", 7, "0 bis 5"},
        {"negative class", 10, 20, 4, "-3", -1, "0 bis 5"},
    };
    for (const Case& c : cases) {
        rafter.b = c.rafterB;
        purlin.h = c.purlinH;
        ZVDOM_SetString(load, "A_A", c.loadValue);
        ZVDOM_SetInt(load, "KLED_A", c.kled);
        ASSERT_TRUE(Run(0, c.notch, failure, u)) << c.what;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << c.what << ": " << failure;
        EXPECT_EQ(u, 0) << c.what;
    }
}

// The anchor is a connection: R_d = k_mod R_k / γ_M with γ_M of connections (EN 1995-1-1, 2.4.1
// Table 2.3: 1.3; the German annex's Table NA.2 1.3; the Italian annex 1.5), not the members'
// (glulam 1.25, LVL 1.2 under plain EN). 3 kN short-term (k_mod 0.9, service class 1) on rafter
// and purlin of one material; R_k = n F_v,Rk(ρ) by hand, higher for the denser timber. The
// anchor is a formed part as a beam support's is: its approval takes ρ_k at 460 kg/m³ at most,
// so LVL (ρ_k 480) gives the nail f_h,k = 0.082 · 460 · 4^-0.3 = 24.89 N/mm², not 25.97.
TEST_F(AnchorAlone, ResistanceTakesTheConnectionsPartialFactor) {
    struct Material {
        const char* name;
        double rhoK, rhoApproved;
    };
    const Material materials[] = {{"NH C 24", 350, 350}, {"GL 24 h", 385, 385}, {"FSH LVL 48 P", 480, 460}};
    struct Annex {
        int nad;
        double gammaM;
    };
    const Annex annexes[] = {{0, 1.3}, {1, 1.3}, {5, 1.5}};
    for (const Annex& annex : annexes) {
        double perNailBefore = 0;
        for (const Material& m : materials) {
            SCOPED_TRACE(std::string(m.name) + ", annex " + std::to_string(annex.nad));
            rafter.Mat = purlin.Mat = m.name;
            rafter.rho = purlin.rho = m.rhoK;
            std::string failure;
            double u = 0;
            ASSERT_TRUE(Run(0, 4, failure, u, annex.nad));
            ASSERT_EQ(failure, "");
            const ZVHANDLE e = Child(result, "Anker");
            ASSERT_NE(e, 0);
            const int n = static_cast<int>(ZVDOM_GetInt(e, "Anz1"));
            ASSERT_GT(n, 0);
            const double rk = n * Nail(m.rhoApproved);
            EXPECT_NEAR(Get(e, "Rk6"), rk, 1e-9);
            EXPECT_NEAR(Get(e, "Rd6"), 0.9 * rk / annex.gammaM, 1e-9);
            EXPECT_NEAR(Get(e, "rRd6"), 3.0 / (0.9 * rk / annex.gammaM), 1e-9);
            // the smallest count that holds
            EXPECT_LT(0.9 * (n - 1) * Nail(m.rhoApproved) / annex.gammaM, 3.0);
            EXPECT_GT(Get(e, "Rk6") / n, perNailBefore);
            perNailBefore = Get(e, "Rk6") / n;
        }
    }
}

}  // namespace roof_anchor_test
