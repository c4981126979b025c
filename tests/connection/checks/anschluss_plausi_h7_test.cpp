// Every row of the beam support's input check fires on a small change of a clean position of
// its kind, pointing at its input; the clean positions give no message at all.
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/calc/fixture_h7.h"

namespace {

// A clean position of the kind under the code: no row fires.
SupportSpec Clean(int art, int norm, int nad) {
    SupportSpec s;
    s.art = art;
    s.norm = norm;
    s.nad = nad;
    if (art == 2) {
        s.b1 = 12;
        s.h1 = 24;
        s.loads = {SupportLoad{0, 0, 0, 12, 2}};
    }
    if (art == 3) {
        // code 1 and the German annex: a tenon 4 x 10 x 5 cm, 6 cm below the top
        s.zb = 4, s.zh = 10, s.zt = 5, s.zao = 6, s.zdh = 0;
        if (norm == 0) {
            // code 0: its timber, a beam 8/18 with the tenon 6 x 8 x 4 cm 4 cm below the top
            s.mat0 = s.mat1 = "NH S 10";
            s.h0 = 18;
            s.zb = 6, s.zh = 8, s.zt = 4, s.zao = 4;
        }
    }
    return s;
}

struct CheckRow {
    const char* name;
    int art, norm, nad;
    std::function<void(SupportSpec&)> change;
    int number;
    BYTE error;
    int page, grid, item, column;
};

}  // namespace

class SupportCheck : public ShippedMaterials {
protected:
    // the formed parts are checked against the shipped catalogue
    void SetUp() override {
        ShippedMaterials::SetUp();
        InstallFormedParts(folders.install());
    }
    CPlausiMessageList Run(const SupportSpec& s, BOOL withLoads = TRUE) {
        SupportDocument doc(s);
        CPlausiMessageList messages;
        CAnschlussPlausi check;
        check.Check(doc.input, doc.input, &messages, withLoads);
        return messages;
    }
    static std::string Text(int number) {
        CFamilyBase base;
        return base.GetMessage(number);
    }
};

TEST_F(SupportCheck, CleanPositionsGiveNoMessage) {
    const int kinds[][3] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 1, 0}, {3, 2, 1}, {3, 0, 0}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(std::to_string(k[0]) + " code " + std::to_string(k[1]) + "/" + std::to_string(k[2]));
        const CPlausiMessageList messages = Run(Clean(k[0], k[1], k[2]));
        for (const CPlausiMessages& m : messages)
            ADD_FAILURE() << m.m_nGrid << "/" << m.m_nItem << ": " << m.m_strText;
    }
}

// A kind the code's list does not offer (a file of another code or program) is refused by its
// name and the code's, on the settings page; the kinds each code offers pass.
TEST_F(SupportCheck, AKindTheCodeDoesNotOfferIsRefusedByName) {
    const struct {
        int art, norm, nad;
        const char* refused;  // "" none
    } cases[] = {
        // the page offers the tenon under EN 1995 with the German annex only, but the calculation
        // takes it under every annex, as positions converted from the frame program hold it
        {3, 2, 0, ""},
        {3, 2, 3, ""},
        {2, 1, 0, "Die Art des Auflagers „mit Ausklinkung“ wird unter DIN 1052 nicht angeboten."},
        {0, 3, 0, "Die Art des Auflagers „mit Stahlformteil“ wird unter SIA 265 nicht angeboten."},
        {1, 0, 0, "Die Art des Auflagers „über Querpressung“ wird unter DIN 1052:1988 nicht angeboten."},
        {3, 2, 1, ""},
        {1, 1, 0, ""},
        {3, 3, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.art) + " code " + std::to_string(c.norm) + "/" + std::to_string(c.nad));
        const CPlausiMessageList messages = Run(Clean(c.art, c.norm, c.nad));
        const auto refusal = std::find_if(messages.begin(), messages.end(), [](const CPlausiMessages& m) {
            return m.m_strText.rfind("Die Art des Auflagers", 0) == 0;
        });
        if (*c.refused == '\0') {
            EXPECT_EQ(refusal, messages.end()) << refusal->m_strText;
        } else {
            ASSERT_NE(refusal, messages.end());
            EXPECT_EQ(refusal->m_strText, c.refused);
            EXPECT_EQ(refusal->m_bError, 1);
            EXPECT_EQ(refusal->m_nPage, 1);
        }
    }
}

