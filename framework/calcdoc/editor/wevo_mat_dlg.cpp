/*
 * Fills a tree with the entries of the material database and the profile catalogue and shows the
 * values of the selected entry in a grid with tick boxes. An entry's item data points into
 * m_keyPaths, so the tree can show translated names while lookups use the untranslated key. A
 * change of selection first stores the ticks of the old entry in the document data, then loads the
 * new entry and restores its ticks. The grid's item list is the shared state: FillValues writes
 * it, and UpdateGridData moves it to and from the cells.
 */
#include "framework/calcdoc/editor/wevo_mat_dlg.h"

#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/calcdoc/wevo/formula_runs.h"
#include "framework/helpers/tree_paths.h"
#include "framework/materials/mate_handler.h"
#include "framework/materials/mate_obj.h"
#include "framework/profiles/std_profile.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

constexpr int kMatTree = 11561;
constexpr int kMatGrid = 11562;
// The tick mask of an entry holds the first 32 values.
constexpr std::size_t kRememberedTicks = 32;

// For names from the material database. The result is for display only, as the database is asked
// with the untranslated names.
std::string TrMate(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mate", "Quenzor", text);
}
std::string TrDlg(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "MatDlg", text);
}

// Gives at least one part, even for an empty path, and keeps empty parts: "A\B" gives two, "A\"
// gives "A" and an empty one. FillValues tells materials from profiles by the number of parts, so
// a name inside a key must not contain a backslash.
std::vector<std::string> SplitBackslashes(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        parts.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string PlainText(const std::string& rtf) {
    std::string out;
    RtfToFormulaText(out, rtf, 0, nullptr);
    return out;
}

}  // namespace

// Row 0 holds the headers, so the values start at row 1. The column order here has to match
// InitRow and UpdateGridData.
void CWevoMatGrid::FillGrid() {
    InitGrid(1, 5, 1, 0);
    const int weights[5] = {10, 50, 20, 15, 15};
    const char* headers[5] = {"Aktiv?", "Bezeichnung", "Variable", "Wert", "Einheit"};
    for (int c = 0; c < 5; ++c) {
        SetColumnWeight(c, weights[c]);
        SetItemText(0, c, LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "MatGrid", headers[c]));
    }
    AdjustColumnWidths();
}

// Only the tick in column 0 can be changed by the user, which is why UpdateGridData reads back
// nothing else.
void CWevoMatGrid::InitRow(int row) {
    SetCellType(row, 0, typeCheck);
    for (int c = 1; c < 5; ++c) {
        SetCellType(row, c, typeText);
        SetCellReadOnly(row, c, TRUE);
    }
}

// Item i belongs to grid row i + 1. Saving copies just the ticks into the items and stops at the
// shorter of list and grid; loading rebuilds the rows from the items.
int CWevoMatGrid::UpdateGridData(BOOL save) {
    if (save) {
        for (std::size_t i = 0; i < items.size() && static_cast<int>(i) + 1 < GetRowCount(); ++i)
            items[i].check = GetCheck(static_cast<int>(i) + 1, 0);
        return 1;
    }
    SetRowCount(static_cast<int>(items.size()) + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        InitRow(row);
        SetCheck(row, 0, items[i].check ? 1 : 0);
        SetText(row, 1, PlainText(items[i].desc));
        SetText(row, 2, PlainText(items[i].varName));
        SetText(row, 3, items[i].value);
        SetText(row, 4, PlainText(items[i].unit));
    }
    Invalidate();
    return 1;
}

CWevoMatDlg::CWevoMatDlg(CWnd* parent) : CDialog(kWevoMatTemplate, parent) {
    RegisterEditorResources();
}
CWevoMatDlg::~CWevoMatDlg() = default;

const CRuntimeClass* CWevoMatDlg::GetThisClass() {
    static const CRuntimeClass c{"CWevoMatDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoMatDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CWevoMatDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kMatTree, m_tree);
    DDX_Control(pDX, kMatGrid, m_grid);
}

BOOL CWevoMatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "MatDlg", m_hWnd);
    m_grid.FillGrid();
    UpdateDialogData(FALSE);
    FillTree();
    return TRUE;
}

