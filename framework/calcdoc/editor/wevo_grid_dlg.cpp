/*
 * Edits the layout of an RTF table: number of rows and columns, column widths and total width. All
 * work is done on m_rows, whose cells store their right borders in twips from the table's left
 * edge. Buttons, graph clicks, border drags and menu commands change m_rows, and DrawTable then
 * rebuilds the picture and the fields from it. What was clicked is kept as a pick id in
 * m_nSelected, whose range tells columns from borders. WriteTableRowsIntoRtf puts such rows back
 * into the document text, and templates carry column widths from one table to another.
 */
#include "framework/calcdoc/editor/wevo_grid_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/calcdoc/editor/editor_paths.h"
#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/calcdoc/editor/table_template.h"
#include "framework/position/help_opener.h"
#include "framework/system/file_system.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/ddx.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kWidthLabel = 1016;
constexpr int kWidthEdit = 1017;
constexpr int kWidthRuleCombo = 1018;
constexpr int kApplyWidth = 1019;
constexpr int kApplyRowsColumns = 1021;
constexpr int kHelpButton = 1022;
constexpr int kColumnsEdit = 11549;
constexpr int kRowsEdit = 11550;
constexpr int kGraphControl = 11522;
constexpr int kSaveTemplate = 11555;
constexpr int kLoadTemplate = 11556;
// A table row of the RTF holds at most 63 cells; more rows than this are no table a
// document page can hold, and a typo must not allocate without end.
constexpr int kMaxColumns = 63;
constexpr int kMaxRows = 1000;

std::string GridTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "GridDlg", text);
}

double TwipsToCm(int twips) {
    return twips / 1440.0 * 2.54;
}

// An inch is 1440 twips or 2.54 cm. Adding 0.5 rounds a positive length to the nearest twip: 1 cm
// is 566.93 and becomes 567.
int CmToTwips(double cm) {
    return static_cast<int>(cm / 2.54 * 1440.0 + 0.5);
}

// The rows' counts and lists agree, so that every index below is in range.
void Normalise(COleRichEditCtrl::CRtfTableRow& row) {
    // The border list decides: a row that claims 5 cells but has 3 borders becomes a row of 3, and
    // its texts are cut or padded with empty ones to match.
    row.m_nCells = std::clamp(row.m_nCells, 0, static_cast<int>(row.m_aCellX.size()));
    row.m_aCellX.resize(static_cast<std::size_t>(row.m_nCells));
    row.m_aCellText.resize(static_cast<std::size_t>(row.m_nCells));
}

// Borders count from the left edge of the table, so the last one is also the row's width; a row
// without cells has width 0.
int LastBoundary(const COleRichEditCtrl::CRtfTableRow& row) {
    return row.m_aCellX.empty() ? 0 : row.m_aCellX.back();
}

// A handle with arrows both ways above each inner column border, to drag it by.
void DrawDividerHandles(CPlotarin2D& graph, const std::vector<double>& x, int n, double u) {
    graph.SetPen(0, 0, 0, 1);
    for (int k = 1; k < n; ++k) {
        const double xk = x[static_cast<std::size_t>(k)];
        const double y = -0.4 * u, a = 0.1 * u, head = 0.05 * u;
        // Pick ids are laid out by range: 1 to n are columns, n+1 to 2n-1 inner borders, 2n to
        // 2n+3 the frame, 2n+4 the grey grid. With 4 columns, id 6 is border 2, between columns 2
        // and 3. OnMarkerMoved and OnColumnCommand rely on these ranges.
        graph.SetPickId(n + k, 3);
        graph.DrawLine(xk, 0.0, xk, -0.5 * u);
        graph.DrawLine(xk - a, y, xk + a, y);
        graph.DrawLine(xk - a, y, xk - a + head, y + head);
        graph.DrawLine(xk - a, y, xk - a + head, y - head);
        graph.DrawLine(xk + a, y, xk + a - head, y + head);
        graph.DrawLine(xk + a, y, xk + a - head, y - head);
    }
}

}  // namespace

std::string GetTableTemplateDir() {
    return SharedTemplatePath("Tabellenvorlagen") + "/";
}

