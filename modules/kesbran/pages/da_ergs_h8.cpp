#include "modules/kesbran/pages/da_ergs_h8.h"

#include <map>

#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_preview.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"

CDaErgs::CDaErgs() : CTypePage(kTemplate, "H8", "Dachdialog", ETypePageRole::Results) {}

const CRuntimeClass* CDaErgs::GetThisClass() {
    static const CRuntimeClass c{"CDaErgs", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaErgs::Template() {
    CDialogRows rows(420);
    rows.Row(
            {ControlItem(kTree, "SysTreeView32",
                         WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS |
                             TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                         170),
             ControlItem(kText, "Edit", WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0)},
            200)
        .Row({ButtonItem(kDocument, "Ergebnisdokument erzeugen", 120)});
    return rows.Page(kTemplate);
}

const MessageMap* CDaErgs::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {
                                    OnNotifyEntry<CDaErgs>(TVN_SELCHANGED, kTree, &CDaErgs::OnSelChanged),
                                    OnCommandEntry<CDaErgs>(kDocument, &CDaErgs::OnResultDocument),
                                }};
    return &map;
}

CDach* CDaErgs::Roof() const {
    return static_cast<CDach*>(m_pType);
}

BOOL CDaErgs::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_tree.SubclassDlgItem(kTree, this);
    return TRUE;
}

void CDaErgs::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Text(pDX, kText, m_strText);
}

BOOL CDaErgs::ExchangePage(BOOL bSave) {
    return CDialog::UpdateData(bSave);
}

int CDaErgs::KindOfOnlyDetail() const {
    const CDach* roof = Roof();
    if (!roof || roof->AnzFirst() + roof->AnzKehlb() + roof->AnzAuskl() + roof->AnzFuss() != 1) return 0;
    if (roof->AnzFirst() != 0) return 1;
    if (roof->AnzKehlb() != 0) return -2;
    if (roof->AnzAuskl() != 0) return 8;
    return 4;
}

void CDaErgs::OnPageShown() {
    CDach* roof = Roof();
    // 1.
    m_strText.clear();
    if (CModulePreview* preview = GetPreview()) preview->ShowView(CModulePreview::kView2D);
    if (!roof) return;
    roof->IFi = roof->IKb = roof->IAk = roof->IFu = 0;
    m_tree.DeleteAllItems();
    // 2. every item knows its entry; a name with a backslash is one item all the same
    m_items = roof->ResultItems();
    std::map<std::string, HTREEITEM> detailItems;
    HTREEITEM rootItem = nullptr;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const CDach::SResultItem& item = m_items[i];
        HTREEITEM parent = TVI_ROOT;
        std::string text = item.path;
        if (item.kind == 0) {
            rootItem = m_tree.InsertItem(text, TVI_ROOT);
            m_tree.SetItemData(rootItem, static_cast<LPARAM>(i));
            continue;
        }
        const std::string key = std::to_string(item.kind) + ":" + std::to_string(item.index);
        if (item.loadCase == -1) {
            parent = rootItem;
            text = roof->Detail(item.kind == 1    ? ERoofKind::Ridge
                                : item.kind == -2 ? ERoofKind::Collar
                                : item.kind == 8  ? ERoofKind::Notch
                                                  : ERoofKind::Foot,
                                item.index)
                       ->Name;
        } else {
            parent = detailItems[key];
            text = item.path.substr(item.path.rfind('\\') + 1);
        }
        const HTREEITEM inserted = m_tree.InsertItem(text, parent ? parent : TVI_ROOT);
        m_tree.SetItemData(inserted, static_cast<LPARAM>(i));
        if (item.loadCase == -1) detailItems[key] = inserted;
    }
    // 3.
    if (rootItem) m_tree.Expand(rootItem, TVE_EXPAND);
    m_tree.SetFocus();
    UpdateData(FALSE);
    // 4.
    const int kind = KindOfOnlyDetail();
    roof->UpdatePreview(kind, 0);
    ShowResultText(kind, 0);
}

void CDaErgs::OnPageHidden() {
    UpdateData(TRUE);
    CModulePreview* preview = GetPreview();
    if (preview && preview->m_tab.GetSafeHwnd() &&
        preview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        preview->ShowView(CModulePreview::kView2D);
}

void CDaErgs::OnSelChanged(NMHDR*, LRESULT* result) {
    if (result) *result = 0;
    CDach* roof = Roof();
    if (!m_bShown || !roof) return;
    const HTREEITEM selected = m_tree.GetSelectedItem();
    if (!selected) return;
    const auto entry = static_cast<std::size_t>(m_tree.GetItemData(selected));
    if (entry >= m_items.size()) return;
    const CDach::SResultItem& item = m_items[entry];
    int kind = item.kind;
    const int loadCase = item.loadCase < 0 ? 0 : item.loadCase;
    if (kind == 0) {
        kind = KindOfOnlyDetail();
    } else {
        const ERoofKind k = kind == 1    ? ERoofKind::Ridge
                            : kind == -2 ? ERoofKind::Collar
                            : kind == 8  ? ERoofKind::Notch
                                         : ERoofKind::Foot;
        // the item names a detail the roof no longer holds: the overview
        if (item.index < roof->DetailCount(k)) {
            roof->CurrentIndex(k) = item.index;
        } else {
            kind = 0;
        }
    }
    roof->UpdatePreview(kind, loadCase);
    ShowResultText(kind, loadCase);
}

void CDaErgs::ShowResultText(int kind, int loadCase) {
    CDach* roof = Roof();
    if (!roof) return;
    if (kind == 0 || kind == 1 || kind == -2 || kind == 8 || kind == 4)
        m_strText = roof->ResultText(kind, loadCase);
    UpdateData(FALSE);
}

void CDaErgs::OnResultDocument() {
    CDach* roof = Roof();
    if (roof && roof->GetOwner()) roof->GetOwner()->CalculateAndOpenOutput();
}
