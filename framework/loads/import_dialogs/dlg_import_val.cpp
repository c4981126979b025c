#include "framework/loads/import_dialogs/dlg_import_val.h"

#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/loads/import_dialogs/position_exports.h"
#include "framework/position/help_opener.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kTransferContext = "DlgImportVal";

int OnlySelectedItem(const CListCtrl& list) {
    if (list.GetSelectedCount() != 1) return -1;
    POSITION pos = list.GetFirstSelectedItemPosition();
    return list.GetNextSelectedItem(pos);
}

bool HasPathNoCase(const std::vector<CImportData::ImpVal>& values, const std::string& path) {
    for (const CImportData::ImpVal& v : values)
        if (EqualsNoCase(v.varPath, path)) return true;
    return false;
}

CVarDef::CVarDefImpVal* AsImport(const std::unique_ptr<CVarDef::CVarDefEntry>& entry) {
    return entry && entry->type == CVarDef::kImpVal ? static_cast<CVarDef::CVarDefImpVal*>(entry.get())
                                                    : nullptr;
}

}  // namespace

CDlgImportVal::CDlgImportVal(CWnd* pParent) : CDialog(kImportValTemplate, pParent) {
    RegisterImportDialogResources();
    grid.dialog = this;
}

CDlgImportVal::~CDlgImportVal() = default;

const CRuntimeClass* CDlgImportVal::GetThisClass() {
    static const CRuntimeClass c{"CDlgImportVal", CDialog::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDlgImportVal::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CDlgImportVal::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnNotifyEntry<CDlgImportVal>(LVN_ITEMCHANGED, kImportPositionList,
                                         &CDlgImportVal::OnListItemChanged),
            OnNotifyEntry<CDlgImportVal>(NM_DBLCLK, kImportExportsTree, &CDlgImportVal::OnTreeDoubleClick),
            OnCommandEntry<CDlgImportVal>(kImportChoose, &CDlgImportVal::OnChoose),
            OnCommandEntry<CDlgImportVal>(kImportUnchoose, &CDlgImportVal::OnUnchoose),
            OnCommandEntry<CDlgImportVal>(kImportRemoveAll, &CDlgImportVal::OnRemoveAll),
            OnCommandEntry<CDlgImportVal>(9, &CDlgImportVal::OnHelp),
        }};
    return &map;
}

void CDlgImportVal::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kImportRemoveAll, removeAllButton);
    DDX_Control(pDX, kImportUnchoose, unchooseButton);
    DDX_Control(pDX, kImportChoose, chooseButton);
    DDX_Control(pDX, kImportExportsTree, tree);
    DDX_Control(pDX, kImportPositionList, list);
    DDX_Control(pDX, kImportValGrid, grid);
}

BOOL CDlgImportVal::UpdateDialogData(BOOL bSave) {
    if (bSave) {
        grid.GetValues(chosen);
    } else {
        for (const CImportData::ImpVal& v : chosen) grid.AddValue(v);
    }
    return UpdateData(bSave);
}

void CDlgImportVal::CollectSheetImports() {
    chosen.clear();
    if (!position) return;
    for (const auto& entry : position->GetVarDef().entries)
        if (const auto* imp = AsImport(entry); imp && !imp->impVal.varPath.empty())
            chosen.push_back(imp->impVal);
}

BOOL CDlgImportVal::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", kTransferContext, m_hWnd);
    CollectSheetImports();
    grid.FillGrid();
    SetupPositionList(list, kTransferContext);
    FillPositionList();
    if (!chosen.empty()) {
        const std::string& path = chosen.back().varPath;
        const std::string name = path.substr(0, path.find('\\'));
        if (const auto it = positionIndex.find(name); it != positionIndex.end()) {
            list.SetItemState(it->second, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            list.EnsureVisible(it->second, FALSE);
        }
        ShowExports(name + ".zvx");
    }
    UpdateDialogData(FALSE);
    return TRUE;
}

void CDlgImportVal::FillPositionList() {
    ::FillPositionList(list, positionIndex, "");
}