void WriteTableRowsIntoRtf(std::string& rtf, const std::vector<COleRichEditCtrl::CRtfTableRow>& rows,
                           bool beforeLastBrace) {
    // Going from the last row to the first keeps the offsets of the earlier rows valid. With spans
    // 10-20 and 30-50, replacing the second one first leaves 10-20 where it was.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const COleRichEditCtrl::CRtfTableRow& row = *it;
        // A row that came from the text has a span to replace, and if it is deleted the empty text
        // cuts it out. A start of -1 marks a row added in the dialog, which is inserted unless
        // deleted. A row whose start is set but whose span does not fit the text is passed over.
        const bool hasSpan = row.m_nStart >= 0 && row.m_nEnd >= row.m_nStart &&
                             static_cast<std::size_t>(row.m_nEnd) <= rtf.size();
        std::string text;
        if (!row.m_bDeleted) row.ToRtf(text);
        if (hasSpan) {
            rtf.replace(static_cast<std::size_t>(row.m_nStart),
                        static_cast<std::size_t>(row.m_nEnd - row.m_nStart), text);
        } else if (row.m_nStart < 0 && !row.m_bDeleted) {
            std::size_t at = beforeLastBrace ? rtf.rfind('}') : rtf.find("\\par}");
            if (at == std::string::npos) at = rtf.size();
            rtf.insert(at, text);
        }
    }
}

CWevoGridDlg::CWevoGridDlg(CWnd* parent) : CDialog(kWevoGridDlgTemplate, parent) {
    RegisterEditorResources();
}

// The graph holds a pointer to this dialog as its sink; it is taken back before the members are
// destroyed.
CWevoGridDlg::~CWevoGridDlg() {
    m_graph.SetEventSink(nullptr);
}

const CRuntimeClass* CWevoGridDlg::GetThisClass() {
    static const CRuntimeClass c{"CWevoGridDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoGridDlg::GetRuntimeClass() const {
    return GetThisClass();
}
const MessageMap* CWevoGridDlg::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnCommandEntry<CWevoGridDlg>(kApplyRowsColumns, &CWevoGridDlg::OnApplyRowsColumns),
            OnCommandEntry<CWevoGridDlg>(kApplyWidth, &CWevoGridDlg::OnApplyTotalWidth),
            OnCommandEntry<CWevoGridDlg>(kLoadTemplate, &CWevoGridDlg::OnLoadTemplate),
            OnCommandEntry<CWevoGridDlg>(kSaveTemplate, &CWevoGridDlg::OnSaveTemplate),
            OnCommandEntry<CWevoGridDlg>(kHelpButton, &CWevoGridDlg::OnHelp),
        }};
    return &map;
}

void CWevoGridDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGraphControl, m_graph);
    DDX_Text(pDX, kWidthLabel, m_strWidthLabel);
    DDX_Text(pDX, kWidthEdit, m_dNewWidth);
    DDX_CBIndex(pDX, kWidthRuleCombo, m_nWidthRule);
    DDX_Text(pDX, kColumnsEdit, m_nCols);
    DDX_Text(pDX, kRowsEdit, m_nRows);
}

BOOL CWevoGridDlg::OnInitDialog() {
    // The rows are given by the caller. They have to be made consistent before anything indexes
    // their cells.
    for (Row& row : m_rows) Normalise(row);
    // The entries must exist before the exchange can select one by index. Their order fixes the
    // values 0, 1 and 2 that OnApplyTotalWidth switches on, whatever the language.
    if (CWnd* combo = GetDlgItem(kWidthRuleCombo))
        for (const char* rule : {"Alle gleichmäßig", "Erste Spalte ändern", "Letzte Spalte ändern"}) {
            const std::string text = GridTr(rule);
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "GridDlg", m_hWnd);
    // The graph control is attached by the exchange in the base class's OnInitDialog, so the sink
    // is set after it.
    m_graph.SetEventSink(this, kGraphControl);
    UpdateData(FALSE);
    m_nSelected = 0;
    m_graph.SetSelectMode(1);
    DrawTable();
    m_graph.SetExtents(0, 0, 0, 0);
    return TRUE;
}

