// Each check of the composite cross-section's input fires on a small change of a sample.
#include <algorithm>
#include <functional>
#include <string>

#include "framework/ui/plau_ctrl_v2.h"
#include "tests/modules/tramvel/composite/composite_fixture.h"

namespace {

using CompositeChecks = CompositeFixture;

// How often the text of the design base's message stands in the list, and with which type.
int Count(const CPlauCtrlV2& list, const std::string& text, int type) {
    int n = 0;
    for (int i = 0; i < list.GetMessageCount(); ++i) {
        const CPlauCtrlV2::CMessage m = list.GetMessage(i);
        // a message may name its field after the table's text
        if (m.strText.starts_with(text) && m.nType == type) ++n;
    }
    return n;
}

constexpr int kError = 0x2000, kWarning = 0x3000;

TEST_F(CompositeChecks, TheSamplesPass) {
    for (const char* sample : {"composite_q1.zvx", "composite_q2.zvx"}) {
        SCOPED_TRACE(sample);
        Open(sample);
        Read();
        CPlauCtrlV2 list;
        EXPECT_TRUE(h1.CheckPlausibility(&list, 0));
        EXPECT_EQ(list.GetMessageCount(), 0);
    }
}

TEST_F(CompositeChecks, EachCheckFires) {
    struct Case {
        const char* what;
        const char* sample;
        std::function<void(CH1&)> change;  // on the object after reading
        int message, type, count;
    };
    const Case cases[] = {
        {"no material values", "composite_q1.zvx", [](CH1& h) { h.m_Teil2.Mat = "unbekannt"; }, 28, kError,
         1},
        {"no flange width", "composite_q1.zvx", [](CH1& h) { h.m_Teil1.b = 0.0; }, 29, kError, 1},
        {"no web height", "composite_q1.zvx", [](CH1& h) { h.m_Teil2.h = 0.0; }, 29, kError, 1},
        // Q1 keeps l as lz: a zero span gives both messages
        {"no span", "composite_q1.zvx",
         [](CH1& h) {
             h.m_l = 0.0;
             h.m_lz = 0.0;
         },
         29, kError, 2},
        {"no spacing", "composite_q1.zvx", [](CH1& h) { h.m_Verbind.aup = 0.0; }, 29, kError, 1},
        {"section 3 of type 4 without size", "composite_q1.zvx",
         [](CH1& h) {
             h.m_Typ = 4;
             h.m_Teil3.b = 0.0;
         },
         29, kError, 1},
        {"box 2 with flanges too high", "composite_q1.zvx",
         [](CH1& h) {
             h.m_Typ = 5;
             h.m_Teil1.h = 10.0;
             h.m_Teil2.h = 20.0;
         },
         199, kError, 1},
        {"box 1 with webs too wide", "composite_q2.zvx", [](CH1& h) { h.m_Teil2.b = 10.0; }, 198, kError, 1},
        {"Π-section with webs too wide", "composite_q1.zvx",
         [](CH1& h) {
             h.m_Typ = 7;
             h.m_Teil2.b = 6.0;
         },
         198, kError, 1},
        // nails 4.2 mm in timber above 420 kg/m³ at (7 + 8) d = 6.3 cm at least (Table 8.2)
        {"hardwood", "composite_q1.zvx",
         [](CH1& h) {
             h.m_Teil2.Mat = "LH D 24";
             h.m_Verbind.aup = 6.3;
         },
         42, kWarning, 1},
        // connectors of special design in hardwood under SIA 265: barred (and the warning)
        {"connectors in hardwood", "composite_q1.zvx",
         [](CH1& h) {
             h.SetCode(3, 0);
             h.m_Teil2.Mat = "LH D 24";
             h.m_Verbind.SetCode(3, 0);
             h.m_Verbind.FillKindList(120);
             const auto& kinds = h.m_Verbind.m_Kinds;
             h.m_Verbind.m_nKind =
                 static_cast<int>(std::find(kinds.begin(), kinds.end(), "Dübel bes. Bauart") - kinds.begin());
             h.m_Verbind.FillTypeList(false);
         },
         40, kError, 1},
        {"flange too thin for the nails, once per loaded entry", "composite_q1.zvx",
         [](CH1& h) { h.m_Teil1.h = 1.0; }, 81, kError, 2},
        {"no loads", "composite_q1.zvx",
         [](CH1& h) {
             for (CH1Load& l : h.m_Lasten) l.Qz = l.My = 0.0;
         },
         3, kError, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.sample);
        Read();
        c.change(h1);
        CPlauCtrlV2 list;
        const BOOL passed = h1.CheckPlausibility(&list, 0);
        EXPECT_EQ(Count(list, h1.GetMessage(c.message), c.type), c.count);
        EXPECT_EQ(passed, c.type == kWarning ? TRUE : FALSE);
    }
}

// The nails' spacing along the beam against the minimum a1 of EN 1995-1-1 Table 8.2 for the
// shear flow along the grain, not predrilled in C24 (ρk 350 ≤ 420): (5 + 5 cos 0°) d = 10 d,
// Q1 4.2 mm 4.2 cm, Q2 3.4 mm 3.4 cm; refused 1 mm below at the spacing's row, nothing at it.
TEST_F(CompositeChecks, ASpacingBelowTheNailsMinimumIsRefused) {
    const struct {
        const char* sample;
        double aup;
        bool refused;
    } cases[] = {{"composite_q1.zvx", 2.0, true},  {"composite_q1.zvx", 4.1, true},
                 {"composite_q1.zvx", 4.2, false}, {"composite_q2.zvx", 2.0, true},
                 {"composite_q2.zvx", 3.3, true},  {"composite_q2.zvx", 3.4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " a1 " + std::to_string(c.aup));
        Open(c.sample);
        Read();
        h1.m_Verbind.aup = c.aup;
        CPlauCtrlV2 list;
        const BOOL passed = h1.CheckPlausibility(&list, 0);
        EXPECT_EQ(Count(list, h1.GetMessage(171), kError), c.refused ? 1 : 0);
        EXPECT_EQ(passed, c.refused ? FALSE : TRUE);
        if (c.refused) {
            ASSERT_EQ(list.GetMessageCount(), 1);
            EXPECT_EQ(list.GetMessage(0).nRow, CH1::kRowAbstand);
            EXPECT_EQ(list.GetMessage(0).nGridNumber, 1);
        }
    }
}

// A missing size names its field: the partial section and the row of its grid.
TEST_F(CompositeChecks, AMissingSizeNamesItsField) {
    struct Case {
        const char* sample;
        std::function<void(CH1&)> change;
        const char* text;
    };
    const Case cases[] = {
        {"composite_q1.zvx", [](CH1& h) { h.m_Teil1.b = 0.0; },
         "Es wurden nicht alle Abmessungen eingegeben! (Teilquerschnitt 1, Breite)"},
        {"composite_q1.zvx", [](CH1& h) { h.m_Teil2.h = 0.0; },
         "Es wurden nicht alle Abmessungen eingegeben! (Teilquerschnitt 2, Höhe)"},
        {"composite_q2.zvx", [](CH1& h) { h.m_l = 0.0; },
         "Es wurden nicht alle Abmessungen eingegeben! (Teilquerschnitt 1, maßg. Stützweite)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(c.sample);
        Read();
        c.change(h1);
        CPlauCtrlV2 list;
        EXPECT_FALSE(h1.CheckPlausibility(&list, 0));
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetMessageCount(); ++i) texts.push_back(list.GetMessage(i).strText);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end())
            << ::testing::PrintToString(texts);
    }
}

