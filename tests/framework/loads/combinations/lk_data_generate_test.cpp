#include <filesystem>

#include "platform/richedit/rtf_reader.h"
#include "tests/framework/loads/combinations/lk_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using LKGenerate = LKDataTest;

struct OfferedCase {
    const char* name;
    int modus;
    bool alternativ, typ5;
    std::vector<int> groups;  // the generator's groups offered, in order
};
const OfferedCase kOffered[] = {
    {"the defaults", 3, false, false, {0, 1, 3, 4}},
    {"alternative load cases", 3, true, false, {0, 1, 2, 3, 4}},
    {"seismic offered", 2, false, true, {0, 1, 3, 4, 5}},
    {"mode 1 leaves out types 2, 3 and 4", 1, true, true, {0, 1, 5}},
};

TEST_F(LKGenerate, TheOfferedLoadGroups) {
    for (const OfferedCase& c : kOffered) {
        SCOPED_TRACE(c.name);
        CLKData data;
        data.SetNorm(3);
        data.m_iModus = c.modus;
        data.m_bMitAlternativLasten = c.alternativ;
        data.m_bMitGruppenTyp5 = c.typ5;
        data.m_bMitGruppenTyp6 = true;  // the generator has no type 6
        std::vector<std::string> names;
        data.GetLastGruppen(names);
        ASSERT_EQ(names.size(), c.groups.size());
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            EXPECT_EQ(data.GetLastGruppeIndex(static_cast<int>(i)), c.groups[i]);
            EXPECT_EQ(data.GetListIndexOfGruppe(c.groups[i]), static_cast<int>(i));
            EXPECT_EQ(names[i], TARVIK_GetLastGruppe(data.m_hSession, c.groups[i]));
        }
        EXPECT_EQ(data.GetLastGruppeIndex(static_cast<int>(c.groups.size())), -1);
        EXPECT_EQ(data.GetLastGruppeIndex(-1), -1);
        EXPECT_EQ(data.GetListIndexOfGruppe(-1), -1);
        EXPECT_EQ(data.GetListIndexOfGruppe(9), -1);
    }
}

TEST_F(LKGenerate, CategoriesClassesAndTexts) {
    CLKData data;
    data.SetNorm(3);
    std::vector<std::string> list;
    data.GetLastKategorien("Veränderliche Einwirkung", list);
    EXPECT_EQ(list.size(), 17u);
    EXPECT_EQ(list[11], "Windlasten");
    data.GetKLEDList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"ständig", "lang", "mittel", "kurz", "sehr kurz"}));

    data.m_aEinw = {Einw(1, 0), Einw(2, 1, 11), Einw(3, 1, 0), Einw(4, 7)};
    data.GetEinwTexts(list);
    EXPECT_EQ(list,
              (std::vector<std::string>{"1: Ständige Einwirkung", "2: Veränderliche Einwirkung, Windlasten",
                                        "3: Veränderliche Einwirkung", "4: "}));
    data.m_iModus = 1;  // no category names in mode 1
    data.GetEinwTexts(list);
    EXPECT_EQ(list[1], "2: Veränderliche Einwirkung");
}

struct KledCase {
    int norm, group, category, kled;
    bool nichtAufteilen;
};
const KledCase kKled[] = {
    {3, 1, 8, 3, true},  {3, 1, 9, 2, false}, {3, 1, 11, 3, false}, {3, 0, 8, 0, true},
    {3, 3, 0, 4, false}, {3, 4, 0, 0, false}, {0, 1, 2, 1, false},  {0, 1, 6, 3, true},
    {0, 2, 7, 3, false}, {0, 1, 0, 2, false}, {2, 1, 6, 3, true},   {4, 1, 6, 3, true},
    {5, 1, 6, 3, false}, {1, 1, 6, 0, false}, {1, 3, 0, 0, false},  {3, 1, 18, 0, false},
};

TEST_F(LKGenerate, DefaultLoadDurationClassAndSplittingByStandard) {
    for (const KledCase& c : kKled) {
        SCOPED_TRACE(std::to_string(c.norm) + " " + std::to_string(c.group) + " " +
                     std::to_string(c.category));
        CLKData data;
        data.SetNorm(c.norm);
        std::vector<std::string> categories;
        data.GetLastKategorien("Veränderliche Einwirkung", categories);  // the bound follows this group
        EXPECT_EQ(data.GetDefaultKLED(c.group, c.category), c.kled);
        EXPECT_EQ(data.IsNichtAufteilenDefault(c.category) != 0, c.nichtAufteilen);
    }
}