// The formed part must be one the catalogue offers for the beams; the message leads to the type's
// row of the formed-part grid.
TEST_F(SupportCheck, TheFormedPartIsOneOfferedForTheBeams) {
    struct Case {
        const char* name;
        std::function<void(SupportSpec&)> change;
        const char* text;  // none: no message
    };
    const Case cases[] = {
        {"the sample's part", [](SupportSpec&) {}, nullptr},
        {"no part chosen", [](SupportSpec& s) { s.type = " "; }, "Es wurde kein Stahlformteil ausgewählt."},
        {"a beam wider than every part", [](SupportSpec& s) { s.b0 = 30; },
         "Das gewählte Stahlformteil passt nicht zu den Balkenabmessungen."},
        {"a part the series does not hold", [](SupportSpec& s) { s.type = "BSH 999"; },
         "Das gewählte Stahlformteil passt nicht zu den Balkenabmessungen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupportSpec s = Clean(0, 2, 0);
        c.change(s);
        const CPlausiMessageList messages = Run(s);
        if (!c.text) {
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().m_strText);
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << messages.front().m_strText;
        const CPlausiMessages& m = messages.front();
        EXPECT_EQ(m.m_strText, c.text);
        EXPECT_TRUE(m.m_bError);
        EXPECT_EQ(std::vector<int>({m.m_nPage, m.m_nGrid, m.m_nItem, m.m_nColumn}),
                  std::vector<int>({2, 2, 31, 1}));
    }
}

TEST_F(SupportCheck, EveryRowFiresOnItsFixture) {
    // clang-format off
    const CheckRow rows[] = {
        // kind 0, steel formed part
        {"h1 = 0", 0, 2, 0, [](SupportSpec& s) { s.h1 = 0; }, 29, 1, 2, 0, 6, 1},
        {"b1 = 0", 0, 2, 0, [](SupportSpec& s) { s.b1 = 0; }, 29, 1, 2, 0, 4, 1},
        {"h0 = 0", 0, 2, 0, [](SupportSpec& s) { s.h0 = 0; }, 29, 1, 2, 1, 6, 1},
        {"b0 = 0", 0, 2, 0, [](SupportSpec& s) { s.b0 = 0; }, 29, 1, 2, 1, 4, 1},
        {"main beam without values", 0, 2, 0, [](SupportSpec& s) { s.mat1 = "NH C 22"; }, 28, 1, 2, 0, 14, 1},
        {"beam without values", 0, 2, 0, [](SupportSpec& s) { s.mat0 = "NH C 22"; }, 28, 1, 2, 1, 14, 1},
        {"main beam denser than 460", 0, 2, 0, [](SupportSpec& s) { s.mat1 = "LH D 40"; }, 218, 0, 2, 0, 14, 1},
        {"beam denser than 460", 0, 2, 0, [](SupportSpec& s) { s.mat0 = "LH D 40"; }, 218, 0, 2, 1, 14, 1},
        {"KERTO", 0, 2, 0, [](SupportSpec& s) { s.mat0 = "KERTO S"; }, 173, 0, 2, 1, 14, 1},
        {"share outside 0..1", 0, 2, 3, [](SupportSpec& s) { s.anteilG = 1.2; }, 207, 1, 3, 0, 0, 0},
        {"no load", 0, 2, 0, [](SupportSpec& s) { s.loads[0].az = 0; }, 3, 1, 3, 3, 0, 0},
        // kind 1, compression perpendicular to the grain
        {"h1 = 0", 1, 2, 0, [](SupportSpec& s) { s.h1 = 0; }, 29, 1, 2, 4, 6, 1},
        {"b1 = 0", 1, 2, 0, [](SupportSpec& s) { s.b1 = 0; }, 29, 1, 2, 4, 4, 1},
        {"h0 = 0", 1, 2, 0, [](SupportSpec& s) { s.h0 = 0; }, 29, 1, 2, 5, 6, 1},
        {"no support length", 1, 2, 0, [](SupportSpec& s) { s.typC = 4; s.aufT = 0; }, 29, 1, 2, 4, 3, 1},
        {"b0 = 0", 1, 2, 0, [](SupportSpec& s) { s.b0 = 0; }, 29, 1, 2, 5, 4, 1},
        {"b0 = 0 on its support", 1, 2, 0, [](SupportSpec& s) { s.typC = 4; s.b0 = 0; }, 29, 1, 2, 5, 4, 1},
        {"sill without values", 1, 2, 0, [](SupportSpec& s) { s.mat1 = "NH C 22"; }, 28, 1, 2, 4, 14, 1},
        {"beam without values", 1, 2, 0, [](SupportSpec& s) { s.mat0 = "NH C 22"; }, 28, 1, 2, 5, 14, 1},
        {"no distance", 1, 2, 0, [](SupportSpec& s) { s.eine = 0; s.abst = 0; }, 83, 1, 2, 5, 0, 1},
        {"KERTO", 1, 2, 0, [](SupportSpec& s) { s.mat1 = "KERTO S"; }, 173, 0, 2, 4, 14, 1},
        {"sill higher than 40", 1, 2, 3, [](SupportSpec& s) { s.typC = 4; s.h1 = 42; }, 206, 1, 2, 4, 6, 1},
        {"share outside 0..1", 1, 2, 3, [](SupportSpec& s) { s.anteilG = -0.1; }, 207, 1, 3, 0, 0, 0},
        {"no load", 1, 2, 0, [](SupportSpec& s) { s.loads[0].az = 0; }, 3, 1, 3, 6, 0, 0},
        // kind 2, notched end
        {"h1 = 0", 2, 2, 0, [](SupportSpec& s) { s.h1 = 0; }, 29, 1, 2, 7, 6, 1},
        {"b1 = 0", 2, 2, 0, [](SupportSpec& s) { s.b1 = 0; }, 29, 1, 2, 7, 4, 1},
        {"beam without values", 2, 2, 0, [](SupportSpec& s) { s.mat1 = "NH C 22"; }, 28, 1, 2, 7, 14, 1},
        {"no support length", 2, 2, 0, [](SupportSpec& s) { s.aufT = 0; }, 29, 1, 2, 8, 3, 1},
        {"c = 0", 2, 2, 0, [](SupportSpec& s) { s.c = 0; }, 29, 1, 2, 8, 33, 1},
        {"he = 0", 2, 2, 0, [](SupportSpec& s) { s.he = 0; }, 29, 1, 2, 8, 34, 1},
        {"c below half the support", 2, 2, 0, [](SupportSpec& s) { s.c = 4.9; }, 216, 1, 2, 8, 33, 1},
        {"he not below h", 2, 2, 0, [](SupportSpec& s) { s.he = 25; }, 217, 1, 2, 8, 34, 1},
        {"KERTO", 2, 2, 0, [](SupportSpec& s) { s.mat1 = "KERTO S"; }, 173, 0, 2, 7, 14, 1},
        {"c beyond he", 2, 2, 0, [](SupportSpec& s) { s.c = 19; }, 204, 0, 2, 8, 33, 1},
        {"no rest height", 2, 2, 0, [](SupportSpec& s) { s.he = 23.9995; }, 219, 1, 2, 8, 34, 1},
        {"c > he, French annex", 2, 2, 3, [](SupportSpec& s) { s.c = 19; }, 230, 1, 2, 8, 33, 1},
        {"cut steeper than 24°", 2, 2, 1, [](SupportSpec& s) { s.le = 10; }, 117, 1, 2, 8, 35, 1},
        {"unreinforced in service class 3", 2, 2, 0, [](SupportSpec& s) { s.feuchte = "Nutzungsklasse 3"; }, 222, 1, 2, 9, 18, 1},
        {"plate without thickness", 2, 2, 0, [](SupportSpec& s) { s.brac = 1; s.out = 1; s.lb = 10; }, 29, 1, 2, 9, 20, 1},
        {"plate without length", 2, 2, 0, [](SupportSpec& s) { s.brac = 1; s.out = 1; s.tb = 1; }, 29, 1, 2, 9, 21, 1},
        {"reinforcing bolts too wide for the beam", 2, 2, 0, [](SupportSpec& s) { s.brac = 1; s.screwKind = "Bolzen"; s.screwDiameter = "24"; }, 220, 1, 2, 9, 5, 1},
        {"no reinforcing fasteners", 2, 2, 0, [](SupportSpec& s) { s.brac = 1; s.screwCount = 0; }, 221, 1, 2, 9, 5, 1},
        {"glued-in rods shorter than their minimum", 2, 2, 1, [](SupportSpec& s) { s.brac = 1; s.screwKind = "Eingeklebte Verbindungsmittel"; s.screwDiameter = "16"; }, 174, 1, 2, 9, 2, 1},
        {"he/h below 0.5, code 1", 2, 1, 0, [](SupportSpec& s) { s.he = 11; }, 223, 1, 2, 8, 34, 1},
        {"c above 0.4 h, code 1", 2, 1, 0, [](SupportSpec& s) { s.c = 10; s.h1 = 24; s.he = 20; s.aufT = 2; s.c = 9.7; }, 224, 1, 2, 8, 33, 1},
        {"no load", 2, 2, 0, [](SupportSpec& s) { s.loads[0].az = 0; }, 3, 1, 3, 10, 0, 0},
        // kind 3, tenon: every code
        {"KERTO", 3, 2, 0, [](SupportSpec& s) { s.mat1 = "KERTO S"; }, 173, 0, 2, 11, 2, 1},
        {"h1 = 0", 3, 2, 0, [](SupportSpec& s) { s.h1 = 0; }, 29, 1, 2, 11, 6, 1},
        {"b1 = 0", 3, 2, 0, [](SupportSpec& s) { s.b1 = 0; }, 29, 1, 2, 11, 4, 1},
        {"h0 = 0", 3, 2, 0, [](SupportSpec& s) { s.h0 = 0; }, 29, 1, 2, 12, 6, 1},
        {"b0 = 0", 3, 2, 0, [](SupportSpec& s) { s.b0 = 0; }, 29, 1, 2, 12, 4, 1},
        {"hz = 0", 3, 2, 0, [](SupportSpec& s) { s.zh = 0; }, 29, 1, 2, 13, 6, 1},
        {"bz = 0", 3, 2, 0, [](SupportSpec& s) { s.zb = 0; }, 29, 1, 2, 13, 4, 1},
        {"t = 0", 3, 2, 0, [](SupportSpec& s) { s.zt = 0; }, 29, 1, 2, 13, 13, 1},
        {"main beam without values", 3, 2, 0, [](SupportSpec& s) { s.mat1 = "NH C 22"; }, 28, 1, 2, 11, 14, 1},
        {"beam without values", 3, 2, 0, [](SupportSpec& s) { s.mat0 = "NH C 22"; }, 28, 1, 2, 12, 14, 1},
        {"tenon above the main beam", 3, 2, 0, [](SupportSpec& s) { s.zdh = 20; }, 6, 1, 2, 13, 28, 1},
        {"tenon below the main beam", 3, 2, 0, [](SupportSpec& s) { s.h0 = 40; s.zao = 30; }, 6, 1, 2, 13, 28, 1},
        {"tenon wider than the beam", 3, 2, 0, [](SupportSpec& s) { s.zb = 9; }, 46, 1, 2, 13, 4, 1},
        {"tenon higher than the beam", 3, 2, 0, [](SupportSpec& s) { s.zh = 21; s.zao = 0; }, 47, 1, 2, 13, 6, 1},
        {"no load", 3, 2, 0, [](SupportSpec& s) { s.loads[0].az = 0; }, 3, 1, 3, 14, 0, 0},
        // kind 3, code 1
        {"beam higher than 30", 3, 1, 0, [](SupportSpec& s) { s.h0 = 31; s.b0 = 14; s.zao = 17; }, 65, 1, 2, 12, 6, 1},
        {"tenon length outside 1.5..6", 3, 1, 0, [](SupportSpec& s) { s.zt = 7; }, 64, 1, 2, 13, 13, 1},
        {"h/b outside 1.5..2.5", 3, 1, 0, [](SupportSpec& s) { s.b0 = 14; }, 52, 1, 2, 12, 4, 1},
        {"au > ao", 3, 1, 0, [](SupportSpec& s) { s.zao = 4; }, 66, 1, 2, 13, 27, 1},
        {"au above a third", 3, 1, 0, [](SupportSpec& s) { s.zao = 2; s.zh = 4; }, 187, 1, 2, 13, 27, 1},
        {"tenon lower than a sixth", 3, 1, 0, [](SupportSpec& s) { s.zh = 3; s.zao = 13; }, 56, 1, 2, 13, 6, 1},
        {"tenon too long", 3, 2, 1, [](SupportSpec& s) { s.h0 = 6; s.b0 = 3; s.zb = 3; s.zh = 3; s.zao = 2; s.zt = 5; }, 67, 1, 2, 13, 13, 1},
        // kind 3, code 0
        {"main beam not S10/S13", 3, 0, 0, [](SupportSpec& s) { s.mat1 = "NH S 7"; }, 48, 1, 2, 11, 14, 1},
        {"beam not S10/S13", 3, 0, 0, [](SupportSpec& s) { s.mat0 = "NH S 7"; }, 48, 1, 2, 12, 14, 1},
        {"no upper overhang", 3, 0, 0, [](SupportSpec& s) { s.zao = 0; }, 49, 1, 2, 13, 27, 1},
        {"main beam higher than 30", 3, 0, 0, [](SupportSpec& s) { s.h1 = 31; s.b1 = 16; }, 50, 1, 2, 11, 6, 1},
        {"main beam's au below ao", 3, 0, 0, [](SupportSpec& s) { s.zdh = 8; }, 51, 1, 2, 13, 27, 1},
        {"main beam h/b", 3, 0, 0, [](SupportSpec& s) { s.b1 = 20; }, 52, 1, 2, 11, 4, 1},
        {"main beam's au below a third", 3, 0, 0, [](SupportSpec& s) { s.zdh = 7; }, 53, 1, 2, 13, 27, 1},
        {"mortise above a third", 3, 0, 0, [](SupportSpec& s) { s.h1 = 21; s.b1 = 10; }, 54, 1, 2, 13, 6, 1},
        {"tenon deeper than wide", 3, 0, 0, [](SupportSpec& s) { s.zb = 3.5; }, 57, 1, 2, 13, 13, 1},
        {"tenon deeper than the main beam", 3, 0, 0, [](SupportSpec& s) { s.zt = 5; s.b1 = 4.5; s.h1 = 9; s.zh = 2; s.zao = 1; s.h0 = 6; s.b0 = 8; }, 57, 1, 2, 13, 13, 1},
        {"centred: tenon lower than a sixth", 3, 0, 0, [](SupportSpec& s) { s.zh = 2; s.zao = 8; }, 56, 1, 2, 13, 6, 1},
        {"centred: tenon too high", 3, 0, 0, [](SupportSpec& s) { s.h0 = 20; s.zh = 8; s.zao = 6; }, 60, 1, 2, 13, 6, 1},
        {"centred: beam higher than 24", 3, 0, 0, [](SupportSpec& s) { s.h0 = 26; s.zh = 8; s.zao = 9; s.h1 = 30; s.b1 = 14; }, 50, 1, 2, 12, 6, 1},
        {"centred: tenon shorter than 4", 3, 0, 0, [](SupportSpec& s) { s.h0 = 18; s.zh = 6; s.zao = 6; s.zt = 3.5; }, 59, 0, 2, 13, 13, 1},
        {"centred: tenon longer than 6", 3, 0, 0, [](SupportSpec& s) { s.h0 = 18; s.zh = 6; s.zao = 6; s.zt = 7; s.zb = 16; s.b0 = 16; s.b1 = 16; }, 57, 1, 2, 13, 13, 1},
        {"centred: main beam h/bz", 3, 0, 0, [](SupportSpec& s) { s.h0 = 18; s.zh = 6; s.zao = 6; s.zb = 8; }, 52, 1, 2, 11, 4, 1},
        {"centred: tenon deeper than half its width", 3, 0, 0, [](SupportSpec& s) { s.h0 = 18; s.zh = 6; s.zao = 6; s.zb = 7; s.zt = 4; }, 57, 1, 2, 13, 13, 1},
        {"upper: tenon lower than a sixth", 3, 0, 0, [](SupportSpec& s) { s.zh = 2; s.zao = 9; }, 56, 1, 2, 13, 6, 1},
        {"upper: tenon deeper than half its width", 3, 0, 0, [](SupportSpec& s) { s.zao = 8; s.zb = 7; }, 57, 1, 2, 13, 13, 1},
        {"upper: tenon longer than 6", 3, 0, 0, [](SupportSpec& s) { s.zao = 8; s.zt = 6.5; s.zb = 14; s.b0 = 14; }, 57, 1, 2, 13, 13, 1},
        {"upper: beam higher than 24", 3, 0, 0, [](SupportSpec& s) { s.h0 = 25; s.zao = 12; s.h1 = 30; s.b1 = 14; }, 50, 1, 2, 12, 6, 1},
        {"upper: beam h/bz", 3, 0, 0, [](SupportSpec& s) { s.zao = 8; s.zb = 6.5; s.h0 = 18; }, 52, 1, 2, 12, 4, 1},
        {"lower: beam higher than 30", 3, 0, 0, [](SupportSpec& s) { s.h0 = 33; s.zh = 14; s.zao = 8; s.h1 = 40; }, 50, 1, 2, 12, 6, 1},
        {"lower: centre not at two thirds", 3, 0, 0, [](SupportSpec& s) { s.zao = 3; }, 58, 1, 2, 13, 6, 1},
        {"lower: tenon length off 4..6", 3, 0, 0, [](SupportSpec& s) { s.zt = 3.8; }, 59, 0, 2, 13, 13, 1},
        {"lower: tenon too long for its height", 3, 0, 0, [](SupportSpec& s) { s.zt = 8.2; s.zb = 20; s.b0 = 20; s.b1 = 14; }, 57, 1, 2, 13, 13, 1},
    };
    // clang-format on
    std::ofstream(folders.install() + "/material.dat")
        << EditedMaterials({{"NH C 30", "KERTO S", ""}, {"NH C 22", "", "fmk"}});
    ReopenMaterials();
    for (const CheckRow& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " (kind " + std::to_string(r.art) + ", code " +
                     std::to_string(r.norm) + "/" + std::to_string(r.nad) + ", message " +
                     std::to_string(r.number) + ")");
        SupportSpec s = Clean(r.art, r.norm, r.nad);
        r.change(s);
        const CPlausiMessageList messages = Run(s);
        const std::string text = Text(r.number);
        const bool found = std::any_of(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
            // the message, or the message naming its field
            return (m.m_strText == text || m.m_strText.rfind(text + " (", 0) == 0) && m.m_bError == r.error &&
                   m.m_nPage == r.page && m.m_nGrid == r.grid && m.m_nItem == r.item &&
                   m.m_nColumn == r.column;
        });
        EXPECT_TRUE(found);
        if (!found)
            for (const CPlausiMessages& m : messages)
                ADD_FAILURE() << "  got " << m.m_nGrid << "/" << m.m_nItem << ": " << m.m_strText;
    }
}

