/*
 * Checks the combination data object CLKData without a dialog: its start values and calculation
 * session, the change of standard, assignment and copy, the default actions, the matching of
 * actions to load cases and the queries on action numbers. The tests set public members directly
 * or with the helpers Einw and LoadCases, call a method and read the members back. What the
 * calculation kernel holds is read through m_hSession with the TARVIK_ functions, and reported
 * problems through Messages(). Load cases have to be in place before the calls that derive or
 * synchronise actions, since those calls work on what is stored at that moment.
 */
#include <climits>
#include <vector>

#include "tests/framework/loads/combinations/lk_fixture.h"

namespace {

using LKData = LKDataTest;

TEST_F(LKData, ANewObjectHasTheDefaultsAndItsOwnSession) {
    CLKData a;
    CLKData b;
    EXPECT_GT(a.m_hSession, 0);
    EXPECT_NE(a.m_hSession, b.m_hSession);
    EXPECT_EQ(a.m_iNorm, 1);
    EXPECT_EQ(a.m_iModus, 3);
    EXPECT_FALSE(a.m_bIsInit);
    EXPECT_TRUE(a.m_bEinwAusLastfaellen);
    EXPECT_TRUE(a.m_bNachweisMitGammaInf);
    EXPECT_EQ(a.m_iAnzAlternativGruppen, 9);
    // Indexes 0, 1 and 3 to 6 start switched on; index 2 and those from 7 up start off. The
    // assignment test below builds on this pattern.
    const std::array<bool, 16> switches{true,  true,  false, true,  true,  true,  true,  false,
                                        false, false, false, false, false, false, false, false};
    EXPECT_EQ(a.m_bNachweis, switches);
    EXPECT_EQ(a.m_sGammaPsiFile, "TARVIK_GammaPsi.rtf");
    EXPECT_EQ(a.m_sKombRegelnFile, "TARVIK_KombRegeln.rtf");
    EXPECT_DOUBLE_EQ(a.m_dPsi2Kran, 0.77);
    EXPECT_DOUBLE_EQ(a.m_dGInfFactor, 1.0);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(a.m_hSession), 6);  // "DIN 18800", like m_iNorm 1
}

TEST_F(LKData, TheSessionEndsWithTheObject) {
    TARVIK_HANDLE session = 0;
    {
        CLKData data;
        // The handle is copied out because the member dies with the object at the end of the
        // block. The same query gives 6 while the object lives and 0 afterwards, which shows that
        // the destructor closed the session.
        session = data.m_hSession;
        EXPECT_EQ(TARVIK_GetNumOfLastGruppen(session), 6);
    }
    EXPECT_EQ(TARVIK_GetNumOfLastGruppen(session), 0);
}

TEST_F(LKData, SetModusWarnsAboutAnUnknownModeAndStoresItAllTheSame) {
    CLKData data;
    data.SetModus(2);
    EXPECT_TRUE(Messages().empty());
    data.SetModus(7);
    EXPECT_EQ(data.m_iModus, 7);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"CLKData::SetModus unzulässiger Modus vorgegeben"}));
}

TEST_F(LKData, SwitchingBetweenTheCategoryListsConvertsVariableActions) {
    CLKData data;
    data.m_aEinw = {Einw(1, 1, 5), Einw(2, 2, 0), Einw(3, 0, 5), Einw(4, 3, 5)};
    // Norm 4 is set first so that the step to 3 crosses from one category list to the other. After
    // it category 5 has become 7 and 0 has become 1; the way back to 4 restores 5 and 0.
    data.SetNorm(4);  // "EC_NAD"
    data.SetNorm(3);  // "EC": table 1
    EXPECT_EQ(data.m_aEinw[0].indexKategorie, 7);
    EXPECT_EQ(data.m_aEinw[1].indexKategorie, 1);
    EXPECT_EQ(data.m_aEinw[2].indexKategorie, 5);  // permanent and accidental keep theirs
    EXPECT_EQ(data.m_aEinw[3].indexKategorie, 5);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(data.m_hSession), 15);
    data.SetNorm(4);  // back: table 2
    EXPECT_EQ(data.m_aEinw[0].indexKategorie, 5);
    EXPECT_EQ(data.m_aEinw[1].indexKategorie, 0);
    EXPECT_TRUE(data.m_bIsInit);
    data.SetNorm(2);  // "SIA 260:2003": no conversion
    EXPECT_EQ(data.m_aEinw[0].indexKategorie, 5);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(data.m_hSession), 15);
}

