// The lap joint's data: the sample read and written back, the kinds of lap of older
// documents, the lying lap's moments, the load-duration classes of the old code, the
// reinforcement's angle and the output switches.
#include "modules/kesbran/types/blatt.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "platform/win/format.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace lap_data {
namespace {

class BlattTest : public ShippedMaterials {
protected:
    // The sample with a change, read into a fresh lap joint.
    void Read(const std::function<void(ZVHANDLE root, ZVHANDLE input)>& edit = {}) {
        doc = ZVDOM_OpenDoc(SourcePath("examples/lap_joint_h2.zvx"));
        root = ZVDOM_GetRootElement(doc);
        input = ZVDOM_FindFirstChild(root, "input");
        if (edit) edit(root, input);
        lap.ReadData(doc, ZVDOM_GetDouble(root, "version"));
    }
    void TearDown() override {
        if (doc) ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    static void Set(ZVHANDLE input, const char* child, const char* key, std::int64_t value) {
        ZVDOM_SetInt(ZVDOM_FindFirstChild(input, child), key, value);
    }
    CBlatt lap;
    ZVHANDLE doc = 0, root = 0, input = 0;
};

TEST_F(BlattTest, SampleReadsAsStored) {
    Read();
    EXPECT_EQ(lap.Schnitt, 20);
    EXPECT_FALSE(lap.IsUprightLap());
    EXPECT_TRUE(lap.Nachweis);
    EXPECT_EQ(lap.balken.Mat, "NH C 24");
    EXPECT_DOUBLE_EQ(lap.balken.b.GetValue(), 12);
    ASSERT_EQ(lap.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(lap.m_loads[1].Nb.GetValue(), 18);
    EXPECT_EQ(lap.m_group.AnzF, 3);
    EXPECT_EQ(lap.m_group.DiameterText(), "12 mm");
    EXPECT_EQ(lap.Verstaerkung.brac, 1);
    EXPECT_EQ(lap.Verstaerkung.out, 1);
    // the rows centred across the lying lap's width: (12 − 4.8) / 2; the given spacings kept
    EXPECT_DOUBLE_EQ(lap.m_group.ars.GetValue(), 3.6);
    EXPECT_DOUBLE_EQ(lap.m_group.aup.GetValue(), 8.4);
    EXPECT_GT(lap.m_group.min_aup.GetValue(), 0);
    // a lying lap or one group has no group distance
    EXPECT_EQ(lap.Abstand.GetValue(), 0);
}

// The results shown are the last run's: a run that wrote none (a refused calculation) leaves
// none to show, not the run's before it.
TEST_F(BlattTest, ResultsAreOnlyTheLastRunsOwn) {
    Read();
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(result, "LF_0"), "relTd", 0.6);
    lap.ReadResults(doc);
    ASSERT_EQ(lap.m_results.size(), lap.m_loads.size());
    EXPECT_DOUBLE_EQ(lap.m_results[0].rel_Td, 0.6);
    ZVDOM_DeleteElement(result);
    lap.ReadResults(doc);
    ASSERT_EQ(lap.m_results.size(), lap.m_loads.size());
    EXPECT_DOUBLE_EQ(lap.m_results[0].rel_Td, 0.0);
}

TEST_F(BlattTest, WrittenAndReadBackAgain) {
    Read();
    lap.Gruppen = 0;
    lap.BemAuf = 2;
    lap.m_loads[2].Qz = 7.5;
    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    ZVDOM_SetString(ZVDOM_GetRootElement(copy), "version", ZVDOM_GetString(root, "version"));
    lap.WriteData(copy);
    CBlatt back;
    back.ReadData(copy, ZVDOM_GetDouble(root, "version"));
    EXPECT_EQ(back.Schnitt, 20);
    EXPECT_EQ(back.BemAuf, 2);
    EXPECT_EQ(back.Gruppen, 0);
    EXPECT_DOUBLE_EQ(back.m_loads[2].Qz.GetValue(), 7.5);
    EXPECT_EQ(back.Verstaerkung.Mat, lap.Verstaerkung.Mat);
    EXPECT_EQ(back.m_group.DiameterText(), "12 mm");
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(copy), "input"), "Ausgabe"), 23);
    ZVDOM_CloseDoc(copy);
}

