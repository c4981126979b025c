// A position of the frame program gives one member's section in its loads element, one of the
// roof program its rafters (and collar beam) by keys of its input and loads elements. Every aspect
// of a type that takes such a size (calculation, input check, document, drawing) must read it
// into the same members: those its keys record names, and no others.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/documents/anschluss_output.h"
#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/calc/fixture_h4.h"
#include "tests/connection/calc/fixture_h7.h"
#include "tests/connection/calc/fixture_h8.h"
#include "tests/connection/documents/position_h1.h"
#include "tests/support/build_paths.h"

namespace {

// The frame member's section in the loads element: no stored member of the fixtures has it.
constexpr double kForeignB = 7.5, kForeignH = 33.5;

// A position built by a fixture of its type, kept alive with its handles; the loads element of
// a position another program wrote.
struct Position {
    std::shared_ptr<void> owner;
    ZVHANDLE input = 0, result = 0, loads = 0;
};

template <class Document, class Spec>
Position Built(const Spec& spec) {
    auto doc = std::make_shared<Document>(spec);
    return {doc, doc->input, doc->result};
}

// A sample position of the examples, opened as a document.
Position Sample(const char* name) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + name));
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (result == 0) result = ZVDOM_AddChildElement(root, "result");
    return {std::shared_ptr<void>(nullptr, [doc](void*) { ZVDOM_CloseDoc(doc); }),
            ZVDOM_FindFirstChild(root, "input"), result};
}

// One detail of the sample roof as the roof program's position ("calc" 1-4), its rafters'
// and collar beam's width and depth the foreign section, so that no stored member has it. The
// collar beam is an upper one (the loads' "Index" 4): its depth is "h_Kb2", "h_Kb1" keeps the
// sample's.
Position RoofPoint(int calc) {
    const RoofSample roof;
    auto point = std::make_shared<roof_single_test::SinglePoint>(roof, calc);
    for (const char* key : {"b_Sp", "b_Kb"}) ZVDOM_SetDouble(point->input, key, kForeignB);
    for (const char* key : {"h_Sp", "h_SpR", "h_Kb2"}) ZVDOM_SetDouble(point->loads, key, kForeignH);
    if (calc == 2) ZVDOM_SetInt(point->loads, "Index", 4);
    return {point, point->input, point->result, point->loads};
}

struct Case {
    const char* name;
    std::function<Position()> build;
    std::int64_t frameCode;     // the frame program's "calc" (the roof program's: 0)
    std::vector<int> members;   // the members the size belongs to
    std::vector<int> others;    // the type's other members, which keep their own
    std::vector<int> pictures;  // the drawing's items
};

SupportSpec SupportOfKind(int art) {
    SupportSpec s;
    s.art = art;
    return s;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"hanger", [] { return Built<HangerDocument>(HangerSpec{}); }, 10, {0}, {1, 2}, {99, -2}},
        {"splice plate", [] { return Built<SpliceDocument>(SpliceSpec{}); }, 41, {0}, {1}, {99}},
        {"lap joint", [] { return Sample("lap_joint_h2.zvx"); }, 21, {0}, {}, {99}},
        {"splice plate two groups", [] { return Built<SpliceDocument>(SpliceSpec{}); }, 42, {0}, {1}, {99}},
        {"slotted plate", [] { return Sample("slotted_plate_h5.zvx"); }, 51, {0}, {}, {99}},
        // the beam support: the supported beam, but the notched beam where the notch is the
        // support; every picture of the position, the document's charts included, alike
        {"support formed part",
         [] { return Built<SupportDocument>(SupportOfKind(0)); },
         71,
         {0},
         {1},
         {99, -1}},
        {"support sill", [] { return Built<SupportDocument>(SupportOfKind(1)); }, 72, {0}, {1}, {99, -2}},
        {"support notch", [] { return Built<SupportDocument>(SupportOfKind(2)); }, 73, {1}, {0}, {99, -3, 0}},
        {"support tenon", [] { return Built<SupportDocument>(SupportOfKind(3)); }, 74, {0}, {1}, {99, -4}},
        // the roof: both rafters of a ridge, the rafter and the collar beam of a collar-beam
        // joint, the rafter of a notched support and of a rafter foot; the roof program's
        // detail code draws the detail its input asks for
        {"roof ridge", [] { return RoofPoint(1); }, 0, {0, 1}, {2, 3}, {99}},
        {"roof collar beam", [] { return RoofPoint(2); }, 0, {0, 1}, {2}, {99}},
        {"roof notched support", [] { return RoofPoint(3); }, 0, {0}, {1}, {99}},
        {"roof rafter foot", [] { return RoofPoint(4); }, 0, {0}, {1}, {99}},
    };
    return cases;
}

