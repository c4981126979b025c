// The table dialog driven through its preview (clicks, drags and the column menu of the
// graph control) and its edit fields, and its table templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/calcdoc/editor/table_template.h"
#include "framework/calcdoc/editor/wevo_grid_dlg.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/zev_folders.h"

namespace {

using Row = COleRichEditCtrl::CRtfTableRow;

// Twips per centimetre: an inch is 1440 twips and 2.54 cm, which gives about 566.93.
constexpr double kCm = 1440.0 / 2.54;

// Rounds to the nearest whole twip, for lengths of zero and up: 2 cm is 1133.86 twips and becomes
// 1134. Because of this rounding the tests compare centimetres with a tolerance of 0.01.
int Twips(double cm) {
    return static_cast<int>(cm * kCm + 0.5);
}

// Builds the table as RTF and parses it back, so that spans, borders and cell texts are the
// parser's own. The texts are numbered row by row: with two columns the third row starts at t4.
// They come back with a leading blank, which is why the tests expect " t0" and not "t0".
std::vector<Row> TableRows(int rows, const std::vector<int>& widths) {
    std::string rtf;
    std::vector<std::string> texts;
    for (int i = 0; i < rows * static_cast<int>(widths.size()); ++i) texts.push_back("t" + std::to_string(i));
    BuildTableRtf(rows, static_cast<int>(widths.size()), widths, texts, rtf);
    std::vector<Row> parsed;
    ParseTableRows(rtf.c_str(), parsed);
    return parsed;
}

// m_aCellX holds right borders measured from the left edge of the table, so a width is the
// distance to the border before: borders at 1134 and 2835 give 2 cm and 3 cm. The list of rows
// must not be empty.
std::vector<double> FirstRowWidthsCm(const std::vector<Row>& rows) {
    std::vector<double> out;
    int previous = 0;
    for (int x : rows.front().m_aCellX) {
        out.push_back((x - previous) / kCm);
        previous = x;
    }
    return out;
}

class GridDlgTest : public ::testing::Test {
protected:
    // Runs the dialog on `rows`, lets `act` drive it, and confirms with OK.
    void Run(std::vector<Row> rows, const std::function<void(CWevoGridDlg&)>& act) {
        // The handler has to be in place before DoModal, which returns only once the handler has
        // ended the dialog. After that dialog.m_rows holds the confirmed rows for the test to
        // check.
        dialog.m_rows = std::move(rows);
        ui.OnModal(11503, [&](CDialog& d) {
            act(static_cast<CWevoGridDlg&>(d));
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    // The left and right of column j (1-based) of the first row, in cm.
    static double Left(const CWevoGridDlg& d, int j) {
        // The left of a column is the right border of the one before it, hence index j - 2; column
        // 1 has no such neighbour and starts at 0.
        return j == 1 ? 0.0 : d.m_rows.front().m_aCellX[static_cast<std::size_t>(j - 2)] / kCm;
    }
    static double Right(const CWevoGridDlg& d, int j) {
        return d.m_rows.front().m_aCellX[static_cast<std::size_t>(j - 1)] / kCm;
    }

    ZevFolders folders;
    CUiDriver ui;
    CWevoGridDlg dialog;
};

TEST_F(GridDlgTest, ShowsTheDefaultTableWidthAndCounts) {
    std::string label;
    // The seven widths add up to 9014 twips, which is 15.9 cm, the figure expected in the label.
    // Field 11549 shows the number of columns and 11550 the number of rows.
    Run(TableRows(2, {2835, 850, 283, 2948, 397, 964, 737}), [&](CWevoGridDlg& d) {
        label = GetWindowText(CUiDriver::Item(d.m_hWnd, 1016));
        EXPECT_EQ(GetWindowText(CUiDriver::Item(d.m_hWnd, 11549)), "7");
        EXPECT_EQ(GetWindowText(CUiDriver::Item(d.m_hWnd, 11550)), "2");
    });
    EXPECT_EQ(label, "Aktuell: 15.9 cm ändern auf:");
}

TEST_F(GridDlgTest, DeletingTheMiddleColumnGivesItsWidthToTheNextOne) {
    Run(TableRows(2, {Twips(2), Twips(3), Twips(4)}), [&](CWevoGridDlg& d) {
        // Column 2 reaches from 2 to 5 cm, so the click lands in its middle at 3.5 cm. The click
        // has to come first, because the menu command works on the selected column.
        d.m_graph.Click((Left(d, 2) + Right(d, 2)) / 2, 0.25);
        EXPECT_EQ(d.m_nSelected, 2);
        ASSERT_TRUE(d.m_graph.ChooseMenu(1002));
    });
    const std::vector<double> widths = FirstRowWidthsCm(dialog.m_rows);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_NEAR(widths[0], 2.0, 0.01);
    // The last column had 4 cm and takes over the 3 cm of the deleted one, so the total stays at 9
    // cm.
    EXPECT_NEAR(widths[1], 7.0, 0.01);
    // The second row must lose its cell as well, and its text list must stay as long as its cell
    // count.
    EXPECT_EQ(dialog.m_rows[1].m_nCells, 2);
    EXPECT_EQ(dialog.m_rows[1].m_aCellText.size(), 2u);
}

TEST_F(GridDlgTest, InsertingColumnsSplitsTheChosenColumn) {
    struct Case {
        int command;
        std::vector<double> widths;
        std::vector<std::string> texts;
    };
    // Both commands halve the chosen 2 cm column into 1 and 1 and leave the 3 cm column alone.
    // 2001 puts the new cell before the chosen one with a blank as its text, 3001 puts it behind
    // with an empty text.
    const Case cases[] = {
        {2001, {1, 1, 3}, {" ", " t0", " t1"}},
        {3001, {1, 1, 3}, {" t0", "", " t1"}},
    };
    for (const Case& c : cases) {
        CWevoGridDlg local;
        dialog.m_rows.clear();
        local.m_rows = TableRows(1, {Twips(2), Twips(3)});
        ui.OnModal(11503, [&](CDialog& d) {
            auto& g = static_cast<CWevoGridDlg&>(d);
            // 1.0 cm lies in the first column, which reaches from 0 to 2 cm.
            g.m_graph.Click(1.0, 0.25);
            ASSERT_TRUE(g.m_graph.ChooseMenu(c.command));
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        ASSERT_EQ(local.DoModal(), IDOK);
        const std::vector<double> widths = FirstRowWidthsCm(local.m_rows);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.command;
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 0.01) << c.command;
        EXPECT_EQ(local.m_rows.front().m_aCellText, c.texts);
    }
}

TEST_F(GridDlgTest, DraggingABorderStopsAtItsNeighbours) {
    struct Case {
        double dx;
        double expected;  // the first border afterwards, cm
    };
    // Borders at 2, 5 and 9 cm: the first may move between 0 and 5 cm.
    const Case cases[] = {{1.0, 3.0}, {3.0, 5.0}, {3.5, 2.0}, {-2.0, 0.0}, {-2.5, 2.0}};
    // A border may land exactly on its neighbour: 2 + 3 gives 5 and 2 - 2 gives 0. A drag beyond
    // that is dropped, not cut to the limit: 2 + 3.5 would be 5.5, so the border is back at 2.
    for (const Case& c : cases) {
        CWevoGridDlg local;
        local.m_rows = TableRows(2, {Twips(2), Twips(3), Twips(4)});
        ui.OnModal(11503, [&](CDialog& d) {
            auto& g = static_cast<CWevoGridDlg&>(d);
            // The border is dragged at a negative height, while columns are clicked at 0.25. The
            // height follows the table width: 9 cm gives u = 1.125 and a y of about -0.28.
            const double u = Right(g, 3) * 0.125;
            g.m_graph.Drag(2.0, -0.25 * u, 2.0 + c.dx, -0.25 * u);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        ASSERT_EQ(local.DoModal(), IDOK);
        EXPECT_NEAR(local.m_rows[0].m_aCellX[0] / kCm, c.expected, 0.01) << c.dx;
        // A border belongs to the whole table, so the second row has to carry exactly the same
        // position in twips.
        EXPECT_EQ(local.m_rows[1].m_aCellX[0], local.m_rows[0].m_aCellX[0]) << c.dx;
    }
}

TEST_F(GridDlgTest, RowCountChangesFlagRowsAndKeepTheirTextsUntilOk) {
    Run(TableRows(3, {Twips(2), Twips(4)}), [&](CWevoGridDlg& d) {
        HWND rows = CUiDriver::Item(d.m_hWnd, 11550);
        ui.SetText(rows, "2");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
        // Lowering the count only flags the surplus row and keeps it in the list. Raising the
        // count again clears the flag, so the row returns with its text instead of being made
        // anew.
        EXPECT_EQ(d.m_rows[2].m_bDeleted, 1);
        ui.SetText(rows, "3");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
        EXPECT_EQ(d.m_rows[2].m_bDeleted, 0);
        ui.SetText(rows, "5");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
    });
    ASSERT_EQ(dialog.m_rows.size(), 5u);
    // Third row, first cell: two rows of two cells come before it, so its text is t4.
    EXPECT_EQ(dialog.m_rows[2].m_aCellText[0], " t4");
    EXPECT_EQ(dialog.m_rows[4].m_aCellText, (std::vector<std::string>{" ", " "}));
    // A start of -1 marks a row that has no place in the RTF text yet.
    EXPECT_EQ(dialog.m_rows[4].m_nStart, -1);
}

TEST_F(GridDlgTest, AddingColumnsAddsOneCentimetreEach) {
    Run(TableRows(1, {Twips(8), Twips(8)}), [&](CWevoGridDlg& d) {
        // Going from two to four columns leaves the old ones in front; the new ones are at index 2
        // and 3.
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11549), "4");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
    });
    const std::vector<double> widths = FirstRowWidthsCm(dialog.m_rows);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_NEAR(widths[2], 1.0, 0.01);
    EXPECT_NEAR(widths[3], 1.0, 0.01);
}

TEST_F(GridDlgTest, HostileCountsAreKeptWithinATable) {
    Run(TableRows(1, {Twips(8), Twips(16)}), [&](CWevoGridDlg& d) {
        // The first pass tries counts far too high, the second negative ones on the result of the
        // first. At the end there may be no more than 1000 rows and 63 columns, and at least one
        // row must be left for front().
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11549), "2000000000");
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11550), "2000000000");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11549), "-3");
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11550), "-3");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
    });
    EXPECT_LE(dialog.m_rows.size(), 1000u);
    EXPECT_LE(dialog.m_rows.front().m_nCells, 63);
}

