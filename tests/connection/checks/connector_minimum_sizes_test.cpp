// The smallest member sizes of connectors ("Dübel bes. Bauart") in the checks of the hanger,
// the lap joint, the dowel circle and the splice plate: a size below the minimum is named
// (E 44), a size at it passes; a minimum the connector's record does not give cannot be
// checked and is refused (E 28 at the connector's type row, naming the connector, the code and
// the value) instead of passing every member.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/checks/anschluss_plausi.h"
#include "connection/design/verbind.h"
#include "tests/connection/calc/fixture_h1.h"
#include "tests/connection/calc/fixture_h3.h"
#include "tests/connection/calc/fixture_h4.h"
#include "tests/connection/checks/check_fixture.h"
#include "tests/support/build_paths.h"

namespace connector_minimum_sizes {
namespace {

using check_rows::E;

CPlausiMessageList Checked(ZVHANDLE input) {
    CPlausiMessageList messages;
    CAnschlussPlausi check;
    check.Check(input, input, &messages, TRUE);
    return messages;
}

// The hanger with connectors; `size` is the post's depth across the strap (Bohrung 0).
CPlausiMessageList Hanger(int norm, const char* type, const char* diameter, double size) {
    HangerSpec s;
    SetConnectors(s, norm, type, diameter);
    s.post.h = size;
    HangerDocument doc(s);
    return Checked(doc.input);
}

// The standing lap joint of the sample with connectors; `size` is the member's depth. Its two
// load cases are both loaded.
CPlausiMessageList Lap(int norm, const char* type, const char* diameter, double size) {
    const ZVHANDLE file = ZVDOM_OpenDoc(SourcePath("examples/lap_joint_h2.zvx"));
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(file), "input");
    ZVDOM_SetInt(input, "Norm", norm);
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    ZVDOM_SetInt(anschluss, "Schnitt", 10);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "Verstaerkung"), "brac", 0);
    ZVDOM_SetString(anschluss, "Feuchte", norm == 0 ? "trocken" : "Feuchteklasse 1");
    const ZVHANDLE member = ZVDOM_FindFirstChild(input, "balken");
    if (norm == 0) ZVDOM_SetString(member, "Mat", "NH S 10");
    ZVDOM_SetDouble(member, "h", size);
    // the group's kind, type and diameter by their places in the lists the check builds
    CVerbind g;
    g.SetCode(norm, 0);
    g.SetSystem(10);
    g.FillKindList(20);
    g.SelectByName("Dübel bes. Bauart");
    g.FillTypeList(false);
    for (std::size_t i = 0; i < g.m_Types.size(); ++i)
        if (g.m_Types[i] == type) g.m_nType = static_cast<int>(i);
    g.FillDiameterList(true, false);
    const ZVHANDLE group = ZVDOM_FindFirstChild(input, "Gruppe");
    ZVDOM_SetInt(group, "Typ", g.m_nKind);
    ZVDOM_SetInt(group, "Art", g.m_nType);
    for (std::size_t i = 0; i < g.m_Diameters.size(); ++i)
        if (g.m_Diameters[i] == diameter) ZVDOM_SetInt(group, "Durchm", static_cast<int>(i));
    CPlausiMessageList messages = Checked(input);
    ZVDOM_CloseDoc(file);
    return messages;
}

// The dowel circle with connectors; `size` is the column's depth.
CPlausiMessageList Circle(int norm, const char* type, const char* diameter, double size) {
    CircleSpec s;
    SetCircleConnectors(s, norm, type, diameter);
    s.column.h = size;
    CircleDocument doc(s);
    return Checked(doc.input);
}

// The splice plate with connectors in group 0; `size` is the beam's depth (the plates stay
// 24 cm deep).
CPlausiMessageList Splice(int norm, const char* type, const char* diameter, double size) {
    SpliceSpec s;
    SetSpliceConnectors(s, norm, type, diameter);
    s.beam.h = size;
    SpliceDocument doc(s);
    return Checked(doc.input);
}

class ConnectorMinimumSizes : public CheckTest {};

// The refusals of a missing minimum at the row: E 28 naming the connector, the code and the
// value the database lacks in words (a minimum width, "Mindestholzbreite … (minB_…)", in
// every case of the table).
int MissingCount(const CPlausiMessageList& list, const check_rows::Expected& e) {
    int n = 0;
    for (const CPlausiMessages& m : list)
        n += m.m_strText.rfind(check_rows::Text(e.number) + " Dem Verbindungsmittel „", 0) == 0 &&
             m.m_strText.find("“ fehlt unter ") != std::string::npos &&
             m.m_strText.find(": Mindestholzbreite") != std::string::npos &&
             m.m_strText.find(" (minB_") != std::string::npos && m.m_bError == e.error &&
             m.m_nPage == e.page && m.m_nGrid == e.grid && m.m_nItem == e.item && m.m_nColumn == e.column;
    return n;
}