// A distance the lap does not use (one group, or a lying lap) reads as 0, as the pages and
// the minimum spacings take it; a save keeps the stored one unless the data set another.
TEST_F(BlattTest, AnUnusedGroupDistanceIsSavedAsStored) {
    struct Case {
        const char* why;
        int schnitt, gruppen;
        const char* stored;  // "Abstand" as the position holds it
        std::function<void(CBlatt&)> edit;
        double read;        // the distance the data hold
        const char* saved;  // "Abstand" as a save writes it
    };
    const Case cases[] = {
        {"one group on an upright lap, as an import writes it", 10, 0, "50", {}, 0, "50"},
        {"a lying lap", 20, 1, "35.5", {}, 0, "35.5"},
        {"two groups on an upright lap use it", 10, 1, "30", {}, 30, "30"},
        {"a switch to one group sets it to 0", 10, 1, "30",
         [](CBlatt& l) {
             l.Gruppen = 0;
             l.Abstand = 0.0;
         },
         30, "0"},
        {"a switch to two groups takes the default", 10, 0, "40",
         [](CBlatt& l) {
             l.Gruppen = 1;
             l.Abstand = 50.0;
         },
         0, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Read([&](ZVHANDLE, ZVHANDLE in) {
            const ZVHANDLE anschluss = ZVDOM_FindFirstChild(in, "anschluss");
            ZVDOM_SetInt(anschluss, "Schnitt", c.schnitt);
            ZVDOM_SetInt(anschluss, "Gruppen", c.gruppen);
            ZVDOM_SetString(anschluss, "Abstand", c.stored);
        });
        EXPECT_DOUBLE_EQ(lap.Abstand.GetValue(), c.read);
        if (c.edit) c.edit(lap);
        const ZVHANDLE copy = ZVDOM_CreateDoc("");
        ZVDOM_SetString(ZVDOM_GetRootElement(copy), "version", ZVDOM_GetString(root, "version"));
        lap.WriteData(copy);
        const ZVHANDLE written =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(copy), "input"), "anschluss");
        EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(written, "Abstand"), std::stod(c.saved));
        ZVDOM_CloseDoc(copy);
        ZVDOM_CloseDoc(doc);
        doc = 0;
        lap = CBlatt{};
    }
}

// Two groups of a standing lap share a load case by the lever rule; a negative distance (which
// the input check refuses) is no lever arm: the moment never lowers the shear, the shear part
// alone counts, as at a distance with no moment to share.
TEST_F(BlattTest, ANegativeGroupDistanceSharesNoMoment) {
    const auto minima = [&](double abstand, double my) {
        lap = CBlatt();
        if (doc) ZVDOM_CloseDoc(doc);
        Read([&](ZVHANDLE, ZVHANDLE i) {
            Set(i, "anschluss", "Schnitt", 11);
            Set(i, "anschluss", "Gruppen", 1);
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(i, "anschluss"), "Abstand", abstand);
            const ZVHANDLE first = ZVDOM_FindFirstChild(i, "lasten_0");
            ZVDOM_SetDouble(first, "Qz", 10);
            ZVDOM_SetDouble(first, "My", my);
            for (const char* key : {"Nb", "Qz", "My"})
                ZVDOM_SetDouble(ZVDOM_FindFirstChild(i, "lasten_1"), key, 0);
        });
        lap.CalcMinDistances();
        const CVerbind& g = lap.m_group;
        return std::array{g.min_aup.GetValue(), g.min_arp.GetValue(), g.min_aus.GetValue(),
                          g.min_ars.GetValue()};
    };
    const auto shearAlone = minima(40, 0);
    EXPECT_EQ(minima(-40, 4), shearAlone);
    // the moment does count over a distance
    EXPECT_NE(minima(40, 4), shearAlone);
}