TEST_F(LKData, TheCategoryConversionOfOneAction) {
    struct Case {
        int indexGruppe, category, toEc, fromEc;
    };
    // The last two columns both start from the same category and are no round trip: {1, 6, 8, 4}
    // says that 6 becomes 8 towards EC, and that a 6 taken from EC becomes 4. Groups 0 and 3 pass
    // through unchanged, as do the categories -1 and 17 of group 1.
    const Case cases[] = {
        {1, 0, 1, 0},    {1, 6, 8, 4}, {2, 11, 16, 7}, {1, 12, 12, 9},  {1, 16, 16, 11},
        {1, 17, 17, 17}, {0, 3, 3, 3}, {3, 3, 3, 3},   {1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        CLKData::LK_EinwType e = Einw(1, c.indexGruppe, c.category);
        e.KategorieToEC();
        EXPECT_EQ(e.indexKategorie, c.toEc);
        // The first conversion has overwritten the category, so it is set again before the
        // opposite direction is tried.
        e.indexKategorie = c.category;
        e.KategorieFromEC();
        EXPECT_EQ(e.indexKategorie, c.fromEc);
    }
}

TEST_F(LKData, TheAssignmentTakesTheDataAndKeepsItsOwnSessionAndSettings) {
    CLKData source;
    source.SetNorm(3);
    source.m_iModus = 2;
    source.m_iVersion = 2;
    source.m_bShowKLED = false;
    source.m_bMitAlternativLasten = true;
    source.m_iAnzAlternativGruppen = 4;
    source.m_bRegelnEditierbar = true;
    // With all sixteen on in the source, a switch that is still off in the target was not taken
    // over.
    source.m_bNachweis.fill(true);
    source.m_bNoGammaPsi = true;
    source.m_bMitFaktoren = true;
    source.m_sKombRegelnFile = "T1_Regeln.rtf";
    source.m_dSchneeHoehe = 800.0;
    source.m_dGInfFactor = 1.111111111111111;
    source.m_aVarName = {"x"};
    source.m_aVarValue = {2.0};
    source.m_Beiwerte.gamma_g_sup = 1.35;
    source.m_Beiwerte.gamma_q_dst1 = 1.5;
    source.m_aLastfaelle = {{1, 1}};
    source.m_aEinw = {Einw(1, 0)};
    source.m_aResults = {{"Ed", "1.35*(1)", "1.35*(1)", "", {1.0, 1.35}}};

    CLKData target;
    // A value that occurs nowhere in the source: 9.0 must survive the assignment, while
    // gamma_g_sup of the same struct arrives as 1.35.
    target.m_Beiwerte.gamma_q_dst1 = 9.0;
    target = source;
    EXPECT_NE(target.m_hSession, source.m_hSession);
    EXPECT_EQ(target.m_iNorm, 3);
    EXPECT_FALSE(target.m_bIsInit);  // kept
    EXPECT_EQ(target.m_iModus, 2);
    EXPECT_EQ(target.m_iVersion, 2);
    EXPECT_FALSE(target.m_bShowKLED);
    EXPECT_TRUE(target.m_bMitAlternativLasten);
    EXPECT_EQ(target.m_iAnzAlternativGruppen, 4);
    EXPECT_TRUE(target.m_bRegelnEditierbar);
    for (int i = 0; i < 16; ++i) {
        // The telling indexes are those that are off in a new object: 2, 14 and 15 must turn on, 7
        // to 13 must stay off. Indexes 0, 1 and 3 to 6 are on in both objects beforehand.
        const bool taken = i <= 6 || i == 14 || i == 15;
        EXPECT_EQ(target.m_bNachweis[static_cast<std::size_t>(i)], taken) << i;
    }
    EXPECT_FALSE(target.m_bNoGammaPsi);
    EXPECT_FALSE(target.m_bMitFaktoren);
    EXPECT_EQ(target.m_sKombRegelnFile, "T1_Regeln.rtf");
    EXPECT_DOUBLE_EQ(target.m_dSchneeHoehe, 800.0);
    EXPECT_DOUBLE_EQ(target.m_dGInfFactor, 1.0);
    EXPECT_TRUE(target.m_aVarName.empty());
    EXPECT_DOUBLE_EQ(target.m_Beiwerte.gamma_g_sup, 1.35);
    EXPECT_DOUBLE_EQ(target.m_Beiwerte.gamma_q_dst1, 9.0);
    ASSERT_EQ(target.m_aResults.size(), 1u);
    EXPECT_EQ(target.m_aResults[0].factors, (std::vector<double>{1.0, 1.35}));
    EXPECT_EQ(Numbers(target), (std::vector<int>{1}));

    const CLKData copy(source);  // a copy opens its own session too
    EXPECT_NE(copy.m_hSession, source.m_hSession);
    EXPECT_GT(copy.m_hSession, 0);
    EXPECT_EQ(copy.m_iNorm, 3);
}

TEST_F(LKData, DefaultActionsOnlyInModeOneOrForAnEmptyList) {
    CLKData data;
    data.SetNorm(0);
    // The mode is still 3 and the list is not empty, so the call returns false and leaves action 5
    // alone.
    data.m_aEinw = {Einw(5, 1)};
    EXPECT_FALSE(data.CreateDefaultEinw());
    EXPECT_EQ(Numbers(data), (std::vector<int>{5}));

    data.m_iModus = 1;
    // The pairs are load case number and action number. Action 4 exceeds the 3 that the simplified
    // rules allow, so the call fails with a message and the old list stays as it was.
    LoadCases(data, {{1, 1}, {2, 4}});
    EXPECT_FALSE(data.CreateDefaultEinw());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"vereinfachte Kombinationsregeln können nicht generiert "
                                                    "werden, da EinwirkungsNr. > 3 vorhanden"}));
    EXPECT_EQ(Numbers(data), (std::vector<int>{5}));

    // With action numbers 1 to 3 the same call succeeds and replaces action 5 by the three
    // defaults instead of adding to it.
    LoadCases(data, {{1, 1}, {2, 2}, {3, 3}});
    EXPECT_TRUE(data.CreateDefaultEinw());
    ASSERT_EQ(Numbers(data), (std::vector<int>{1, 2, 3}));
    const CLKData::LK_EinwType& permanent = data.m_aEinw[0];
    const CLKData::LK_EinwType& imposed = data.m_aEinw[1];
    const CLKData::LK_EinwType& snow = data.m_aEinw[2];
    EXPECT_EQ(permanent.indexGruppe, 0);
    EXPECT_EQ(permanent.indexKLED, 0);
    EXPECT_EQ(imposed.indexGruppeHHHH, 1);
    EXPECT_EQ(imposed.indexKLED, 2);
    EXPECT_EQ(snow.indexKategorie, 6);
    EXPECT_EQ(snow.indexKLED, 3);
    EXPECT_TRUE(snow.einwNichtAufteilen);
    EXPECT_EQ(snow.lastfaelle, "3 ");

    CLKData empty;
    empty.m_bEinwAusLastfaellen = false;
    // The mode is not 1 here; the empty list is enough to get the defaults. With norm 7 the third
    // action has category 0, where norm 0 gave 6.
    empty.m_iNorm = 7;
    EXPECT_TRUE(empty.CreateDefaultEinw());
    EXPECT_EQ(empty.m_aEinw[2].indexKategorie, 0);
}