// Glued-in rods need max(0.5 d², 10 d) mm on the shorter side of the notch level: d = 10 mm
// needs 10 cm, which h_e = 12 of 24 gives and h_e = 18 (6 cm beyond) does not.
TEST_F(SupportCheck, GluedInRodsNeedTheirLengthOnBothSides) {
    const std::string text = Text(174);
    for (const auto& [he, fires] : {std::pair{12.0, false}, std::pair{18.0, true}, std::pair{14.5, true}}) {
        SupportSpec s = Clean(2, 2, 1);
        s.brac = 1;
        s.screwKind = "Eingeklebte Verbindungsmittel";
        s.screwDiameter = "10";
        s.he = he;
        const CPlausiMessageList messages = Run(s);
        EXPECT_EQ(std::any_of(messages.begin(), messages.end(),
                              [&](const CPlausiMessages& m) { return m.m_strText == text; }),
                  fires)
            << he;
    }
}

// The reinforcing fasteners stand side by side across the notched beam's width: an edge
// distance each side and the spacing between neighbours. Bolts M 12 under the support force
// (across the grain, EN 1995-1-1 Table 8.4 at 90°): a4,t = (2 + 2 sin 90°) d = 4.8 cm,
// a2 = 4 d = 4.8 cm. One bolt needs 2 · 4.8 = 9.6 cm, two 9.6 + 4.8 = 14.4 cm, three 19.2 cm.
TEST_F(SupportCheck, ReinforcingFastenersTakeTheWidthTheirCountNeeds) {
    const std::string text = Text(220);
    struct Row {
        int count;
        double b1;
        bool fires;
    };
    for (const Row& r : {Row{1, 14.3, false}, Row{1, 9.5, true}, Row{2, 14.3, true}, Row{2, 14.5, false},
                         Row{3, 16.0, true}, Row{3, 19.3, false}}) {
        SupportSpec s = Clean(2, 2, 1);
        s.brac = 1;
        s.screwKind = "Bolzen";
        s.screwDiameter = "12";
        s.screwCount = r.count;
        s.b1 = r.b1;
        const CPlausiMessageList messages = Run(s);
        EXPECT_EQ(std::any_of(messages.begin(), messages.end(),
                              [&](const CPlausiMessages& m) { return m.m_strText == text; }),
                  r.fires)
            << r.count << " across " << r.b1 << " cm";
    }
}