// Item data counts from 1, so the 0 of an upper level means "no key"; item data 3 gives
// m_keyPaths[2].
std::string CWevoMatDlg::KeyPathOf(HTREEITEM item) const {
    if (!item) return {};
    const LPARAM index = m_tree.GetItemData(item);
    if (index < 1 || static_cast<std::size_t>(index) > m_keyPaths.size()) return {};
    return m_keyPaths[static_cast<std::size_t>(index - 1)];
}

void CWevoMatDlg::FillTree() {
    // The key is stored before the item data is set, so the new size of the list is the index
    // counted from 1. An entry that can't be inserted adds no key.
    const auto add = [&](const std::string& display, const std::string& key) {
        HTREEITEM item = nullptr;
        if (!InsertTreeItemByPath(&item, display, &m_tree, TVI_LAST, FALSE) || !item) return;
        m_keyPaths.push_back(key);
        m_tree.SetItemData(item, static_cast<LPARAM>(m_keyPaths.size()));
    };
    std::vector<std::string> categories;
    theMateHandler.GetCategories(categories);
    for (const std::string& category : categories) {
        if (category.empty()) continue;
        std::vector<std::string> subs;
        theMateHandler.GetSubCategories(category, subs);
        for (const std::string& sub : subs) {
            if (sub.empty()) continue;
            std::vector<std::string> norms;
            theMateHandler.GetNorms(category, sub, norms);
            for (const std::string& norm : norms) {
                if (norm.empty()) continue;
                std::vector<std::string> objects;
                theMateHandler.GetObjects(category, sub, norm, objects);
                for (const std::string& object : objects) {
                    if (object.empty()) continue;
                    // The display path is translated level by level, but the object name is not.
                    // The key has the same four levels in their database form.
                    add(TrMate(category) + "\\" + TrMate(sub) + "\\" + TrMate(norm) + "\\" + object,
                        category + "\\" + sub + "\\" + norm + "\\" + object);
                }
            }
        }
    }
    theStdProfile.EnsureLoaded();
    std::vector<std::string> folders;
    theStdProfile.GetFolderNames(folders);
    for (const std::string& folder : folders) {
        std::vector<std::string> profiles;
        theStdProfile.GetProfileNames(folder, profiles, -1);
        for (const std::string& profile : profiles)
            add(Format(TrDlg("Profile\\%s\\%s").c_str(), folder.c_str(), profile.c_str()),
                "Profile\\" + folder + "\\" + profile);
    }
    // The tree is searched by display path, which works because FillValues stores lastPath in the
    // same translated form. This comes last, as the entry must already be in the tree.
    if (data && !data->lastPath.empty()) {
        HTREEITEM item = nullptr;
        SelectTreeItemByPath(&item, data->lastPath + "\\" + data->lastObj, &m_tree, FALSE);
    }
}