TEST_F(BlattTest, OlderAndDamagedValuesAreRead) {
    struct Row {
        const char* what;
        std::function<void(ZVHANDLE, ZVHANDLE)> edit;
        std::function<void(const CBlatt&)> check;
    };
    // A document of `version` holding the output word `word`: how many switches it leaves on.
    const auto outputWordOfVersion = [](const char* version, int word, int on) {
        return Row{"the output word by the document's version",
                   [=](ZVHANDLE r, ZVHANDLE i) {
                       ZVDOM_SetString(r, "version", version);
                       ZVDOM_SetInt(i, "Ausgabe", word);
                   },
                   [=](const CBlatt& l) {
                       SCOPED_TRACE(version);
                       EXPECT_EQ(
                           l.m_bMaterialValues + l.m_bDrawLoads + l.m_bDrawGeometry + l.m_bOnlyGoverning, on);
                   }};
    };
    const Row rows[] = {
        {"kind 1 of old documents is 11",
         [](ZVHANDLE, ZVHANDLE i) {
             Set(i, "anschluss", "Schnitt", 1);
             ZVDOM_SetInt(i, "NAD", 0);
         },
         [](const CBlatt& l) { EXPECT_EQ(l.Schnitt, 11); }},
        {"a lying lap under the German annex is straight, without moments",
         [](ZVHANDLE, ZVHANDLE i) {
             Set(i, "anschluss", "Schnitt", 22);
             ZVDOM_SetDouble(ZVDOM_FindFirstChild(i, "lasten_0"), "My", 4);
         },
         [](const CBlatt& l) {
             EXPECT_EQ(l.Schnitt, 20);
             EXPECT_EQ(l.m_loads[1].My.GetValue(), 0);
         }},
        {"a design before 2013.02 designs the number",
         [](ZVHANDLE r, ZVHANDLE i) {
             ZVDOM_SetString(r, "version", "2012.01");
             Set(i, "anschluss", "Nachweis", 0);
             Set(i, "anschluss", "BemAuf", 0);
         },
         [](const CBlatt& l) {
             EXPECT_EQ(l.BemAuf, 1);
             EXPECT_EQ(l.m_group.AnzF, 1);
         }},
        {"an old load-case class is 1 under the design codes",
         [](ZVHANDLE, ZVHANDLE i) { Set(i, "lasten_0", "HZ", 11); },
         [](const CBlatt& l) { EXPECT_EQ(l.m_loads[1].HZ, 1); }},
        {"angle and notch length 0 give 90°",
         [](ZVHANDLE, ZVHANDLE i) {
             ZVDOM_SetDouble(ZVDOM_FindFirstChild(i, "Verstaerkung"), "alpha", 0);
             ZVDOM_SetDouble(ZVDOM_FindFirstChild(i, "Verstaerkung"), "le", 0);
         },
         [](const CBlatt& l) { EXPECT_EQ(l.Verstaerkung.alpha.GetValue(), 90); }},
        {"output word 31 sets four switches", [](ZVHANDLE, ZVHANDLE i) { ZVDOM_SetInt(i, "Ausgabe", 31); },
         [](const CBlatt& l) {
             EXPECT_EQ(l.m_bMaterialValues + l.m_bDrawLoads + l.m_bDrawGeometry + l.m_bOnlyGoverning, 4);
         }},
        // documents before 3.3 have no output word: the switches keep their defaults (all on)
        outputWordOfVersion("3.2", 0, 4),
        outputWordOfVersion("3.3", 0, 0),
        {"a damaged kind far out of range stays bounded",
         [](ZVHANDLE, ZVHANDLE i) { Set(i, "anschluss", "Schnitt", 4000000000LL); },
         [](const CBlatt& l) { EXPECT_LE(l.Schnitt, 1000); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        lap = CBlatt();
        if (doc) ZVDOM_CloseDoc(doc);
        Read(r.edit);
        r.check(lap);
    }
}

}  // namespace
}  // namespace lap_data