// A position of another program is checked without its load cases when they are not asked for.
TEST_F(SupportCheck, ForeignPositionsSkipTheLoadsUnlessAsked) {
    SupportSpec s = Clean(0, 2, 0);
    s.progname = "DOZO";
    s.loads[0].az = 0;
    SupportDocument doc(s);
    ZVDOM_SetInt(doc.input, "calc", 71);
    ZVDOM_SetInt(doc.input, "Version", 1);
    CAnschlussPlausi check;
    CPlausiMessageList messages;
    EXPECT_TRUE(check.Check(doc.input, doc.input, &messages, FALSE));
    EXPECT_TRUE(messages.empty());
    CAnschlussPlausi withLoads;
    EXPECT_FALSE(withLoads.Check(doc.input, doc.input, &messages, TRUE));
    EXPECT_FALSE(messages.empty());
}

struct NamedRange {
    int art;
    std::function<void(SupportSpec&)> change;
    const char* words;  // the field as the kind's page names it
};

// A value outside its range is named with the words of the kind's page (the grid's title and
// the row or column), never by its stored key.
TEST_F(SupportCheck, RangeMessagesNameTheFieldInThePagesWords) {
    // clang-format off
    const NamedRange rows[] = {
        {0, [](SupportSpec& s) { s.b1 = 5000; }, "Hauptträger, Breite"},
        {0, [](SupportSpec& s) { s.h0 = 5000; }, "Nebenträger, Höhe"},
        {0, [](SupportSpec& s) { s.zdh = -5; }, "Nebenträger, Versatz oben"},
        {1, [](SupportSpec& s) { s.b1 = 5000; }, "Schwelle, Breite"},
        {1, [](SupportSpec& s) { s.b0 = 5000; }, "Balken, Breite"},
        {1, [](SupportSpec& s) { s.sAbst = -5; }, "Balken, Abstand Schwelle-Last"},
        {2, [](SupportSpec& s) { s.c = 5000; }, "Ausklinkung, c"},
        {2, [](SupportSpec& s) { s.aufT = 5000; }, "Ausklinkung, Auflagertiefe"},
        {3, [](SupportSpec& s) { s.zb = 5000; }, "Zapfen, Breite"},
        {3, [](SupportSpec& s) { s.zao = 5000; }, "Zapfen, ho"},
        {0, [](SupportSpec& s) { s.loads[0].az = 2e6; }, "Lastfall 1, Nebentr., Az"},
        {3, [](SupportSpec& s) { s.loads[0].nb = -2e6; }, "Lastfall 1, Hauptträger, N"},
    };
    // clang-format on
    for (const NamedRange& r : rows) {
        SCOPED_TRACE(std::string(r.words) + " (kind " + std::to_string(r.art) + ")");
        SupportSpec s = Clean(r.art, 1, 0);
        r.change(s);
        const CPlausiMessageList messages = Run(s);
        const std::string named = std::string("Der Wert ") + r.words + " = ";
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
            return m.m_bError && m.m_strText.find(named) != std::string::npos;
        }));
        for (const CPlausiMessages& m : messages)
            for (const char* key : {"balken_", "Zapfen_", "Ausklinkung/", "anschluss/", "lasten_"})
                EXPECT_EQ(m.m_strText.find(key), std::string::npos) << m.m_strText;
    }
}