BOOL CWevoMatDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->code == TVN_SELCHANGED && header->idFrom == static_cast<UINT_PTR>(kMatTree)) {
        // The old ticks must be saved before FillValues runs, since it clears the items and
        // overwrites data->lastPath, which names the place to save them.
        if (m_selected) UpdateDialogData(TRUE);
        m_selected = reinterpret_cast<NMTREEVIEW*>(lParam)->itemNew.hItem;
        FillValues();
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Loads the values of the selected entry. An upper level has no key, so the grid becomes empty and
// lastPath and lastObj are cleared.
void CWevoMatDlg::FillValues() {
    m_grid.items.clear();
    const std::string key = KeyPathOf(m_selected);
    std::string lastPath, lastObj;
    if (!key.empty()) {
        const std::vector<std::string> parts = SplitBackslashes(key);
        if (parts.size() == 4 && parts[0] != "Profile") {
            CMateObj material = theMateHandler.GetMaterial(parts[0], parts[1], parts[2], parts[3]);
            lastPath = TrMate(parts[0]) + "\\" + TrMate(parts[1]) + "\\" + TrMate(parts[2]);
            lastObj = parts[3];
            title = TrMate(parts[1]) + " - " + TrMate(parts[2]) + " - " + parts[3];
            for (ZVHANDLE property : material.m_propertyElements) {
                CWevoMatGrid::CImportItem item;
                item.desc = TrMate(ZVDOM_GetString(property, "Name"));
                item.varName = ZVDOM_GetString(property, "Kurzname");
                item.value = ZVDOM_GetString(property, "Wert01");
                item.unit = ZVDOM_GetString(property, "Einheit");
                m_grid.items.push_back(item);
            }
        } else if (parts.size() == 3 && parts[0] == "Profile") {
            // Both indexes stay -1 if the profile is not found; the grid is then left empty.
            int folder = -1, profile = -1;
            theStdProfile.FindProfile(parts[1], parts[2], folder, profile);
            if (folder >= 0 && profile >= 0) {
                std::vector<std::string> names, symbols, units;
                std::vector<double> values;
                theStdProfile.GetSectionValueTable(folder, profile, names, symbols, values, units);
                for (std::size_t i = 0;
                     i < names.size() && i < symbols.size() && i < values.size() && i < units.size(); ++i) {
                    CWevoMatGrid::CImportItem item;
                    item.desc = TrDlg(names[i]);
                    item.varName = symbols[i];
                    // Lengths in mm get one decimal and other units two, so 7.5 appears as "7.5"
                    // or as "7.50".
                    item.value = Format("%.*lf", units[i] == "mm" ? 1 : 2, values[i]);
                    item.unit = units[i];
                    m_grid.items.push_back(item);
                }
            }
            lastPath = Format(TrDlg("Profile\\%s").c_str(), parts[1].c_str());
            lastObj = parts[2];
            title =
                Format(TrDlg("Querschnittswerte für %s - %s").c_str(), parts[1].c_str(), parts[2].c_str());
        }
    }
    if (data) {
        data->lastPath = lastPath;
        data->lastObj = lastObj;
        // The mask is kept under the parent path without the object name, so materials of one
        // norm, or profiles of one folder, share their ticks. A mask of 5 (binary 101) ticks the
        // first and third value; an unknown path ticks none.
        const auto found = data->pathCheck.find(lastPath);
        const unsigned mask = found == data->pathCheck.end() ? 0u : static_cast<unsigned>(found->second);
        for (std::size_t i = 0; i < m_grid.items.size() && i < kRememberedTicks; ++i)
            m_grid.items[i].check = (mask >> i) & 1u ? 1 : 0;
    }
    m_grid.UpdateGridData(FALSE);
}

// With FALSE the items go to the grid; with TRUE the ticks come back and are stored in the
// document data. Nothing is stored without data or while an upper level is selected.
void CWevoMatDlg::UpdateDialogData(BOOL bSave) {
    if (!bSave) {
        m_grid.UpdateGridData(FALSE);
        UpdateData(FALSE);
        return;
    }
    UpdateData(TRUE);
    m_grid.UpdateGridData(TRUE);
    if (!data || data->lastPath.empty() || data->lastObj.empty()) return;
    // Bit i stands for item i, so ticks on the first and third value give 1 + 4 = 5. The limit
    // also keeps the shift within the 32 bits of the mask.
    unsigned mask = 0;
    for (std::size_t i = 0; i < m_grid.items.size() && i < kRememberedTicks; ++i)
        if (m_grid.items[i].check) mask |= 1u << i;
    data->pathCheck[data->lastPath] = static_cast<int>(mask);
}

// The ticks have to be read while the grid still exists, so this comes before EndDialog.
void CWevoMatDlg::OnOK() {
    UpdateDialogData(TRUE);
    FreeItemPaths();
    EndDialog(IDOK);
}

// Drops the ticks of the entry now shown. Those of entries left earlier were already stored when
// the selection changed.
void CWevoMatDlg::OnCancel() {
    FreeItemPaths();
    EndDialog(IDCANCEL);
}