// Mode 3 as the wall modules use it: permanent, imposed (category A), wind; switches 0, 1,
// 3 and 6; "EC". Each rule is the hand calculation of its combination.
TEST_F(LKGenerate, ModeThreePassesTheLoadCasesAsTheyAre) {
    CLKData data;
    data.SetNorm(3);
    data.m_bEinwAusLastfaellen = false;
    data.m_bMitAlternativLasten = true;
    data.m_bNachweis = {true,  true,  false, true,  false, false, true,  false,
                        false, false, false, false, false, false, false, false};
    LoadCases(data, {{1, 1}, {2, 2}, {3, 3}});
    data.m_aEinw = {Einw(1, 0), Einw(2, 1, 0, 2), Einw(3, 1, 11, 3)};
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Ed", "1.35*(1)"},
        {"Ed", "1.00*(1)"},
        {"Ed", "1.35*(1)+1.50*(2)"},
        {"Ed", "1.00*(1)+1.50*(2)"},
        {"Ed", "1.35*(1)+1.50*(2)+0.90*(3)"},  // 1.5 × ψ0 0.6
        {"Ed", "1.00*(1)+1.50*(2)+0.90*(3)"},
        {"Ed", "1.35*(1)+1.50*(3)"},
        {"Ed", "1.00*(1)+1.50*(3)"},
        {"Ed", "1.35*(1)+1.05*(2)+1.50*(3)"},  // 1.5 × ψ0 0.7
        {"Ed", "1.00*(1)+1.05*(2)+1.50*(3)"},
        {"Ed,rare", "1.00*(1)"},
        {"Ed,rare", "1.00*(1)+1.00*(2)"},
        {"Ed,rare", "1.00*(1)+1.00*(2)+0.60*(3)"},
        {"Ed,rare", "1.00*(1)+1.00*(3)"},
        {"Ed,rare", "1.00*(1)+0.70*(2)+1.00*(3)"},
        {"Ed,perm", "1.00*(1)"},
        {"Ed,perm", "1.00*(1)+0.30*(2)"},  // ψ2 0.3; wind ψ2 = 0
    };
    EXPECT_EQ(Results(data), expected);
    for (const CLKData::LK_ResultType& r : data.m_aResults) {
        EXPECT_EQ(r.regel, r.regelUser);
        EXPECT_TRUE(r.factors.empty());
    }
    EXPECT_EQ(data.m_aEinw[1].lastfallMax, 0);
    EXPECT_EQ(data.m_aEinw[2].indexGruppeHHHH, 1);  // refreshed from the list index
}

TEST_F(LKGenerate, FactorsAreFetchedOnlyWhenAskedFor) {
    CLKData data;
    data.SetNorm(3);
    data.m_bMitFaktoren = true;
    data.m_bNachweis.fill(false);
    data.m_bNachweis[0] = true;
    LoadCases(data, {{1, 1}, {3, 2}});
    data.m_aEinw = {Einw(1, 0), Einw(2, 1)};
    data.m_bNachweisMitGammaInf = false;
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    ASSERT_EQ(data.m_aResults.size(), 2u);
    EXPECT_EQ(data.m_aResults[1].regel, "1.35*(1)+1.50*(3)");
    EXPECT_EQ(data.m_aResults[1].factors, (std::vector<double>{1.0, 1.35, 0.0, 1.5}));
}