// The value of a pick is the id set while drawing; the value of a command is the menu id built in
// UpdateColumnMenu.
void CWevoGridDlg::OnGraphEvent(const GraphEvent& event) {
    switch (event.id) {
        case kGraphEventMarkerMoved:
            OnMarkerMoved(event.x, event.y);
            break;
        case kGraphEventPick:
            OnObjectClicked(static_cast<int>(event.value), event.x, event.y, event.flag1, event.flag2);
            break;
        case kGraphEventCommand:
            OnColumnCommand(static_cast<int>(event.value));
            break;
        default:
            break;
    }
}

// Redraws from m_rows and sets the fields to match. Column borders come from the first row alone.
// The fields are read first because the end of the method writes them all back, and a new width
// that is typed but not yet applied would otherwise be lost.
void CWevoGridDlg::DrawTable() {
    m_graph.Clear();
    if (m_rows.empty()) {
        m_graph.Refresh();
        return;
    }
    // Drawing is no moment to complain of a typo: it is told when the user applies the field.
    const bool read = ReadDataQuietly(*this) != FALSE;
    const Row& first = m_rows.front();
    const int n = first.m_nCells;
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    for (int j = 1; j <= n; ++j)
        x[static_cast<std::size_t>(j)] = TwipsToCm(first.m_aCellX[static_cast<std::size_t>(j - 1)]);
    // Counting up to the first deleted row is enough, since OnApplyRowsColumns marks deleted rows
    // only at the end of the list.
    int r = 0;
    while (r < static_cast<int>(m_rows.size()) && !m_rows[static_cast<std::size_t>(r)].m_bDeleted) ++r;
    const double xn = x[static_cast<std::size_t>(n)];
    // Handles and dimension lines scale with an eighth of the table's width, so they keep their
    // proportion to it, while each row is drawn 0.5 high. A table 16 cm wide with 3 rows gives u =
    // 2 and h = 1.5.
    const double u = xn * 0.125;
    const double h = 0.5 * r;

    // This id lies beyond the columns and inner borders, so a click on the grey grid selects
    // nothing that can be changed.
    m_graph.SetPickId(2 * n + 4, 0);
    m_graph.SetPen(RGB(192, 192, 192), 3, 0, 1);
    for (int i = 1; i < r; ++i) m_graph.DrawLine(0.0, 0.5 * i, xn, 0.5 * i);
    for (int j = 1; j < n; ++j)
        m_graph.DrawLine(x[static_cast<std::size_t>(j)], 0.0, x[static_cast<std::size_t>(j)], h);

    m_graph.SetPen(0, 0, 0, 1);
    const double frame[4][4] = {{0, 0, 0, h}, {xn, 0, xn, h}, {0, h, xn, h}, {0, 0, xn, 0}};
    for (int k = 0; k < 4; ++k) {
        m_graph.SetPickId(2 * n + k, 0);
        m_graph.DrawLine(frame[k][0], frame[k][1], frame[k][2], frame[k][3]);
    }

    for (int j = 1; j <= n; ++j) {
        const double left = x[static_cast<std::size_t>(j - 1)], right = x[static_cast<std::size_t>(j)];
        const double m = (left + right) / 2.0;
        // The marker beside the table and the rectangle over the column share id j, so a click on
        // either selects the same column.
        m_graph.SetPickId(j, 0);
        m_graph.SetPen(0, 0, 3, 1);
        m_graph.DrawLine(m, h, m, h + 0.3 * u);
        m_graph.DrawArc(m, h + 0.4 * u, m + 0.1 * u, h + 0.4 * u, m + 0.1 * u, h + 0.4 * u);
        m_graph.SetPen(0, 4, 3, 1);
        m_graph.DrawRectangle(left, 0.0, right, h);
    }

    DrawDividerHandles(m_graph, x, n, u);

    // Id 0 is neither a column nor a border, which keeps the dimension lines out of the editing.
    m_graph.SetPickId(0, 0);
    m_graph.EndGroup();
    m_graph.SetPen(0, 0, 0, 0);
    for (int j = 1; j <= n; ++j)
        m_graph.DrawDimension(x[static_cast<std::size_t>(j - 1)], -u, x[static_cast<std::size_t>(j)], -u, 0,
                              -1.0, 0.2 * u, 0.1 * u, "", 2, 0, 0);
    m_graph.DrawDimension(0.0, -u - 0.5, xn, -u - 0.5, 0, -1.0, 0.2 * u, 0.1 * u, "", 2, 0, 0);

    char label[160];
    // The translated text is used as the format, so a translation has to keep exactly one
    // conversion for the double.
    std::snprintf(label, sizeof(label), GridTr("Aktuell: %.1lf cm ändern auf:").c_str(), xn);
    m_strWidthLabel = label;
    // The counts follow the table again, so numbers typed but not applied are replaced by the real
    // ones.
    m_nRows = r;
    m_nCols = n;
    if (read) {
        UpdateData(FALSE);
    } else {
        // the field that did not read keeps what was typed; the label and counts show the table
        const std::pair<int, std::string> shown[] = {{kWidthLabel, m_strWidthLabel},
                                                     {kColumnsEdit, std::to_string(n)},
                                                     {kRowsEdit, std::to_string(r)}};
        for (const auto& [id, text] : shown)
            if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
    }
    m_graph.Refresh();
}

