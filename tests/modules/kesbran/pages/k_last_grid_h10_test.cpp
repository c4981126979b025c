// The glued-in rods' characteristic load grid as a user works it in the main dialog: rows
// deleted, copied and added, then the position taken back. Each stored load keeps its own
// design forces and load-duration class, which the grid does not show.
#include "modules/kesbran/pages/k_last_grid_h10.h"

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace k_last_grid_h10_test {
namespace {

std::string Number(double value) {
    return Format("%g", value);
}

// A stored load as one line: its characteristic fields, then its design fields.
std::string Describe(ZVHANDLE last) {
    const ZVHANDLE formula = ZVDOM_FindFirstChild(last, "Mz");
    return Format(
        "einw %d lf %d \"%s\" qa %s R %d art %d | N %s Qy %s Qz %s Mx %s My %s Mz %s (%s) kled %d",
        static_cast<int>(ZVDOM_GetInt(last, "einwirkung")), static_cast<int>(ZVDOM_GetInt(last, "Lastfall")),
        ZVDOM_GetString(last, "Text").c_str(), Number(ZVDOM_GetDouble(last, "qa")).c_str(),
        static_cast<int>(ZVDOM_GetInt(last, "Richtung")), static_cast<int>(ZVDOM_GetInt(last, "art")),
        Number(ZVDOM_GetDouble(last, "N")).c_str(), Number(ZVDOM_GetDouble(last, "Qy")).c_str(),
        Number(ZVDOM_GetDouble(last, "Qz")).c_str(), Number(ZVDOM_GetDouble(last, "Mx")).c_str(),
        Number(ZVDOM_GetDouble(last, "My")).c_str(), Number(ZVDOM_GetDouble(last, "Mz")).c_str(),
        formula ? ZVDOM_GetString(formula, "exp").c_str() : "", static_cast<int>(ZVDOM_GetInt(last, "kled")));
}

ZVHANDLE LoadsOf(ZVHANDLE document) {
    return ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input"), "Lasten");
}

std::vector<std::string> StoredLoads(ZVHANDLE document) {
    std::vector<std::string> loads;
    for (ZVHANDLE l = ZVDOM_FindFirstChild(LoadsOf(document), "last"); l != 0;
         l = ZVDOM_FindNextChild(l, "last"))
        loads.push_back(Describe(l));
    return loads;
}

// Every load of the sample gets design forces and a load-duration class of its own (a formula
// for Mz among them), as the design-load page would have left them.
void GiveEachLoadItsDesignForces(ZVHANDLE document) {
    int i = 0;
    for (ZVHANDLE l = ZVDOM_FindFirstChild(LoadsOf(document), "last"); l != 0;
         l = ZVDOM_FindNextChild(l, "last"), ++i) {
        ZVDOM_SetDouble(l, "N", 10.0 * (i + 1));
        ZVDOM_SetDouble(l, "Qy", 0.5 + i);
        ZVDOM_SetDouble(l, "Qz", -1.0 - i);
        ZVDOM_SetDouble(l, "Mx", 0.25 * (i + 1));
        ZVDOM_SetDouble(l, "My", 100.0 + i);
        ZVDOM_SetDouble(l, "Mz", 1.5 * (i + 1));
        ZVDOM_SetString(ZVDOM_AddChildElement(l, "Mz"), "exp", Format("%d*1.5", i + 1));
        ZVDOM_SetInt(l, "kled", i % 4 + 1);
    }
}

constexpr int kNew = -1;

// What the user does on the grid, and the sample's loads by index that are then stored in
// order (kNew for the load typed into the empty row).
struct SRowCase {
    const char* what;
    void (*act)(CUiDriver& driver, CGridDriver& cells, CKLastGrid& grid);
    std::vector<int> expected;
};

void PrintTo(const SRowCase& c, std::ostream* os) {
    *os << c.what;
}

void RowMenu(CUiDriver& driver, CGridDriver& cells, CKLastGrid& grid, int row, const char* item) {
    driver.OnMenu(item);
    cells.RightClickCell(grid, row, 1);
}

const SRowCase kRowCases[] = {
    {"first row deleted",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) { RowMenu(d, c, g, 1, "Last löschen"); },
     {1, 2, 3, 4, 5}},
    {"middle row deleted",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) { RowMenu(d, c, g, 3, "Last löschen"); },
     {0, 1, 3, 4, 5}},
    {"last row deleted",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) { RowMenu(d, c, g, 6, "Last löschen"); },
     {0, 1, 2, 3, 4}},
    {"second row copied",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) { RowMenu(d, c, g, 2, "Last kopieren"); },
     {0, 1, 1, 2, 3, 4, 5}},
    {"last row copied",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) { RowMenu(d, c, g, 6, "Last kopieren"); },
     {0, 1, 2, 3, 4, 5, 5}},
    {"load typed into the empty row",
     [](CUiDriver&, CGridDriver& c, CKLastGrid& g) { ASSERT_TRUE(c.TypeIntoCell(g, 7, 11, "7")); },
     {0, 1, 2, 3, 4, 5, kNew}},
    {"row copied then first deleted",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) {
         RowMenu(d, c, g, 4, "Last kopieren");
         RowMenu(d, c, g, 1, "Last löschen");
     },
     {1, 2, 3, 3, 4, 5}},
    {"middle row deleted then load typed",
     [](CUiDriver& d, CGridDriver& c, CKLastGrid& g) {
         RowMenu(d, c, g, 2, "Last löschen");
         ASSERT_TRUE(c.TypeIntoCell(g, 6, 11, "7"));
     },
     {0, 2, 3, 4, 5, kNew}},
};