// Mode 1 with the three default actions, one load case each: five generated load cases.
TEST_F(LKGenerate, ModeOneGeneratesMaximumAndMinimumLoadCases) {
    CLKData data;
    data.SetNorm(0);
    data.m_iModus = 1;
    data.m_bNachweis.fill(false);
    data.m_bNachweis[0] = true;
    data.m_bNachweisMitGammaInf = false;
    LoadCases(data, {{1, 1}, {2, 2}, {3, 3}});
    ASSERT_TRUE(data.CreateDefaultEinw());
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    std::vector<std::pair<int, int>> generated;
    for (const CLKData::LK_EinwType& e : data.m_aEinw) generated.emplace_back(e.lastfallMax, e.lastfallMin);
    EXPECT_EQ(generated, (std::vector<std::pair<int, int>>{{1, 0}, {2, 3}, {4, 5}}));
    // Group 2 alternates max and min: every combination holds one of each action's pair.
    // Snow (category 6, ψ0 0.5) accompanies imposed loads with 0.75; imposed loads (ψ0 0.7)
    // accompany snow with 1.05.
    ASSERT_EQ(data.m_aResults.size(), 8u);
    EXPECT_EQ(data.m_aResults[0].regel, "1.35*(1)+1.50*(2)+0.75*(4)");
    EXPECT_EQ(data.m_aResults[0].regelUser, "1.35*(1 )+1.50*(max 2 )+0.75*(max 3 )");
    EXPECT_EQ(data.m_aResults[3].regelUser, "1.35*(1 )+1.50*(min 2 )+0.75*(min 3 )");
    EXPECT_EQ(data.m_aResults[7].regelUser, "1.35*(1 )+1.05*(min 2 )+1.50*(min 3 )");
}

// Mode 2 offers the accidental group too: its action alternates its own maximum and
// minimum load case, one per combination. "EC_NAD", accidental check only:
//   Ed,A = G + Ad + ψ1 · Q1 with ψ1 = 0.5 (category A/B), Q1 its max or min pattern.
TEST_F(LKGenerate, ModeTwoNamesTheActionsOwnLoadCasesInTheRules) {
    CLKData data;
    data.SetNorm(4);
    data.m_iModus = 2;
    data.m_bEinwAusLastfaellen = false;
    data.m_bNachweis.fill(false);
    data.m_bNachweis[1] = true;
    LoadCases(data, {{1, 1}, {2, 2}, {3, 3}});
    data.m_aEinw = {Einw(1, 0), Einw(2, 1), Einw(3, 2)};  // list index 2: accidental
    data.SyncEinwWithLastfaelle();
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    EXPECT_EQ(data.m_aEinw[2].indexGruppeHHHH, 3);
    EXPECT_EQ(data.m_aEinw[2].lastfallMax, 4);
    EXPECT_EQ(data.m_aEinw[2].lastfallMin, 5);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Ed,A", "1.00*(1 )+0.50*(max 2 )+1.00*(max 3 )"},
        {"Ed,A", "1.00*(1 )+0.50*(min 2 )+1.00*(max 3 )"},
        {"Ed,A", "1.00*(1 )+0.50*(max 2 )+1.00*(min 3 )"},
        {"Ed,A", "1.00*(1 )+0.50*(min 2 )+1.00*(min 3 )"},
    };
    EXPECT_EQ(Results(data), expected);
    EXPECT_EQ(data.m_aResults[1].regel, "1.00*(1)+0.50*(3)+1.00*(4)");
}