// A stored nail the flanges no longer take is not replaced by the first one offered (the
// document would name another nail than the file): the check refuses it by its name. The Q1
// sample's flanges of 6 cm take 3.4 x 90; at 7 cm the sizes offered begin with 4.2 x 120.
TEST_F(CompositeChecks, AStoredNailThatNoLongerFitsIsRefusedByName) {
    const std::string says = "Der gespeicherte Durchmesser der Verbindungsmittel \"3.4 x 90\"";
    const struct {
        const char* durchm;
        double flange;       // both flanges' h [cm]
        const char* chosen;  // the size the object holds; empty: none
        bool refused;
    } rows[] = {
        {"3.4 x 90", 6, "3.4 x 90", false},
        {"3.4 x 90", 7, "", true},
        {"4.2 x 120", 7, "4.2 x 120", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.durchm) + " at " + std::to_string(r.flange));
        Open("composite_q1.zvx");
        ZVDOM_SetString(Joint(), "Durchm", r.durchm);
        for (const char* part : {"Q1", "Q3"})
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, part), "h", r.flange);
        Read();
        EXPECT_EQ(h1.m_Verbind.DiameterText(), r.chosen);
        CPlauCtrlV2 list;
        const BOOL passed = h1.CheckPlausibility(&list, 0);
        int named = 0;
        for (int i = 0; i < list.GetMessageCount(); ++i)
            named += list.GetMessage(i).strText.rfind(says, 0) == 0 && list.GetMessage(i).nType == kError;
        EXPECT_EQ(named, r.refused ? 1 : 0);
        EXPECT_EQ(passed, r.refused ? FALSE : TRUE);
    }
}

TEST_F(CompositeChecks, LoadsCountByTheModule) {
    // Q_y alone loads a Q2 position, not a Q1 one
    Open("composite_q1.zvx");
    Read();
    h1.m_Lasten.resize(2);
    h1.m_Lasten[1].N = h1.m_Lasten[1].Qz = h1.m_Lasten[1].My = 0.0;
    h1.m_Lasten[1].Qy = 5.0;
    CPlauCtrlV2 list;
    h1.CheckPlausibility(&list, 0);
    EXPECT_EQ(Count(list, h1.GetMessage(3), kError), 1);
    // and every output option off: no load check at all
    h1.bNumAuslastungen = h1.bNumVerbindungsmittel = h1.bNumSchnittgroessen = 0;
    h1.bGrafAuslastungen = h1.bGrafSpannungsverlauf = 0;
    h1.CheckPlausibility(&list, 0);
    EXPECT_EQ(Count(list, h1.GetMessage(3), kError), 0);
    Open("composite_q2.zvx");
    Read();
    h1.m_Lasten.resize(2);
    h1.m_Lasten[1].N = h1.m_Lasten[1].Qz = h1.m_Lasten[1].My = h1.m_Lasten[1].Mz = 0.0;
    h1.m_Lasten[1].Qy = 5.0;
    h1.CheckPlausibility(&list, 0);
    EXPECT_EQ(Count(list, h1.GetMessage(3), kError), 0);
}

}  // namespace