// Highlights the selection and, for a column only, offers the menu. The command id is the column
// plus 1000, 2000 or 3000, so deleting column 3 is 1003; OnColumnCommand gets the kind back by
// dividing by 1000. It runs after DrawTable, which clears and rebuilds the graph.
void CWevoGridDlg::UpdateColumnMenu() {
    m_graph.HighlightObject(m_nSelected, RGB(64, 64, 64), 1, 0);
    const int n = m_rows.empty() ? 0 : m_rows.front().m_nCells;
    if (m_nSelected < 1 || m_nSelected > n) return;
    m_graph.AddMenuCommand(GridTr("Spalte löschen"), m_nSelected + 1000, 1, 0);
    m_graph.AddMenuCommand(GridTr("Spalte einfügen LINKS"), m_nSelected + 2000, 1, 0);
    m_graph.AddMenuCommand(GridTr("Spalte einfügen RECHTS"), m_nSelected + 3000, 1, 0);
}

// Any id is stored, even that of a frame line; the methods that use m_nSelected check its range
// themselves.
void CWevoGridDlg::OnObjectClicked(int id, double, double, BOOL, BOOL) {
    m_nSelected = id;
    DrawTable();
    UpdateColumnMenu();
}

// Moves an inner border by dx centimetres. Border k is the right edge of column k and so sits at
// index k-1; the outer borders give a k outside 1 to n-1 and are refused.
void CWevoGridDlg::OnMarkerMoved(double dx, double) {
    if (m_rows.empty()) return;
    const Row& first = m_rows.front();
    const int n = first.m_nCells;
    const int k = m_nSelected - n;
    if (k < 1 || k > n - 1) return;
    const int d = static_cast<int>(dx / 2.54 * 1440.0 + 0.5);
    const auto at = [&](int i) { return first.m_aCellX[static_cast<std::size_t>(i)]; };
    const int moved = at(k - 1) + d;
    // A border may meet its neighbour but not pass it, and the first may not go left of 0. A drag
    // beyond that is dropped whole, not shortened to the limit.
    if (moved < (k == 1 ? 0 : at(k - 2)) || moved > at(k)) return;
    for (Row& row : m_rows)
        if (k - 1 < row.m_nCells) row.m_aCellX[static_cast<std::size_t>(k - 1)] += d;
    DrawTable();
    UpdateColumnMenu();
}

// The command id supplies only the kind of change; the column is the one selected. Rows with fewer
// cells than that are left as they are.
void CWevoGridDlg::OnColumnCommand(int id) {
    if (m_rows.empty()) return;
    const int s = m_nSelected;
    if (s < 1 || s > m_rows.front().m_nCells) return;
    const int kind = id / 1000;
    for (Row& row : m_rows) {
        if (s > row.m_nCells) continue;
        const auto i = static_cast<std::size_t>(s - 1);
        const int right = row.m_aCellX[i];
        const int w = right - (s > 1 ? row.m_aCellX[i - 1] : 0);
        if (kind == 1) {
            // The only column of a row stays: a row without cells is no table row.
            if (row.m_nCells <= 1) continue;
            // Removing the right border hands the width to the next column: with 100, 200, 300,
            // deleting column 2 leaves 100, 300. Only deleting the last column makes the table
            // narrower.
            row.m_aCellX.erase(row.m_aCellX.begin() + static_cast<std::ptrdiff_t>(i));
            row.m_aCellText.erase(row.m_aCellText.begin() + static_cast<std::ptrdiff_t>(i));
            --row.m_nCells;
        } else if ((kind == 2 || kind == 3) && row.m_nCells < kMaxColumns) {
            // The new column takes half of the selected one, so the table keeps its width. With
            // borders 100, 200 and column 2 selected, both cases give 100, 150, 200; they differ
            // in which half is the new cell. An odd twip goes to the left half.
            if (kind == 2) {
                row.m_aCellX.insert(row.m_aCellX.begin() + static_cast<std::ptrdiff_t>(i), right - w / 2);
                row.m_aCellText.insert(row.m_aCellText.begin() + static_cast<std::ptrdiff_t>(i), " ");
            } else {
                row.m_aCellX[i] = right - w / 2;
                row.m_aCellX.insert(row.m_aCellX.begin() + static_cast<std::ptrdiff_t>(i) + 1, right);
                row.m_aCellText.insert(row.m_aCellText.begin() + static_cast<std::ptrdiff_t>(i) + 1, "");
            }
            ++row.m_nCells;
        }
    }
    DrawTable();
}