TEST_F(GridDlgTest, TotalWidthRules) {
    struct Case {
        int rule;
        double width;
        std::vector<double> expected;
        bool message;
    };
    // The table is 8 + 8 = 16 cm wide. Rule 0 scales all columns, so 8 cm gives 4 and 4. Rule 1
    // takes the difference from the first column and rule 2 from the last, so 12 cm makes that one
    // 4. For 7 cm they would have to take 9 from a column of 8, so a message appears and the
    // widths stay.
    const Case cases[] = {
        {0, 8.0, {4, 4}, false}, {1, 12.0, {4, 8}, false}, {2, 12.0, {8, 4}, false},
        {1, 7.0, {8, 8}, true},  {2, 7.0, {8, 8}, true},
    };
    for (const Case& c : cases) {
        CWevoGridDlg local;
        local.m_rows = TableRows(2, {Twips(8), Twips(8)});
        // The driver collects the message boxes of all cases, so each case compares with the count
        // before its own run.
        const std::size_t boxes = ui.Boxes().size();
        ui.OnModal(11503, [&](CDialog& d) {
            ui.Choose(CUiDriver::Item(d.m_hWnd, 1018), c.rule);
            ui.SetText(CUiDriver::Item(d.m_hWnd, 1017), std::to_string(c.width));
            ui.Click(CUiDriver::Item(d.m_hWnd, 1019));
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        ASSERT_EQ(local.DoModal(), IDOK);
        const std::vector<double> widths = FirstRowWidthsCm(local.m_rows);
        ASSERT_EQ(widths.size(), 2u);
        EXPECT_NEAR(widths[0], c.expected[0], 0.01) << c.rule << " " << c.width;
        EXPECT_NEAR(widths[1], c.expected[1], 0.01) << c.rule << " " << c.width;
        EXPECT_EQ(ui.Boxes().size() > boxes, c.message);
    }
}

TEST_F(GridDlgTest, SavesAndLoadsTemplatesInTheTemplateFolder) {
    std::filesystem::create_directories(GetTableTemplateDir());
    // The file dialog is answered with a bare name, so finding the file in the template folder
    // shows that the dialog works in that folder.
    ui.OnFileDialog("drei.ttp");
    Run(TableRows(2, {Twips(1), Twips(2), Twips(3)}),
        [&](CWevoGridDlg& d) { ui.Click(CUiDriver::Item(d.m_hWnd, 11555)); });
    const std::string file = GetTableTemplateDir() + "drei.ttp";
    ASSERT_TRUE(std::filesystem::exists(file));
    int columns = 0;
    std::vector<int> widths;
    ASSERT_TRUE(ReadTableTemplate(file, columns, widths));
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(widths, (std::vector<int>{Twips(1), Twips(2), Twips(3)}));

    // Loading it into a two-row, two-column table gives two rows of three columns.
    CWevoGridDlg local;
    local.m_rows = TableRows(2, {Twips(8), Twips(8)});
    ui.OnFileDialog("drei.ttp");
    ui.OnModal(11503, [&](CDialog& d) {
        ui.Click(CUiDriver::Item(d.m_hWnd, 11556));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_EQ(local.DoModal(), IDOK);
    ASSERT_EQ(local.m_rows.size(), 2u);
    for (const Row& row : local.m_rows) {
        EXPECT_EQ(row.m_nCells, 3);
        // The last right border is the sum of the loaded widths: 567 + 1134 + 1701 = 3402 twips.
        EXPECT_EQ(row.m_aCellX.back(), Twips(1) + Twips(2) + Twips(3));
        // The table had two columns, so the third cell has no text of its own and gets a blank.
        EXPECT_EQ(row.m_aCellText[2], " ");
    }

    // Saving over it asks first; No keeps the file.
    ui.OnFileDialog("drei.ttp");
    ui.OnMessageBox("existiert bereits", IDNO);
    // This table has one column, so the count of 3 read afterwards proves that the file was not
    // overwritten.
    Run(TableRows(1, {Twips(2)}), [&](CWevoGridDlg& d) { ui.Click(CUiDriver::Item(d.m_hWnd, 11555)); });
    ASSERT_TRUE(ReadTableTemplate(file, columns, widths));
    EXPECT_EQ(columns, 3);
}

TEST(TableTemplate, RefusesHostileFiles) {
    ZevFolders folders;
    struct Case {
        const char* xml;
        bool ok;
    };
    // A column count that is too large or negative, a missing table element and broken XML make
    // the file unreadable. A bad width does not: the file is accepted and the width is brought
    // into range.
    const Case cases[] = {
        {"<root><table nCol=\"2\" colWidth_0=\"100\" colWidth_1=\"200\"/></root>", true},
        {"<root><table nCol=\"2000000000\"/></root>", false},
        {"<root><table nCol=\"-4\"/></root>", false},
        {"<root><other nCol=\"2\"/></root>", false},
        {"<root><table nCol=\"1\" colWidth_0=\"99999999999999\"/></root>", true},
        {"<root><table nCol=\"1\" colWidth_0=\"-7\"/></root>", true},
        {"<root><table nCol=\"3\"", false},
        {"", false},
    };
    const std::string path = folders.root() + "/t.ttp";
    for (const Case& c : cases) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before it is read.
        std::ofstream(path, std::ios::trunc) << "<?xml version=\"1.0\"?>" << c.xml;
        int columns = 0;
        std::vector<int> widths;
        EXPECT_EQ(ReadTableTemplate(path, columns, widths), c.ok) << c.xml;
        // Checked for refused files too: whatever widths are handed out must lie between 0 and
        // 31680 twips, which is 22 inches.
        for (int w : widths) {
            EXPECT_GE(w, 0);
            EXPECT_LE(w, 22 * 1440);
        }
    }
}

TEST(WriteTableRows, ReplacesRemovesAndAppendsRowsLastFirst) {
    std::string rtf;
    BuildTableRtf(3, 2, {1000, 2000}, {"a", "b", "c", "d", "e", "f"}, rtf);
    std::vector<Row> rows;
    ASSERT_EQ(ParseTableRows(rtf.c_str(), rows), 3);
    rows[0].m_aCellText[0] = "A";
    // Row 1 holds c and d. With it gone and one row added, the count is 3 - 1 + 1 = 3.
    rows[1].m_bDeleted = 1;
    Row added = rows[2];
    // With no span of its own the copy counts as a new row; with the old span it would stand for
    // the row it was copied from.
    added.m_nStart = added.m_nEnd = -1;
    added.m_aCellText = {"g", "h"};
    rows.push_back(added);
    // The spans are offsets into the text as it was parsed. Changing a front row first would shift
    // the rows behind it, so the order from last to first matters.
    WriteTableRowsIntoRtf(rtf, rows, false);
    std::vector<Row> again;
    ASSERT_EQ(ParseTableRows(rtf.c_str(), again), 3);
    EXPECT_EQ(again[0].m_aCellText[0], "A");
    EXPECT_EQ(again[1].m_aCellText[0], " e");
    EXPECT_EQ(again[2].m_aCellText[0], "g");
    // A span outside the text is left alone.
    std::vector<Row> broken = again;
    broken[0].m_nStart = 5;
    broken[0].m_nEnd = 1 << 30;
    const std::string before = rtf;
    // Only the row with the bad span is kept, so that no other row can change the text and blur
    // the comparison.
    broken.resize(1);
    WriteTableRowsIntoRtf(rtf, broken, false);
    EXPECT_EQ(rtf, before);
}

}  // namespace
