#include <gtest/gtest.h>

#include <string>

#include "tests/platform/velbrack/fixture_h1.h"

namespace {

// The hanger's strap fasteners (group 0) answer the generic group queries; load case 1 of the hanger
// test: N_Verb = 25.18553 kN along the post's grain (self-weights with γ_G 1.35), k_mod 0.8.
VLBKHANDLE Hanger() {
    const VLBKHANDLE s = hanger_fixture::Open();
    VLBK_HANG_SetLoadcase(s, 0, 10, 0, 20, 0, 0, 0, 5, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    return s;
}

TEST(GenericResults, GroupForcesSpacingsAndCounts) {
    const VLBKHANDLE s = Hanger();
    std::string text;
    double effQ, kfw, vorhF;
    ASSERT_TRUE(VLBK_GetResultsFastenerForces(s, 1, &effQ, &kfw, &vorhF, &text));
    EXPECT_EQ(effQ, 0);  // no shear across the group
    EXPECT_EQ(kfw, 0);   // along the grain
    EXPECT_NEAR(vorhF, 25.18553315, 1e-8);
    double aup, arp, aus, ars;
    ASSERT_TRUE(VLBK_GetResultsDiameterDistances(s, 1, &aup, &arp, &aus, &ars, &text));
    EXPECT_DOUBLE_EQ(aup, 6.0);
    EXPECT_DOUBLE_EQ(arp, 8.4);
    EXPECT_DOUBLE_EQ(aus, 4.8);
    EXPECT_DOUBLE_EQ(ars, 3.6);
    // R_d per bolt: 2 planes · 0.8 · 12.51184/1.3 = 15.39919 kN; one bolt per row already carries
    // 2 · 15.39919 = 30.80 > 25.19 kN → erfn 2; relF 0.38633 as the hanger's relN_Verb
    double db, effF, effS, erfn, relF, rd;
    int anzF = 0, anzS = 0;
    std::string diameter;
    ASSERT_TRUE(VLBK_GetResultsDiameterGroup(s, 1, &db, &diameter, &anzF, &anzS, &effF, &effS, &erfn, &relF,
                                             &rd, &text));
    EXPECT_EQ(db, 0);
    EXPECT_EQ(diameter, "M 12");
    EXPECT_EQ(anzF, 3);
    EXPECT_EQ(anzS, 2);
    EXPECT_NEAR(effF, 2.116731595, 1e-9);
    EXPECT_EQ(effS, 2);
    EXPECT_EQ(erfn, 2);
    EXPECT_NEAR(relF, 0.3863292573, 1e-9);
    EXPECT_NEAR(rd, 15.39918589, 1e-7);
    // the same through the indexed form; a group the session does not hold answers 0
    double rd0 = 0;
    VLBK_GetResultsDiameterGroupWithIndex(s, 1, 0, &db, &diameter, &anzF, &anzS, &effF, &effS, &erfn, &relF,
                                          &rd0, &text);
    EXPECT_EQ(rd0, rd);
    EXPECT_TRUE(VLBK_GetResultsDiameterGroupWithIndex(s, 1, 1, &db, &diameter, &anzF, &anzS, &effF, &effS,
                                                      &erfn, &relF, &rd0, &text));
    EXPECT_EQ(rd0, 0);
    EXPECT_EQ(anzF, 0);
    EXPECT_TRUE(diameter.empty());
    double exM = 1;
    EXPECT_TRUE(VLBK_GetResultsExcenterMoment(s, 1, &exM, &text));
    EXPECT_EQ(exM, 0);  // one group, no moment between groups
    VLBK_CloseSession(s);
}

TEST(GenericResults, NetSectionsAndTheirStresses) {
    const VLBKHANDLE s = Hanger();
    std::string text;
    double a, i, w;
    // side: strap 1.0 × 10 cm, two holes of 1.3 cm at ±2.4: A = 10 − 2.6 = 7.4;
    // I = 1000/12 − 2 (1.3³/12 + 1.3 · 5.76) = 83.33333 − 15.34217 = 67.99117; W = I/5
    ASSERT_TRUE(VLBK_GetResultsDiameterSection(s, 1, 1, &a, &i, &w, &text));
    EXPECT_NEAR(a, 7.4, 1e-12);
    EXPECT_NEAR(i, 67.99116667, 1e-7);
    EXPECT_NEAR(w, 13.59823333, 1e-7);
    // middle: post 14 × 14: A = 196 − 2 · 14 · 1.3 = 159.6; I = 3201.33333 − 2 (14 · 1.3³/12 + 14 · 1.3
    // · 5.76) = 2986.543; W = I/7
    ASSERT_TRUE(VLBK_GetResultsDiameterSectionWithIndex(s, 1, 0, 0, &a, &i, &w, &text));
    EXPECT_NEAR(a, 159.6, 1e-12);
    EXPECT_NEAR(i, 2986.543, 1e-6);
    EXPECT_NEAR(w, 426.6490, 1e-4);
    double width, relTau, relSigma, tau, sigma;
    // each strap takes half: 10 · 12.59277/7.4 = 17.01725 N/mm² against 213.636 (o1) → 0.07966
    ASSERT_TRUE(VLBK_GetResultsDiameterStressesWithIndex(s, 1, 0, 1, &width, &relTau, &relSigma, &tau, &sigma,
                                                         &text));
    EXPECT_NEAR(width, 7.4, 1e-12);
    EXPECT_NEAR(sigma, 17.01725213, 1e-7);
    EXPECT_NEAR(relSigma, 17.01725213 / (235 / 1.1), 1e-9);
    EXPECT_EQ(tau, 0);
    // the post: 10 · 25.18553/159.6 = 1.578041 against 0.8 · 14/1.3 → 0.183165 (the hanger's Sigma1)
    width = 5;
    ASSERT_TRUE(VLBK_GetResultsDiameterStressesWithIndex(s, 1, 0, 0, &width, &relTau, &relSigma, &tau, &sigma,
                                                         &text));
    EXPECT_EQ(width, 0);  // written only for the side members
    EXPECT_NEAR(sigma, 1.578040924, 1e-8);
    EXPECT_NEAR(relSigma, 0.1831654644, 1e-9);
    VLBK_CloseSession(s);
}

}  // namespace