TEST_F(LKGenerate, RefusedGenerationsLeaveTheCombinations) {
    struct Case {
        const char* name;
        bool gesperrt;
        std::vector<std::pair<int, int>> loadCases;
        std::vector<CLKData::LK_EinwType> actions;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"locked", true, {{1, 1}}, {Einw(1, 0)}, {}},
        {"no load case", false, {}, {Einw(1, 0)}, {}},
        {"no action", false, {{1, 1}}, {}, {"Es ist keine Einwirkung definiert worden"}},
        {"a doubled action",
         false,
         {{1, 1}},
         {Einw(1, 0), Einw(1, 1)},
         {"Einwirkung 1 ist mehrfach definiert worden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = ui.Boxes().size();
        CLKData data;
        data.SetNorm(3);
        data.m_bEinwAusLastfaellen = false;
        data.m_bGesperrt = c.gesperrt;
        LoadCases(data, c.loadCases);
        data.m_aEinw = c.actions;
        data.m_aResults = {{"alt", "1*(1)", "1*(1)", "", {}}};
        EXPECT_FALSE(data.GenerateKombis(TRUE));
        ASSERT_EQ(data.m_aResults.size(), 1u);
        EXPECT_EQ(data.m_aResults[0].art, "alt");
        const std::vector<std::string> all = Messages();
        const std::vector<std::string> shown(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(shown, c.messages);
    }
}

// The rules protocol lists a form line for every switched-on check, which shows the
// switches the data passed.
std::string RulesProtocol(CLKData& data, TempDir& dir) {
    const std::string file = dir / "regeln.rtf";
    TARVIK_Protokoll(data.m_hSession, 0, 1, file.c_str());
    return ReadRtf(TempDir::Read(file)).PlainText();
}

TEST_F(LKGenerate, TheAccidentalCheckNeedsAnAccidentalActionOrSwitchTwo) {
    TempDir dir;
    struct Case {
        bool switch1, switch2, accidentalAction;
        bool expected;
    };
    const Case cases[] = {
        {true, false, false, false},
        {true, false, true, true},
        {false, true, false, true},
        {false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.switch1) + std::to_string(c.switch2) +
                     std::to_string(c.accidentalAction));
        CLKData data;
        data.SetNorm(4);
        data.m_bEinwAusLastfaellen = false;
        data.m_bNachweis.fill(false);
        data.m_bNachweis[0] = true;
        data.m_bNachweis[1] = c.switch1;
        data.m_bNachweis[2] = c.switch2;
        LoadCases(data, {{1, 1}});
        data.m_aEinw = {Einw(1, 0)};
        if (c.accidentalAction) data.m_aEinw.push_back(Einw(2, 2));  // list index 2: the accidental group
        ASSERT_TRUE(data.GenerateKombis(TRUE));
        const std::string text = RulesProtocol(data, dir);
        EXPECT_NE(text.find("Ed:\t"), std::string::npos);
        EXPECT_EQ(text.find("Ed,A:\t") != std::string::npos, c.expected);
    }
}

struct SwitchCase {
    int norm;
    int dataSwitch;
    const char* kind;  // the kind the switch makes the generator form, "" for none
};
const SwitchCase kSwitches[] = {
    {1, 14, "Ed,fi,psi1"}, {1, 15, "Ed,AE"},      {2, 5, ""},
    {2, 6, "Ed,perm"},     {2, 13, "Ed,GEO-3"},   {3, 13, ""},
    {3, 12, "Ed,GEO,LF3"}, {3, 14, "Ed,fi,psi2"}, {0, 13, "Ed,GEO-3"},
    {5, 5, "Ed,nonfrequ"}, {4, 15, "Ed,AE"},
};

TEST_F(LKGenerate, DataSwitchesDriveTheGeneratorsChecksPerStandard) {
    TempDir dir;
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(std::to_string(c.norm) + " switch " + std::to_string(c.dataSwitch));
        CLKData data;
        data.SetNorm(c.norm);
        data.m_bEinwAusLastfaellen = false;
        data.m_bNachweis.fill(false);
        data.m_bNachweis[static_cast<std::size_t>(c.dataSwitch)] = true;
        LoadCases(data, {{1, 1}});
        data.m_aEinw = {Einw(1, 0)};
        ASSERT_TRUE(data.GenerateKombis(TRUE));
        const std::string text = RulesProtocol(data, dir);
        if (*c.kind)
            EXPECT_NE(text.find(std::string(c.kind) + ":\t"), std::string::npos) << text;
        else
            EXPECT_EQ(text.find(":\t"), std::string::npos) << text;
    }
}

TEST_F(LKGenerate, TheStandardsVariablesArePassed) {
    CLKData data;
    data.SetNorm(2);
    data.m_bEinwAusLastfaellen = false;
    data.m_dSchneeHoehe = 0.5;
    LoadCases(data, {{1, 1}});
    data.m_aEinw = {Einw(1, 0)};
    data.m_aVarName = {"eigene"};
    data.m_aVarValue = {4.0};
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    TempDir dir;
    const std::string file = dir / "faktoren.rtf";
    TARVIK_Protokoll(data.m_hSession, 1, 0, file.c_str());
    const std::string text = ReadRtf(TempDir::Read(file)).PlainText();
    EXPECT_NE(text.find("h = 1\n"), std::string::npos);  // max(0.5, 1.0)
    EXPECT_NE(text.find("eigene = 4"), std::string::npos);
    EXPECT_EQ(text.find("psi2_kran"), std::string::npos);

    data.m_dSchneeHoehe = 1200.0;
    data.GenerateKombis(TRUE);
    double psi[3];
    TARVIK_GetPsi(data.m_hSession, 1, 6, psi);
    EXPECT_DOUBLE_EQ(psi[1], 0.5);  // snow above 1000 m
}

