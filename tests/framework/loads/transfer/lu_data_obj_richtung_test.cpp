/*
 * Checks how CLUDataObj turns support reactions of one program into loads for another. Two tables
 * list pairs of source and destination program, and a loop gives each row a new record and a new
 * ReactionSet, so no row sees what an earlier one changed. SetRichtung and SetLastTyp work in
 * place on that set: the first picks the axes and may reverse forces or moments, the second picks
 * the load type and may scale the forces. PrepareLastDef delivers both results on one set and adds
 * offset and length.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/loads/transfer/lu_data_obj.h"

namespace {

// Maximum and minimum differ in size in each pair, so a reversal that negates without exchanging
// them shows up: from 5 and -2 the right result is 2 and -5, while negation alone would leave -5
// and 2.
CLUDataObj::LastDef ReactionSet(int direction) {
    CLUDataObj::LastDef set;
    set.iRichtg = direction;
    set.Amax = 5.0;
    set.Amin = -2.0;
    set.Ag = 1.0;
    set.AmaxG = 4.0;
    set.AminG = -3.0;
    set.Mmax = 7.0;
    set.Mmin = -1.0;
    set.Mg = 2.0;
    set.MmaxG = 5.0;
    set.MminG = -3.0;
    return set;
}

// Forces of ReactionSet reversed: negated, then max and min exchanged.
void ExpectForces(const CLUDataObj::LastDef& s, bool reversed) {
    if (reversed) {
        EXPECT_DOUBLE_EQ(s.Amax.GetValue(), 2.0);
        EXPECT_DOUBLE_EQ(s.Amin.GetValue(), -5.0);
        EXPECT_DOUBLE_EQ(s.Ag.GetValue(), -1.0);
        EXPECT_DOUBLE_EQ(s.AmaxG.GetValue(), 3.0);
        EXPECT_DOUBLE_EQ(s.AminG.GetValue(), -4.0);
    } else {
        EXPECT_DOUBLE_EQ(s.Amax.GetValue(), 5.0);
        EXPECT_DOUBLE_EQ(s.Amin.GetValue(), -2.0);
        EXPECT_DOUBLE_EQ(s.Ag.GetValue(), 1.0);
    }
}

// Moments are checked apart from the forces because a rule may reverse one and not the other.
// Reversed, 7 and -1 become 1 and -7, and the permanent part 2 becomes -2.
void ExpectMoments(const CLUDataObj::LastDef& s, bool reversed) {
    if (reversed) {
        EXPECT_DOUBLE_EQ(s.Mmax.GetValue(), 1.0);
        EXPECT_DOUBLE_EQ(s.Mmin.GetValue(), -7.0);
        EXPECT_DOUBLE_EQ(s.Mg.GetValue(), -2.0);
        EXPECT_DOUBLE_EQ(s.MmaxG.GetValue(), 3.0);
        EXPECT_DOUBLE_EQ(s.MminG.GetValue(), -5.0);
    } else {
        EXPECT_DOUBLE_EQ(s.Mmax.GetValue(), 7.0);
        EXPECT_DOUBLE_EQ(s.Mmin.GetValue(), -1.0);
    }
}

struct DirectionCase {
    const char* source;
    const char* destination;
    // The record's own setting. It selects the rule together with the program pair, while
    // direction belongs to the reaction set.
    int richtung;
    int direction;  // as read
    int force;
    // Expected iRichtgM; -1 stands where no moment axis is assigned, and in those rows the moments
    // also keep their signs.
    int moment;
    bool forceReversed;
    bool momentReversed;
    // Number of direction texts the record holds after SetRichtung; 0 for a pair without a rule.
    std::size_t texts;
};
// Reading the first row: a roof on a column with richtung 3 and direction 0 gives force axis 1 and
// no moment axis, and the forces are reversed, so Amax 5 and Amin -2 become 2 and -5. The last
// rows pin the fallback: the direction passes through unchanged, even the out-of-range 3, the
// moment axis is -1 and nothing is reversed.
const DirectionCase kDirections[] = {
    // roof on column or wall
    {"dachd1", "kolbb1", 3, 0, 1, -1, true, false, 4},
    {"dachd1", "wandb1", 0, 2, 2, -1, false, false, 4},
    {"dachd1", "kolbb1", 2, 0, 0, -1, true, false, 4},
    // roof on beam
    {"dachd1", "stabh1", 1, 0, 1, -1, true, false, 2},
    {"dachd1", "stabh1", 2, 0, 0, -1, false, false, 2},
    {"dachd1", "stabh1", 0, 1, 1, -1, false, false, 2},
    // member on column or wall
    {"stabh1", "wandb1", 3, 2, 2, 2, false, false, 4},
    {"stabh1", "kolbb1", 2, 0, 0, 0, true, true, 4},
    {"stabh1", "kolbb1", 0, 1, 1, 1, false, false, 4},
    // member on member
    {"stabh1", "stabh2", 1, 0, 1, 1, true, true, 4},
    {"stabh1", "stabh2", 3, 0, 1, 1, false, false, 4},
    {"stabh1", "stabh2", 1, 1, 0, 0, false, false, 4},
    // member on roof
    {"stabh1", "dachd1", 1, 1, 1, -1, true, false, 2},
    {"stabh1", "dachd1", 1, 0, 0, -1, false, false, 2},
    // column or wall on member: the moment turns about the other axis
    {"kolbb1", "stabh1", 2, 0, 0, 1, true, false, 4},
    {"wandb1", "stabh1", 1, 1, 0, 1, false, false, 4},
    {"kolbb1", "stabh1", 3, 1, 0, 1, true, false, 4},
    // column or wall on roof
    {"kolbb1", "dachd1", 0, 2, 0, -1, false, false, 4},
    {"wandb1", "dachd1", 3, 0, 1, -1, true, false, 4},
    // column or wall on column or wall
    {"kolbb1", "wandb1", 1, 1, 0, 1, true, false, 4},
    {"kolbb1", "kolbb2", 3, 0, 1, 0, true, false, 4},
    {"wandb1", "kolbb1", 2, 2, 2, 2, false, false, 4},
    // no rule, direction out of range, richtung out of range
    {"kranb1", "stabh1", 0, 0, 0, -1, false, false, 0},
    {"stabh1", "stabh2", 0, 3, 3, -1, false, false, 4},
    {"stabh1", "stabh2", 5, 2, 2, -1, false, false, 4},
};

TEST(LUDataObjRichtung, DirectionRulesPerProgramPair) {
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination + " r" + std::to_string(c.richtung) +
                     " d" + std::to_string(c.direction));
        CLUDataObj record;
        record.m_strProgModul = c.source;
        record.m_strProgModulDest = c.destination;
        record.m_iRichtung = c.richtung;
        CLUDataObj::LastDef set = ReactionSet(c.direction);
        // The result is true for the rows without a matching rule too, so the return value does
        // not tell whether a rule applied.
        EXPECT_TRUE(record.SetRichtung(set));
        EXPECT_EQ(set.iRichtg, c.force);
        EXPECT_EQ(set.iRichtgM, c.moment);
        ExpectForces(set, c.forceReversed);
        ExpectMoments(set, c.momentReversed);
        // The texts are filled as a side effect of SetRichtung; GetRichtungTexts is not called
        // here.
        EXPECT_EQ(record.m_aRichtungTexts.size(), c.texts);
    }
}

TEST(LUDataObjRichtung, DirectionTextsFollowTheProgramPair) {
    CLUDataObj record;
    record.m_strProgModul = "dachd1";
    record.m_strProgModulDest = "stabh1";
    std::vector<std::string> texts;
    // Works from the two program names alone, without a reaction set or an earlier SetRichtung.
    // The order of the texts matters, as the comparison is element by element.
    record.GetRichtungTexts(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ah wirkt in y-Richtg des Trägers",
                                               "Ah wirkt in negativer y-Richtg des Trägers"}));
    EXPECT_TRUE(record.m_bRoofToBeam);
    EXPECT_FALSE(record.m_bBeamToBeam);
    // The combined flag holds as soon as one of the two cases does; here it is the roof.
    EXPECT_TRUE(record.m_bRoofOrBeamToBeam);
}

struct TypeCase {
    const char* source;
    const char* destination;
    int einzelLast;
    int streckenLast;
    int richtung;
    // Factor or divisor for the forces, depending on the pair; a value close to zero leaves them
    // unscaled.
    double e;
    int type;
    double amax;  // Amax 5 after scaling
};
// In the first row line loads between members are divided by e: 5 / 2.5 = 2. With e = 0.00005 the
// division is left out and 5 stays. A roof's single load on a member is multiplied instead: 5 *
// 0.8 = 4. For a wall on a member richtung decides the type: 1 gives 10, 2 gives 13.
const TypeCase kTypes[] = {
    {"stabh1", "stabh2", 0, 1, 0, 2.5, 13, 2.0},  {"stabh1", "stabh2", 0, 1, 0, 0.00005, 13, 5.0},
    {"stabh1", "stabh2", 0, 0, 0, 2.5, 10, 5.0},  {"dachd1", "stabh1", 1, 0, 0, 0.8, 10, 4.0},
    {"dachd1", "stabh1", 0, 0, 0, 0.8, 13, 5.0},  {"dachd1", "wandb1", 0, 0, 0, 0.8, 13, 5.0},
    {"dachd1", "kolbb1", 0, 0, 0, 0.8, 10, 4.0},  {"stabh5", "stabh1", 0, 0, 0, 2.0, 13, 5.0},
    {"stabh5", "stabh1", 1, 1, 0, 2.0, 10, 10.0}, {"stabh1", "kolbb1", 0, 1, 0, 2.0, 10, 5.0},
    {"kolbb1", "stabh1", 0, 1, 0, 2.0, 10, 5.0},  {"wandb1", "stabh1", 0, 0, 1, 2.0, 10, 5.0},
    {"wandb1", "stabh1", 0, 0, 2, 2.0, 13, 5.0},  {"wandb1", "dachd1", 0, 0, 0, 2.0, 13, 5.0},
    {"kolbb1", "dachd1", 0, 0, 0, 2.0, 10, 5.0},  {"kolbb1", "wandb1", 0, 0, 0, 2.0, 10, 5.0},
    {"kranb1", "stabh1", 1, 1, 0, 2.0, 10, 5.0},
};

TEST(LUDataObjRichtung, LoadTypeAndScalingPerProgramPair) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        CLUDataObj record;
        record.m_strProgModul = c.source;
        record.m_strProgModulDest = c.destination;
        record.m_iEinzelLast = c.einzelLast;
        record.m_iStreckenLast = c.streckenLast;
        record.m_iRichtung = c.richtung;
        record.m_dE = c.e;
        CLUDataObj::LastDef set = ReactionSet(0);
        EXPECT_TRUE(record.SetLastTyp(set));
        EXPECT_EQ(set.iLastTyp, c.type);
        EXPECT_DOUBLE_EQ(set.Amax.GetValue(), c.amax);
        EXPECT_DOUBLE_EQ(set.Mmax.GetValue(), 7.0);  // moments are never scaled
        // The transfer's loads are line loads exactly when the type is 13.
        EXPECT_EQ(record.IsStreckenLast(), c.type == 13);
    }
}

// The empty destination decides before the source is looked at: a column as source gives type 10
// in the table above, yet counts as a line load here.
TEST(LUDataObjRichtung, WithoutDestinationProgramLoadsCountAsLineLoads) {
    CLUDataObj record;
    record.m_strProgModul = "kolbb1";
    EXPECT_TRUE(record.IsStreckenLast());
}

TEST(LUDataObjRichtung, PrepareSetsOffsetAndLengthFromTheRecord) {
    CLUDataObj record;
    record.m_strProgModul = "stabh1";
    record.m_strProgModulDest = "stabh2";
    record.m_iStreckenLast = 1;
    record.m_xa = 1.5;
    record.m_xl = 2.5;
    // A null set is refused with false instead of being dereferenced.
    EXPECT_FALSE(record.PrepareLastDef(nullptr));
    // Direction 2 is kept as the moment axis, which shows that the direction rules ran as well as
    // the load type rules.
    CLUDataObj::LastDef set = ReactionSet(2);
    EXPECT_TRUE(record.PrepareLastDef(&set));
    EXPECT_DOUBLE_EQ(set.offset.GetValue(), 1.5);
    EXPECT_DOUBLE_EQ(set.length.GetValue(), 2.5);
    EXPECT_EQ(set.iLastTyp, 13);
    EXPECT_EQ(set.iRichtgM, 2);
}

}  // namespace
