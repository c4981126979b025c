// The plausibility dialog: the message tree with its levels and icons, the counts, the
// buttons that only errors or only warnings allow, and the choice of the message to jump to.
#include "framework/ui/plau_ctrl_v2.h"

#include "framework/helpers/text_list_helpers.h"
#include "framework/position/font_cache.h"
#include "framework/position/position_resources.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/win/nocase.h"

namespace {

// Dialog 518 is shared with the plain message list of the position framework.
constexpr UINT kPlauTemplate = 518;
constexpr int kPlauLabel = 11137;
constexpr int kPlauTree = 10098;
constexpr int kErrorCount = 11117;
constexpr int kWarningCount = 11118;
constexpr int kErrorLabel = 11119;
constexpr int kWarningLabel = 11120;
constexpr int kStartButton = 3;
constexpr int kJumpButton = 11116;

// The item data of a level item that carries no message of its own.
constexpr LPARAM kLevelItem = -1;

std::string TrPlau(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "PlauCtrlV2", text);
}

HTREEITEM FindChildNoCase(CTreeCtrl& tree, HTREEITEM parent, const std::string& text) {
    for (HTREEITEM h = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); h;
         h = tree.GetNextSiblingItem(h))
        if (EqualsNoCase(tree.GetItemText(h), text)) return h;
    return nullptr;
}

void ShowItem(CWnd& dialog, int id, bool show) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

CPlauCtrlV2::CPlauDlg::CPlauDlg(CWnd* pParent) : CDialog(kPlauTemplate, pParent) {
    RegisterPositionResources();
}

CPlauCtrlV2::CPlauDlg::~CPlauDlg() = default;

const CRuntimeClass* CPlauCtrlV2::CPlauDlg::GetThisClass() {
    static const CRuntimeClass c{"CPlauDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CPlauCtrlV2::CPlauDlg::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CPlauCtrlV2::CPlauDlg::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnCommandEntry<CPlauDlg>(kStartButton, &CPlauDlg::OnStart),
            OnCommandEntry<CPlauDlg>(kJumpButton, &CPlauDlg::OnJump),
            OnCommandEntry<CPlauDlg>(IDOK, &CPlauDlg::OnJump),
            OnNotifyEntry<CPlauDlg>(NM_DBLCLK, kPlauTree, &CPlauDlg::OnTreeDblClk),
            OnNotifyEntry<CPlauDlg>(TVN_SELCHANGED, kPlauTree, &CPlauDlg::OnTreeSelChanged),
        }};
    return &map;
}

void CPlauCtrlV2::CPlauDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPlauTree, m_tree);
}

BOOL CPlauCtrlV2::CPlauDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", "PlauCtrlV2", m_hWnd);
    SetWindowText(TrPlau("Plausibilitätskontrolle v.2.0"));

    m_tree.DeleteAllItems();
    if (!m_pImageList) {
        m_pImageList = std::make_unique<CImageList>();
        m_pImageList->Create(24, 24, ILC_COLOR8, 0, 4);
        m_pImageList->Add(LoadIcon(nullptr, IDI_HAND));
        m_pImageList->Add(LoadIcon(nullptr, IDI_EXCLAMATION));
        m_tree.SetImageList(m_pImageList.get(), TVSIL_NORMAL);
    }
    FillTree();

    const int errors = m_pPlauCtrl ? m_pPlauCtrl->GetErrorCount() : 0;
    const int warnings = m_pPlauCtrl ? m_pPlauCtrl->GetWarningCount() : 0;
    for (int id : {kErrorCount, kErrorLabel, kWarningCount, kWarningLabel, kJumpButton})
        ShowItem(*this, id, true);
    ShowItem(*this, IDOK, false);
    if (CWnd* jump = GetDlgItem(kJumpButton)) jump->EnableWindow(FALSE);
    if (CWnd* count = GetDlgItem(kErrorCount)) count->SetWindowText(IntToString(errors, 10));
    if (CWnd* count = GetDlgItem(kWarningCount)) count->SetWindowText(IntToString(warnings, 10));
    ShowItem(*this, IDCANCEL, errors != 0);
    ShowItem(*this, kStartButton, errors == 0);
    if (CWnd* jump = GetDlgItem(kJumpButton)) jump->EnableWindow(ItemHasTarget(m_tree.GetSelectedItem()));
    CFontCache::SetBoldFont(GetDlgItem(kPlauLabel));
    return result;
}

// Every message gets an item of its own, also when another message has the same text in
// any letter case, so that none is hidden behind another. The levels of a backslash path
// are shared (found without regard to case) and carry no message.
void CPlauCtrlV2::CPlauDlg::FillTree() {
    HTREEITEM first = nullptr;
    HTREEITEM previous = TVI_LAST;
    const int count = m_pPlauCtrl ? m_pPlauCtrl->GetMessageCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CMessage msg = m_pPlauCtrl->GetMessage(i);
        HTREEITEM parent = nullptr;
        std::size_t start = 0;
        for (std::size_t end = msg.strText.find('\\'); end != std::string::npos;
             start = end + 1, end = msg.strText.find('\\', start)) {
            const std::string level = msg.strText.substr(start, end - start);
            HTREEITEM item = FindChildNoCase(m_tree, parent, level);
            if (!item) {
                item = m_tree.InsertItem(level, 0, 0, parent ? parent : TVI_ROOT, previous);
                m_tree.SetItemData(item, kLevelItem);
            }
            parent = item;
        }
        const int image = msg.bNoError ? 1 : 0;
        HTREEITEM item =
            m_tree.InsertItem(msg.strText.substr(start), image, image, parent ? parent : TVI_ROOT, previous);
        m_tree.SetItemData(item, static_cast<LPARAM>(i));
        previous = item;
        if (!first) first = item;
    }
    if (first) {
        m_tree.SelectItem(first);
        m_tree.EnsureVisible(first);
    }
    m_tree.Invalidate(TRUE);
    m_tree.UpdateWindow();
}

int CPlauCtrlV2::CPlauDlg::MessageIndexOf(HTREEITEM item) const {
    if (!item || !m_pPlauCtrl) return -1;
    const LPARAM data = m_tree.GetItemData(item);
    return data >= 0 && data < m_pPlauCtrl->GetMessageCount() ? static_cast<int>(data) : -1;
}

bool CPlauCtrlV2::CPlauDlg::ItemHasTarget(HTREEITEM item) const {
    const int index = MessageIndexOf(item);
    return index >= 0 && CPlauCtrlV2::HasTarget(m_pPlauCtrl->GetMessage(index));
}

void CPlauCtrlV2::CPlauDlg::OnStart() {
    EndDialog(kStartButton);
}

void CPlauCtrlV2::CPlauDlg::OnJump() {
    const int index = MessageIndexOf(m_tree.GetSelectedItem());
    if (index < 0) return;  // no item, or a level without a message
    m_selected = m_pPlauCtrl->GetMessage(index);
    EndDialog(1);
}

void CPlauCtrlV2::CPlauDlg::OnTreeDblClk(NMHDR*, LRESULT* result) {
    *result = 0;  // a level item opens or closes as usual
    OnJump();
}

void CPlauCtrlV2::CPlauDlg::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(header);
    if (CWnd* jump = GetDlgItem(kJumpButton))
        jump->EnableWindow(ItemHasTarget(nm->itemNew.hItem) ? TRUE : FALSE);
}