// What a user's database may give where the shipped one gives no minimum (cm): the record's
// other minima stay as shipped.
const std::vector<SMaterialValue> kGivenMinima = {
    {"Appel 95", "minB_30", "16", "cm"},       {"Appel 95", "minB_90", "16", "cm"},
    {"Ringdübel 65", "minB_30_S", "16", "cm"}, {"Ringdübel 65", "minB_30_M", "16", "cm"},
    {"Ringdübel 65", "minB_90_S", "16", "cm"}, {"Ringdübel 65", "minB_90_M", "16", "cm"},
};

struct Case {
    const char* what;
    std::function<CPlausiMessageList(double size)> check;
    check_rows::Expected typeRow;   // where a minimum the record lacks is refused
    check_rows::Expected tooSmall;  // where a size below the minimum is named
    bool shippedLacksIt;            // the shipped database gives no minimum under the code
    double minimum;                 // the size that just passes (given where it lacks it)
    int cases = 1;                  // the loaded cases, each naming a size below the minimum
};

TEST_F(ConnectorMinimumSizes, BelowTheMinimumIsNamedAndAMissingMinimumRefused) {
    const auto hanger = [](int norm, const char* type, const char* d) {
        return [=](double size) { return Hanger(norm, type, d, size); };
    };
    const auto lap = [](int norm, const char* type, const char* d) {
        return [=](double size) { return Lap(norm, type, d, size); };
    };
    const auto circle = [](int norm, const char* type, const char* d) {
        return [=](double size) { return Circle(norm, type, d, size); };
    };
    const auto splice = [](int norm, const char* type, const char* d) {
        return [=](double size) { return Splice(norm, type, d, size); };
    };
    const Case cases[] = {
        {"hanger, DIN 1052:1988, Appel 95",
         hanger(0, "Appel ", "95 mm"),
         {28, E, 2, 3, 1, 1},
         {44, E, 2, 1, 6, 1},
         true,
         16},
        {"hanger, SIA 265, half ring 65 (4/3 dc per row of two)",
         hanger(3, "Halb-Ringdübel ", "65 mm"),
         {28, E, 2, 3, 1, 1},
         {44, E, 2, 1, 6, 1},
         false,
         17.34},
        {"hanger, EC 5, C2 117 (1.2 dc)",
         hanger(2, "C2 ", "117 mm"),
         {28, E, 2, 3, 1, 1},
         {44, E, 2, 1, 6, 1},
         false,
         14.04},
        {"lap joint, DIN 1052:1988, Appel 95",
         lap(0, "Appel ", "95 mm"),
         {28, E, 2, 1, 1, 1},
         {44, E, 2, 0, 6, 1},
         true,
         16,
         2},
        {"lap joint, SIA 265, ring 65",
         lap(3, "Ringdübel ", "65 mm"),
         {28, E, 2, 1, 1, 1},
         {44, E, 2, 0, 6, 1},
         true,
         16,
         2},
        {"dowel circle, DIN 1052:1988, Appel 95",
         circle(0, "Appel ", "95 mm"),
         {28, E, 2, 2, 1, 1},
         {44, E, 2, 1, 6, 1},
         true,
         16},
        {"dowel circle, SIA 265, ring 65",
         circle(3, "Ringdübel ", "65 mm"),
         {28, E, 2, 2, 1, 1},
         {44, E, 2, 1, 6, 1},
         true,
         16},
        {"splice plate, DIN 1052:1988, Appel 95",
         splice(0, "Appel ", "95 mm"),
         {28, E, 2, 2, 1, 1},
         {44, E, 2, 0, 6, 1},
         true,
         16},
        {"splice plate, SIA 265, ring 65",
         splice(3, "Ringdübel ", "65 mm"),
         {28, E, 2, 2, 1, 1},
         {44, E, 2, 0, 6, 1},
         true,
         16},
    };
    for (const bool given : {false, true}) {
        if (given) UseMaterials({}, kGivenMinima);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (given ? ", minimum given" : ", shipped database"));
            const bool lacking = c.shippedLacksIt && !given;
            for (const double size : {c.minimum - 0.1, c.minimum}) {
                SCOPED_TRACE(size);
                const CPlausiMessageList messages = c.check(size);
                EXPECT_EQ(MissingCount(messages, c.typeRow), lacking ? 1 : 0) << Describe(messages);
                EXPECT_EQ(CountOf(messages, c.tooSmall), !lacking && size < c.minimum ? c.cases : 0)
                    << Describe(messages);
            }
        }
    }
}

}  // namespace
}  // namespace connector_minimum_sizes