class GluedRodsLoadRows : public ZarnDlgHost, public testing::WithParamInterface<SRowCase> {
protected:
    CUiDriver driver;
    CGridDriver cells{driver};
};

// Deleting the first, a middle or the last row, copying a row, typing a new load into the empty
// row: the saved loads are the sample's in the grid's new order, each with its own design values;
// a copy carries its row's, a new load none.
TEST_P(GluedRodsLoadRows, KeepTheirOwnDesignForces) {
    // the load typed after the last one: the action of the load above with a load case of it, no
    // design forces
    const std::string typed = "einw 3 lf 3 \"\" qa 7 R 0 art 0 | N 0 Qy 0 Qz 0 Mx 0 My 0 Mz 0 () kled 0";
    const SRowCase& c = GetParam();
    const ZVHANDLE document = Open("glued_rods_h10.zvx");
    GiveEachLoadItsDesignForces(document);
    const std::vector<std::string> sample = StoredLoads(document);
    ASSERT_EQ(sample.size(), 6u);
    SetData(document);
    const int tab = TabIndex(TabTitles(), "Lasten");
    ASSERT_GE(tab, 0);
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
    auto* page = dynamic_cast<CKLast*>(m_dialog->Page(m_dialog->SlotOnTab(tab)));
    ASSERT_NE(page, nullptr);
    c.act(driver, cells, page->m_grid);
    std::vector<std::string> expected;
    for (const int i : c.expected)
        expected.push_back(i == kNew ? typed : sample[static_cast<std::size_t>(i)]);
    // the grid shows the loads as they now stand: the title row, one row each and the empty row
    EXPECT_EQ(page->m_grid.GetRowCount(), static_cast<int>(expected.size()) + 2);
    GetData(document);
    EXPECT_EQ(StoredLoads(document), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GluedRodsLoadRows, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<SRowCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (*p != ' ')
                                     name += name.empty() || p[-1] != ' '
                                                 ? *p
                                                 : static_cast<char>(std::toupper(*p));
                             return name;
                         });

}  // namespace
}  // namespace k_last_grid_h10_test