TEST_F(LKGenerate, ActionsOfAGroupNoLongerOfferedAreSkippedWithAMessage) {
    CLKData data;
    data.SetNorm(3);
    data.m_bEinwAusLastfaellen = false;
    data.m_bNachweis.fill(false);
    data.m_bNachweis[0] = true;
    data.m_bNachweisMitGammaInf = false;
    LoadCases(data, {{1, 1}, {2, 2}, {3, 3}});
    CLKData::LK_EinwType orphan = Einw(3, 6);  // list index 6: beyond the four offered groups
    orphan.indexGruppeHHHH = 1;
    data.m_aEinw = {Einw(1, 0), Einw(2, 1), orphan};
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Die Lastgruppe der Einwirkung 3 ist nicht verfügbar; die "
                                        "Einwirkung wird nicht berücksichtigt"}));
    EXPECT_EQ(Results(data), (std::vector<std::pair<std::string, std::string>>{{"Ed", "1.35*(1)"},
                                                                               {"Ed", "1.35*(1)+1.50*(2)"}}));
    EXPECT_EQ(data.m_aEinw[2].indexGruppeHHHH, 1);  // left as it was
}

TEST_F(LKGenerate, MoreGeneratedLoadCasesThanTheListHoldsAreSkippedWithAMessage) {
    CLKData data;
    data.SetNorm(3);
    data.m_iModus = 2;
    data.m_bEinwAusLastfaellen = false;
    data.m_bNachweis.fill(false);
    data.m_bNachweis[3] = true;
    data.m_aEinw.push_back(Einw(1, 0));
    for (int n = 2; n <= 130; ++n) data.m_aEinw.push_back(Einw(n, 1));  // 1 + 129 × 2 = 259 load cases
    LoadCases(data, {{1, 1}});
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Es können höchstens 256 Lastfälle erzeugt werden; Einwirkung 129 und weitere werden nicht "
              "berücksichtigt");
    EXPECT_EQ(data.m_aEinw[127].lastfallMax, 254);  // action 128: load cases 254 and 255
    EXPECT_EQ(data.m_aEinw[127].lastfallMin, 255);
    EXPECT_EQ(data.m_aEinw[128].lastfallMax, 0);
    EXPECT_EQ(data.m_aEinw[129].lastfallMax, 0);
    EXPECT_FALSE(data.m_aResults.empty());
    for (const CLKData::LK_ResultType& r : data.m_aResults)
        EXPECT_EQ(r.regel.find("(256)"), std::string::npos);
}

TEST_F(LKGenerate, CategoriesOutsideTheListAreClampedInModeThreeAndReportedInTheOthers) {
    CLKData data;
    data.SetNorm(3);
    data.m_bEinwAusLastfaellen = false;
    LoadCases(data, {{1, 1}, {2, 2}});
    data.m_aEinw = {Einw(1, 0), Einw(2, 1, 40)};
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    EXPECT_EQ(data.m_aEinw[1].indexKategorie, 0);  // stored
    EXPECT_TRUE(Messages().empty());

    data.m_iModus = 2;
    data.m_aEinw[1].indexKategorie = -4;
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Die Lastkategorie der Einwirkung 2 ist unzulässig; "
                                                    "Kategorie 0 wird verwendet"}));
    EXPECT_EQ(data.m_aEinw[1].indexKategorie, -4);
}