// Applies the typed counts. A count of 0, or a negative one clamped to 0, leaves that dimension
// unchanged.
void CWevoGridDlg::OnApplyRowsColumns() {
    if (!UpdateData(TRUE)) return;
    if (m_rows.empty()) return;
    const int rowCount = std::clamp(m_nRows, 0, kMaxRows);
    if (rowCount != 0) {
        while (static_cast<int>(m_rows.size()) < rowCount) {
            // An added row copies the layout of the last one with blank texts; the span of -1
            // makes WriteTableRowsIntoRtf insert it instead of replacing text.
            Row copy = m_rows.back();
            std::fill(copy.m_aCellText.begin(), copy.m_aCellText.end(), " ");
            copy.m_nStart = copy.m_nEnd = -1;
            m_rows.push_back(std::move(copy));
        }
        // Surplus rows are only marked, because their spans are still needed to cut them out of
        // the RTF. It also lets a higher count bring them back: going from 5 rows to 3 marks two,
        // and then 4 restores one of them with its texts.
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            m_rows[i].m_bDeleted = static_cast<int>(i) < rowCount ? 0 : 1;
    }
    const int columns = std::clamp(m_nCols, 0, kMaxColumns);
    if (columns != 0 && columns != m_rows.front().m_nCells) {
        for (Row& row : m_rows) {
            const int b = row.m_nCells;
            if (columns < b) {
                row.m_aCellX.resize(static_cast<std::size_t>(columns));
                row.m_aCellText.resize(static_cast<std::size_t>(columns));
            } else {
                const int last = LastBoundary(row);
                for (int j = b; j < columns; ++j) {
                    // Each new column is 1 cm wide. The offset is computed from the whole
                    // distance, so rounding does not add up: after a last border of 1000 come 1567
                    // and 2134.
                    row.m_aCellX.push_back(last + CmToTwips(j - b + 1));
                    row.m_aCellText.push_back(" ");
                }
            }
            row.m_nCells = columns;
        }
    }
    DrawTable();
}

void CWevoGridDlg::OnApplyTotalWidth() {
    if (!UpdateData(TRUE)) return;
    if (m_rows.empty()) return;
    // Written as a negation so that a value that is not a number is refused too. Redrawing brings
    // the label and counts back in line with the table.
    if (!(m_dNewWidth > 0.0) || m_dNewWidth > 1000.0) {
        DrawTable();
        return;
    }
    const int t = CmToTwips(m_dNewWidth);
    if (TwipsToCm(t) <= 0.1) {
        DrawTable();
        return;
    }
    // The change is measured on the first row, and the same factor or difference is then applied
    // to all rows.
    const int w = LastBoundary(m_rows.front());
    const int d = t - w;
    for (Row& row : m_rows) {
        if (row.m_aCellX.empty()) continue;
        switch (m_nWidthRule) {
            case 0:
                if (w <= 0) break;
                // Scales every border in proportion: from width 5000 to 6000, a border at 2500
                // moves to 3000. The product is formed in long long because it can exceed an int
                // at large widths.
                for (int& x : row.m_aCellX) x = static_cast<int>(static_cast<long long>(x) * t / w);
                break;
            case 1:
                // Shifting all borders by d changes the first column only, as the others keep
                // their distances. At least 50 twips must remain of it.
                if (row.m_aCellX.front() + d < 50) {
                    AfxMessageBox(GridTr("Die erste Spalte ist zu schmal für die gewünschte Änderung"));
                    return;
                }
                for (int& x : row.m_aCellX) x += d;
                break;
            case 2: {
                // Only the last border moves here. For 1000, 2000 and d = -960 it would land at
                // 1040, less than 1050, and the change is refused. In a row with one column the
                // left edge 0 stands in for the border before.
                const int before = row.m_aCellX.size() > 1 ? row.m_aCellX[row.m_aCellX.size() - 2] : 0;
                if (row.m_aCellX.back() + d < before + 50) {
                    AfxMessageBox(GridTr("Die letzte Spalte ist zu schmal für die gewünschte Änderung"));
                    return;
                }
                row.m_aCellX.back() += d;
                break;
            }
            default:
                break;
        }
    }
    DrawTable();
}