class ForeignSize : public ConnectionDocumentTest {
protected:
    void SetUp() override {
        ConnectionDocumentTest::SetUp();
        InstallFormedParts(folders.install());
    }

    // The fixture's position made the frame program's: its names, its code and a loads element
    // with the frame member's section and one load case, saved so that a document can be written.
    // A position of another program already is one.
    ZVHANDLE MakeForeign(const Position& p, const Case& c) {
        if (p.loads != 0) {
            EXPECT_TRUE(ZVDOM_SaveDocAs(ZVDOM_GetDocument(p.input), folders.root() + "/roof.zvx"));
            return p.loads;
        }
        ZVDOM_SetString(p.input, "progname", "DOZO");
        ZVDOM_SetString(p.input, "modulename", "H1");
        ZVDOM_SetInt(p.input, "calc", c.frameCode);
        ZVDOM_SetInt(p.input, "Version", 1);
        const ZVHANDLE loads = ZVDOM_AddChildElement(ZVDOM_GetParentElement(p.input), "loads");
        ZVDOM_SetDouble(loads, "b", kForeignB);
        ZVDOM_SetDouble(loads, "h", kForeignH);
        ZVDOM_SetInt(loads, "Anzahl", 1);
        const ZVHANDLE lc = ZVDOM_AddChildElement(loads, "lasten_0");
        for (const char* key : {"N", "A"}) ZVDOM_SetDouble(lc, key, 12);
        ZVDOM_SetInt(lc, "kled", 2);
        EXPECT_TRUE(ZVDOM_SaveDocAs(ZVDOM_GetDocument(p.input), folders.root() + "/frame.zvx"));
        return loads;
    }

    // The members hold the foreign section, the type's other members their own.
    static void ExpectForeignIn(const CAnschluss& a, const Case& c) {
        for (int k : c.members) {
            const CBauteil& m = a.Bauteile[static_cast<std::size_t>(k)];
            EXPECT_DOUBLE_EQ(m.b.GetValue(), kForeignB) << "member " << k;
            EXPECT_DOUBLE_EQ(m.h.GetValue(), kForeignH) << "member " << k;
        }
        for (int k : c.others) {
            const CBauteil& other = a.Bauteile[static_cast<std::size_t>(k)];
            EXPECT_NE(other.b.GetValue(), kForeignB) << "member " << k;
            EXPECT_NE(other.h.GetValue(), kForeignH) << "member " << k;
        }
    }
};

TEST_F(ForeignSize, EveryAspectReadsTheSizeIntoTheSameMember) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Position p = c.build();
        const ZVHANDLE loads = MakeForeign(p, c);
        {
            SCOPED_TRACE("calculation");
            CAnschlussCalc calc;
            calc.m_hInput = p.input;
            calc.m_hLoads = loads;
            calc.m_hResult = p.result;
            const bool roof = p.loads != 0;
            calc.progname = roof ? "VOZU" : "DOZO";
            calc.modulename = roof ? "DACH" : "H1";
            calc.m_bNative = 0;
            calc.SetCode(static_cast<int>(ZVDOM_GetInt(p.input, roof ? "norm" : "Norm")),
                         static_cast<int>(ZVDOM_GetInt(p.input, "NAD")));
            calc.SetInputFindings({p.input, loads, {}, {}});
            const CAnschlussCalc::Calculation calculation =
                roof ? &CAnschlussCalc::CalculateRoofSinglePoint
                     : CAnschlussCalc::CalculationOfCode(c.frameCode);
            ASSERT_NE(calculation, nullptr);
            EXPECT_TRUE((calc.*calculation)()) << calc.m_strFailure;
            ExpectForeignIn(calc, c);
        }
        {
            SCOPED_TRACE("input check");
            CAnschlussPlausi check;
            CPlausiMessageList messages;
            check.Check(p.input, loads, &messages, TRUE);
            ExpectForeignIn(check, c);
        }
        {
            SCOPED_TRACE("document");
            CAnschlussOutput writer;
            EXPECT_TRUE(writer.WriteDocument(p.input, loads, p.result, FALSE, TRUE));
            ExpectForeignIn(writer, c);
        }
        for (int item : c.pictures) {
            SCOPED_TRACE("drawing, item " + std::to_string(item));
            CPlotarin2D g2;
            CPlotarin3D g3;
            CAnschlussDraw drawing;
            drawing.SetViews(&g2, &g3);
            drawing.Draw(p.input, loads, p.result, 1, true, true, true, item, 0);
            ExpectForeignIn(drawing, c);
        }
    }
}

}  // namespace