TEST_F(LKGenerate, TheFactorTableOfTheEurocodeWithGammaGSupOfOnePointFive) {
    CLKData data;
    data.SetNorm(3);
    data.m_dGInfFactor = 1.111111111111111;
    data.UpdateFactorTable();
    const CLKData::LK_SicherheitsbeiwerteType& f = data.m_Beiwerte;
    ASSERT_EQ(f.m_aKombinationsbeiwerte.size(), 17u);
    EXPECT_EQ(f.m_aKombinationsbeiwerte[13].name, "Kranlasten");
    EXPECT_DOUBLE_EQ(f.m_aKombinationsbeiwerte[13].psi2, 0.77);
    EXPECT_DOUBLE_EQ(f.m_aKombinationsbeiwerte[11].psi0, 0.6);
    const double expected[25] = {
        1.00, 1.50,        // gamma_g_guenstig / unguenstig: 1.35 × 1.5/1.35
        0.00, 1.50,        // gamma_q
        1.10, 0.90,        // gamma_g_sup / inf: EQU, EN 1990 Table A1.2(A)
        1.00,              // gamma_a
        0.90, 0.90, 0.95,  // gamma_g_stb1..3
        1.10, 1.05, 1.00,  // gamma_g_dst1..3
        1.50, 1.25, 1.00,  // gamma_q_dst1..3
        1.35, 1.20, 1.10,  // gamma_g_1..3
        1.50, 1.30, 1.10,  // gamma_q_1..3
        1.2,  1.1,  1.0,   // gamma_e0g_1..3
    };
    const double actual[25] = {
        f.gamma_g_guenstig, f.gamma_g_unguenstig, f.gamma_q_guenstig, f.gamma_q_unguenstig,
        f.gamma_g_sup,      f.gamma_g_inf,        f.gamma_a,          f.gamma_g_stb1,
        f.gamma_g_stb2,     f.gamma_g_stb3,       f.gamma_g_dst1,     f.gamma_g_dst2,
        f.gamma_g_dst3,     f.gamma_q_dst1,       f.gamma_q_dst2,     f.gamma_q_dst3,
        f.gamma_g_1,        f.gamma_g_2,          f.gamma_g_3,        f.gamma_q_1,
        f.gamma_q_2,        f.gamma_q_3,          f.gamma_e0g_1,      f.gamma_e0g_2,
        f.gamma_e0g_3};
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

class LKProtocols : public LKDataTest {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        doc = ZVDOM_CreateDoc("root");
        data.SetNorm(3);
        data.m_bEinwAusLastfaellen = false;
        LoadCases(data, {{1, 1}, {2, 2}});
        data.m_aEinw = {Einw(1, 0), Einw(2, 1)};
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        std::filesystem::current_path(previous);
    }
    std::string Stored(const char* key) {
        const ZVHANDLE rtfFiles = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "rtfFiles");
        const std::vector<unsigned char> bytes = ZVDOM_GetBinData(rtfFiles, key);
        return ReadRtf(std::string(bytes.begin(), bytes.end())).PlainText();
    }

    TempDir dir;
    std::filesystem::path previous;
    ZVHANDLE doc = 0;
    CLKData data;
};

TEST_F(LKProtocols, BothProtocolsAreStoredAndTheFilesDeleted) {
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    data.StoreRtfFiles(doc);
    EXPECT_NE(
        Stored("lastueberlagerung_gammaPsi").find("Teilsicherheits- und Kombinationsbeiwerte nach EN 1990"),
        std::string::npos);
    EXPECT_NE(Stored("lastueberlagerung_kombRegeln").find("1.35*(1)+1.50*(2)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "TARVIK_GammaPsi.rtf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "TARVIK_KombRegeln.rtf"));
}

TEST_F(LKProtocols, EditableRulesGoIntoTheRulesProtocolAsStored) {
    ASSERT_TRUE(data.GenerateKombis(TRUE));
    data.m_bRegelnEditierbar = true;
    data.m_bProtokollGammaPsi = false;
    data.m_aResults.resize(1);
    data.m_aResults[0].art = "Eigene";
    data.m_aResults[0].regel = "1.20*(1)+1.40*(2)";
    data.StoreRtfFiles(doc);
    const std::string rules = Stored("lastueberlagerung_kombRegeln");
    EXPECT_NE(rules.find("1\tEigene\t1.20*(1)+1.40*(2)"), std::string::npos);
    EXPECT_EQ(rules.find("\n2\t"), std::string::npos);
    EXPECT_EQ(Stored("lastueberlagerung_gammaPsi"), "");
}

TEST_F(LKProtocols, NothingIsStoredBeforeTheStandardIsSetOrWithoutARoot) {
    CLKData fresh;
    fresh.StoreRtfFiles(doc);
    EXPECT_EQ(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "rtfFiles"), 0);
    data.StoreRtfFiles(0);
}

}  // namespace