// A beam's catalogue index that is no integer of its kind is refused by the range check naming
// it, in each kind: never taken for 0 or for the number it begins with.
TEST_F(SupportCheck, ABeamsIndexThatIsNoIntegerIsRefusedByName) {
    for (const int art : {0, 1, 2, 3})
        for (const char* beam : {"balken_0", "balken_1"})
            for (const char* text : {"abc", "", "nan", "0x10", "1e308", "1.9"}) {
                SCOPED_TRACE(std::string(beam) + "/Index = \"" + text + "\" (kind " + std::to_string(art) +
                             ")");
                SupportDocument doc(Clean(art, 2, 0));
                const ZVHANDLE member = ZVDOM_FindFirstChild(doc.input, beam);
                // the notched support has no secondary beam of its own
                if (member == 0) continue;
                ZVDOM_SetString(member, "Index", text);
                CPlausiMessageList messages;
                CAnschlussPlausi check;
                check.Check(doc.input, doc.input, &messages, TRUE);
                // "… = „1.9“ ist keine ganze Zahl", or "… = 1e308 liegt außerhalb des zulässigen Bereichs …"
                const std::string named = std::string("Der Wert ") + beam + "/Index = ";
                EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
                    return m.m_bError && m.m_strText.find(named) != std::string::npos;
                }));
            }
}