void CDlgImportVal::SelectPosition(const std::string& name) {
    const auto it = positionIndex.find(name);
    if (it == positionIndex.end()) return;
    list.SetItemState(it->second, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetFocus();
    list.EnsureVisible(it->second, FALSE);
    ShowExports(name + ".zvx");
}

void CDlgImportVal::ShowExports(const std::string& file) {
    ShowPositionExports(file, kTransferContext, tree, candidates, treeItems);
    for (const CImportData::ImpVal& v : chosen) {
        const auto it = treeItems.find(v.varPath);
        if (it == treeItems.end()) continue;
        tree.SetItemState(it->second, TVIS_BOLD, TVIS_BOLD);
        tree.SelectSetFirstVisible(it->second);
    }
    sourceFile = file;
}

void CDlgImportVal::ShowSelectedExports() {
    if (const int selected = OnlySelectedItem(list); selected >= 0)
        ShowExports(list.GetItemText(selected, 0) + ".zvx");
}

bool CDlgImportVal::IsBold(HTREEITEM item) const {
    return (tree.GetItemState(item, TVIS_BOLD) & TVIS_BOLD) != 0;
}

void CDlgImportVal::ChooseItem(HTREEITEM item) {
    const LPARAM data = tree.GetItemData(item);
    if (data <= 0 || static_cast<std::size_t>(data) > candidates.size()) {
        for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) ChooseItem(c);
        return;
    }
    if (IsBold(item)) return;
    tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
    CImportData::ImpVal value = candidates[static_cast<std::size_t>(data - 1)];
    value.varName = BuildImportVarName(sourceFile, value.varName);
    grid.AddValue(value);
}

void CDlgImportVal::UnchooseItem(HTREEITEM item) {
    const LPARAM data = tree.GetItemData(item);
    if (data <= 0 || static_cast<std::size_t>(data) > candidates.size()) {
        for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) UnchooseItem(c);
        return;
    }
    if (!IsBold(item)) return;
    tree.SetItemState(item, 0, TVIS_BOLD);
    grid.RemoveValue(candidates[static_cast<std::size_t>(data - 1)].varPath);
}

void CDlgImportVal::OnListItemChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    ShowSelectedExports();
}

void CDlgImportVal::OnTreeDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    if (HTREEITEM item = tree.GetSelectedItem()) {
        UnchooseItem(item);
        ChooseItem(item);
    }
    UpdateDialogData(TRUE);
}

void CDlgImportVal::OnChoose() {
    if (HTREEITEM item = tree.GetSelectedItem()) ChooseItem(item);
    UpdateDialogData(TRUE);
}

void CDlgImportVal::OnUnchoose() {
    if (HTREEITEM item = tree.GetSelectedItem()) UnchooseItem(item);
    UpdateDialogData(TRUE);
}

void CDlgImportVal::OnRemoveAll() {
    grid.values.clear();
    grid.UpdateGridData(FALSE);
    UpdateDialogData(TRUE);
    ShowSelectedExports();
}

void CDlgImportVal::OnHelp() {
    OpenFileInInstallDir(LGV_Translate("ZEV Eingabe", "mirbel_i_common", kTransferContext,
                                       "help\\Lastübernahme Einzelwerte.pdf"));
}

void CDlgImportVal::ApplySheetChanges() {
    auto& entries = position->GetVarDef().entries;
    // Imported values no longer chosen go; the anchor is the last imported value met.
    int anchor = -1;
    for (std::size_t i = 0; i < entries.size();) {
        CVarDef::CVarDefImpVal* imp = AsImport(entries[i]);
        if (!imp) {
            ++i;
            continue;
        }
        if (HasPathNoCase(chosen, imp->impVal.varPath)) {
            anchor = static_cast<int>(i);
            ++i;
        } else {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            anchor = static_cast<int>(i) - 1;
        }
    }
    for (const auto& entry : entries)
        if (CVarDef::CVarDefImpVal* imp = AsImport(entry))
            for (const CImportData::ImpVal& v : chosen)
                if (EqualsNoCase(imp->impVal.varPath, v.varPath)) imp->impVal = v;
    for (const CImportData::ImpVal& v : chosen) {
        bool present = false;
        bool anyImport = false;
        for (const auto& entry : entries)
            if (const auto* imp = AsImport(entry)) {
                anyImport = true;
                present = present || EqualsNoCase(imp->impVal.varPath, v.varPath);
            }
        if (present) continue;
        if (!anyImport && !entries.empty() && (!entries[0] || entries[0]->type != CVarDef::kHeader)) {
            auto header = CVarDef::CreateEntry(CVarDef::kHeader);
            static_cast<CVarDef::CVarDefHeader&>(*header).title =
                LGV_Translate("ZEV Eingabe", "mirbel_i_common", kTransferContext, "Lastübernahmen");
            entries.push_back(std::move(header));
            anchor = static_cast<int>(entries.size()) - 1;
        }
        auto entry = CVarDef::CreateEntry(CVarDef::kImpVal);
        static_cast<CVarDef::CVarDefImpVal&>(*entry).impVal = v;
        if (anchor < 0 || anchor + 1 >= static_cast<int>(entries.size())) {
            entries.push_back(std::move(entry));
            anchor = static_cast<int>(entries.size()) - 1;
        } else {
            entries.insert(entries.begin() + anchor + 1, std::move(entry));
            ++anchor;
        }
    }
}

void CDlgImportVal::OnOK() {
    UpdateDialogData(TRUE);
    if (position) {
        ApplySheetChanges();
        position->UpdateVariables();
    }
    EndDialog(IDOK);
}