void CWevoGridDlg::OnLoadTemplate() {
    CKeepCurDir keep;
    const std::string filter = GridTr("ZV-Wevo Tabellenvorlagen|*.ttp||");
    CFileDialog dialog(TRUE, "*.ttp", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter.c_str(), this);
    dialog.m_ofn.lpstrInitialDir = GetTableTemplateDir();
    if (dialog.DoModal() != IDOK) return;
    int columns = 0;
    std::vector<int> widths;
    if (!ReadTableTemplate(dialog.GetPathName(), columns, widths)) return;
    // A template with no columns, more than a row may hold, or fewer widths than it announces is
    // ignored, and the table stays as it was.
    if (columns < 1 || columns > kMaxColumns || static_cast<int>(widths.size()) < columns) return;
    m_nCols = columns;
    for (Row& row : m_rows) {
        row.m_nCells = columns;
        row.m_aCellX.assign(static_cast<std::size_t>(columns), 0);
        long long sum = 0;
        for (int j = 0; j < columns; ++j) {
            // The template holds widths while the rows hold borders, hence the running sum: 500,
            // 700, 300 become 500, 1200, 1500. The long long sum and the clamp keep the result
            // within an int.
            sum += widths[static_cast<std::size_t>(j)];
            row.m_aCellX[static_cast<std::size_t>(j)] =
                static_cast<int>(std::clamp<long long>(sum, 0, 1 << 30));
        }
        // Texts of columns that remain are kept, those beyond the new count are dropped, and empty
        // cells get a blank. The number of rows does not change.
        row.m_aCellText.resize(static_cast<std::size_t>(columns));
        for (std::string& text : row.m_aCellText)
            if (text.empty()) text = " ";
    }
    UpdateData(FALSE);
    DrawTable();
}

void CWevoGridDlg::OnSaveTemplate() {
    if (!UpdateData(TRUE)) return;
    if (m_rows.empty() || m_nCols < 1 || m_nCols > m_rows.front().m_nCells) return;
    const Row& first = m_rows.front();
    std::vector<int> widths;
    // The reverse of loading: the differences between neighbouring borders give the widths, so
    // 500, 1200, 1500 become 500, 700, 300.
    for (int j = 0; j < first.m_nCells; ++j)
        widths.push_back(first.m_aCellX[static_cast<std::size_t>(j)] -
                         (j > 0 ? first.m_aCellX[static_cast<std::size_t>(j - 1)] : 0));
    const int total = first.m_aCellX[static_cast<std::size_t>(m_nCols - 1)];
    CKeepCurDir keep;
    const std::string filter = GridTr("ZV-Wevo Tabellenvorlagen|*.ttp||");
    CFileDialog dialog(FALSE, "*.ttp", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter.c_str(), this);
    dialog.m_ofn.lpstrInitialDir = GetTableTemplateDir();
    if (dialog.DoModal() != IDOK) return;
    const std::string path = dialog.GetPathName();
    // An existing file is overwritten only after a clear yes; any other answer ends the method
    // with nothing written.
    if (CFileSystem().FileExists(path) &&
        AfxMessageBox(GridTr("Die angegebene Datei existiert bereits. Überschreiben?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    WriteTableTemplate(path, m_nCols, m_nRows, total, widths);
}

void CWevoGridDlg::OnHelp() {
    OpenFileInExeDir("zv-wevo.chm");
}