TEST_F(LKData, TheActionsFollowTheLoadCases) {
    CLKData data;
    data.m_aEinw = {Einw(1, 0), Einw(2, 1)};
    LoadCases(data, {{1, 1}, {2, 2}, {3, 5}});
    data.SyncEinwWithLastfaelle();
    // Actions 3, 4 and 5 were appended; 3 and 4 went again for want of load cases.
    EXPECT_EQ(Numbers(data), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(data.m_aEinw[2].lastfaelle, "3 ");
    // The argument is an action number. Action 4 lost its entry, 0 is no valid number and 6 lies
    // past the highest one, 5; each gives an empty text.
    EXPECT_EQ(data.GetLastfaelleText(5), "3 ");
    EXPECT_EQ(data.GetLastfaelleText(4), "");
    EXPECT_EQ(data.GetLastfaelleText(0), "");
    EXPECT_EQ(data.GetLastfaelleText(6), "");

    LoadCases(data, {{1, 2}, {3, 2}, {4, 2}, {2, 1}});
    // With this flag off, an action without load cases is kept, as 9 shows; above, with the flag
    // on, 3 and 4 were removed.
    data.m_bEinwAusLastfaellen = false;
    data.m_aEinw.push_back(Einw(9, 1));
    data.SyncEinwWithLastfaelle();
    EXPECT_EQ(data.GetEinw(2).lastfaelle, "1 , 3 , 4 ");
    EXPECT_EQ(data.GetEinw(1).lastfaelle, "2 ");
    EXPECT_EQ(data.GetEinw(9).lastfaelle, "");  // kept without load cases
    EXPECT_EQ(data.GetEinw(9).einw, 9);
    EXPECT_EQ(data.GetEinw(7).einw, 0);  // none: a new empty action
}

TEST_F(LKData, LoadCasesOfImpossibleActionsAreLeftOutWithAMessage) {
    CLKData data;
    data.m_aEinw = {Einw(1, 0)};
    LoadCases(data, {{1, 1}, {2, -3}, {3, 2000000000}});
    data.SyncEinwWithLastfaelle();
    EXPECT_EQ(Numbers(data), (std::vector<int>{1}));
    // The table is indexed by action number, with a slot for 0: the highest usable number 1 makes
    // two entries. The 2000000000 must not size it. Its load case is left out as well, but the one
    // message names -3.
    EXPECT_EQ(data.m_aLastfaelleText.size(), 2u);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Lastfall mit unzulässiger Einwirkungsnummer -3 wird nicht berücksichtigt"}));
}

TEST_F(LKData, DoubledActionNumbersAreReported) {
    CLKData data;
    EXPECT_TRUE(data.CheckDoubleEinw());
    // Rows with number 0 may repeat, as they are not numbered yet. The second 2 added below has
    // another group and still counts as doubled, since the number alone decides.
    data.m_aEinw = {Einw(0, 0), Einw(0, 0), Einw(2, 1), Einw(3, 1)};
    EXPECT_TRUE(data.CheckDoubleEinw());
    data.m_aEinw.push_back(Einw(2, 0));
    EXPECT_FALSE(data.CheckDoubleEinw());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Einwirkung 2 ist mehrfach definiert worden"}));
}

TEST_F(LKData, MissingActionNumbersAreTheGapsUpToTheHighest) {
    struct Case {
        std::vector<int> numbers;
        int missing;
    };
    // Numbers below 1 are ignored and repeats count once: {0, -4, 2} lacks just 1, and {5, 5}
    // lacks 1 to 4. For {INT_MAX, 1, 2} the gaps run from 3 to kMaxNumber, which makes kMaxNumber
    // - 2, so the count stays bounded however large the input is.
    const Case cases[] = {
        {{}, 0},
        {{1, 2, 3}, 0},
        {{3, 1}, 1},
        {{0, -4, 2}, 1},
        {{5, 5}, 4},
        // numbers beyond the generator's bound count up to the bound alone
        {{1, CLKData::kMaxNumber + 7}, CLKData::kMaxNumber - 1},
        {{CLKData::kMaxNumber}, CLKData::kMaxNumber - 1},
        {{INT_MAX, 1, 2}, CLKData::kMaxNumber - 2},
    };
    for (const Case& c : cases) {
        CLKData data;
        data.m_aEinw.clear();
        for (const int n : c.numbers) data.m_aEinw.push_back(Einw(n, 0));
        SCOPED_TRACE(testing::Message() << c.numbers.size() << " actions, " << c.missing << " missing");
        EXPECT_EQ(data.CountMissingEinw(), c.missing);
    }
}

TEST_F(LKData, GroupQueriesLookAtNumberedActions) {
    CLKData data;
    EXPECT_FALSE(data.HasGruppe2Einw());
    EXPECT_FALSE(data.HasGruppe3Einw());
    // The action of group 2 has number 0 and is passed over; the one of group 3 has number 1 and
    // is found.
    data.m_aEinw = {Einw(0, 2), Einw(1, 3)};
    EXPECT_FALSE(data.HasGruppe2Einw());
    EXPECT_TRUE(data.HasGruppe3Einw());
    CLKData::LK_EinwType e = Einw(2, 4);
    // Group index 4 alone is not enough: with indexGruppeHHHH at -1 the query answers no. Set to
    // 2, the same action answers both this query and the one for group 2.
    e.indexGruppeHHHH = -1;
    data.m_aEinw.push_back(e);
    EXPECT_FALSE(data.HasListIndex4Einw());
    data.m_aEinw.back().indexGruppeHHHH = 2;
    EXPECT_TRUE(data.HasListIndex4Einw());
    EXPECT_TRUE(data.HasGruppe2Einw());
}

}  // namespace
