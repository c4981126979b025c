#include "framework/loads/import_dialogs/dlg_simple_import_val.h"

#include "framework/helpers/tree_paths.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/loads/import_dialogs/position_exports.h"
#include "framework/position/help_opener.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/win/nocase.h"

namespace {

constexpr const char* kSimpleContext = "DlgSimpleImportVal";

// The single selected item of the list, or -1.
int SingleSelection(const CListCtrl& list) {
    if (list.GetSelectedCount() != 1) return -1;
    POSITION pos = list.GetFirstSelectedItemPosition();
    return list.GetNextSelectedItem(pos);
}

}  // namespace

CDlgSimpleImportVal::CDlgSimpleImportVal(CWnd* pParent) : CDialog(kSimpleImportValTemplate, pParent) {
    RegisterImportDialogResources();
}

CDlgSimpleImportVal::~CDlgSimpleImportVal() = default;

const CRuntimeClass* CDlgSimpleImportVal::GetThisClass() {
    static const CRuntimeClass c{"CDlgSimpleImportVal", CDialog::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDlgSimpleImportVal::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CDlgSimpleImportVal::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnNotifyEntry<CDlgSimpleImportVal>(LVN_ITEMCHANGED, kImportPositionList,
                                               &CDlgSimpleImportVal::OnListItemChanged),
            OnNotifyEntry<CDlgSimpleImportVal>(NM_DBLCLK, kImportExportsTree,
                                               &CDlgSimpleImportVal::OnTreeDoubleClick),
            OnCommandEntry<CDlgSimpleImportVal>(9, &CDlgSimpleImportVal::OnHelp),
        }};
    return &map;
}

std::string& CDlgSimpleImportVal::LastPosition() {
    static std::string last;
    return last;
}

std::string& CDlgSimpleImportVal::LastTreePath() {
    static std::string last;
    return last;
}

void CDlgSimpleImportVal::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kImportPositionList, m_list);
    DDX_Control(pDX, kImportExportsTree, m_tree);
}

BOOL CDlgSimpleImportVal::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", kSimpleContext, m_hWnd);
    SetupPositionList(m_list, kSimpleContext);
    FillPositionList(m_list, m_positionIndex, LastPosition());
    for (const auto& [name, index] : m_positionIndex)
        if (!LastPosition().empty() && EqualsNoCase(name, LastPosition())) m_list.EnsureVisible(index, FALSE);
    if (const int selected = SingleSelection(m_list); selected >= 0) {
        LastPosition() = m_list.GetItemText(selected, 0);
        ShowExports(LastPosition() + ".zvx");
    }
    if (!LastTreePath().empty()) {
        HTREEITEM item = nullptr;
        SelectTreeItemByPath(&item, LastTreePath(), &m_tree, FALSE);
    }
    return TRUE;
}

void CDlgSimpleImportVal::ShowExports(const std::string& file) {
    ShowPositionExports(file, kSimpleContext, m_tree, m_candidates, m_treeItems);
    m_strFile = file;
}

void CDlgSimpleImportVal::SelectPosition(const std::string& name) {
    const auto it = m_positionIndex.find(name);
    if (it == m_positionIndex.end()) return;
    m_list.SetItemState(it->second, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetFocus();
    m_list.EnsureVisible(it->second, FALSE);
    ShowExports(name + ".zvx");
}

void CDlgSimpleImportVal::OnListItemChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    const int selected = SingleSelection(m_list);
    if (selected < 0) return;
    LastPosition() = m_list.GetItemText(selected, 0);
    ShowExports(LastPosition() + ".zvx");
}

void CDlgSimpleImportVal::OnTreeDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    UpdateData(TRUE);
    OnOK();
}

void CDlgSimpleImportVal::OnOK() {
    UpdateData(TRUE);
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const LPARAM data = m_tree.GetItemData(item);
    if (data <= 0 || static_cast<std::size_t>(data) > m_candidates.size()) return;
    m_chosen = m_candidates[static_cast<std::size_t>(data - 1)];
    GetTreeItemPath(&LastTreePath(), &item, &m_tree);
    m_strChosenPath = m_chosen.varPath;
    m_chosen.varName = BuildImportVarName(m_strFile, m_chosen.varName);
    EndDialog(IDOK);
}

void CDlgSimpleImportVal::OnHelp() {
    OpenFileInExeDir("Grundlagen.chm");
}

BOOL CDlgSimpleImportVal::AddToData(CVarDefPosition* pData) {
    AddImpValToData(pData, m_chosen);
    return pData->UpdateVariables();
}

BOOL AddImpValToData(CVarDefPosition* pData, const CImportData::ImpVal& value) {
    CVarDef& sheet = pData->GetVarDef();
    bool updated = false;
    bool anyImport = false;
    for (const auto& entry : sheet.entries) {
        if (!entry || entry->type != CVarDef::kImpVal) continue;
        anyImport = true;
        auto& imp = static_cast<CVarDef::CVarDefImpVal&>(*entry);
        if (EqualsNoCase(imp.impVal.varPath, value.varPath)) {
            imp.impVal = value;
            updated = true;
        }
    }
    if (updated) return TRUE;
    if (!sheet.entries.empty() && !anyImport) {
        const CVarDef::CVarDefEntry* first = sheet.GetEntry(0);
        if (!first || first->type != CVarDef::kHeader) {
            auto header = CVarDef::CreateEntry(CVarDef::kHeader);
            static_cast<CVarDef::CVarDefHeader&>(*header).title =
                LGV_Translate("ZEV Eingabe", "mirbel_i_common", kSimpleContext, "Lastübernahmen");
            sheet.entries.push_back(std::move(header));
        }
    }
    auto entry = CVarDef::CreateEntry(CVarDef::kImpVal);
    static_cast<CVarDef::CVarDefImpVal&>(*entry).impVal = value;
    sheet.entries.push_back(std::move(entry));
    return TRUE;
}
