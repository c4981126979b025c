/*
 * Fills a tree with check messages while the dialog window is being initialised. SetMessages only
 * stores the texts and OnInitDialog turns them into tree items, so the messages must be set before
 * the dialog is shown. The constructor registers this folder's templates, because the window is
 * built from template 518.
 */
#include "framework/position/plausibilitaet_dlg.h"

#include "framework/helpers/tree_paths.h"
#include "framework/position/position_resources.h"
#include "platform/ui/ddx.h"
#include "platform/ui/resources.h"

namespace {

constexpr UINT kPlausibilityTemplate = 518;
constexpr int kTree = 10098;
constexpr int kJumpButton = 11116;

}  // namespace

CPlausibilitaetDlg::CPlausibilitaetDlg(CWnd* parent) : CDialog(kPlausibilityTemplate, parent) {
    RegisterPositionResources();
}

CPlausibilitaetDlg::~CPlausibilitaetDlg() = default;

const CRuntimeClass* CPlausibilitaetDlg::GetThisClass() {
    static const CRuntimeClass c{"CPlausibilitaetDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CPlausibilitaetDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CPlausibilitaetDlg::SetMessages(const std::vector<std::string>& texts) {
    m_Messages.clear();
    for (const std::string& text : texts) m_Messages.push_back(SMessage{1, text, 0});
}

void CPlausibilitaetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_Tree);
}

BOOL CPlausibilitaetDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    m_Tree.DeleteAllItems();
    if (!m_pImageList) {
        m_pImageList = std::make_unique<CImageList>();
        m_pImageList->Create(16, 16, ILC_COLOR8, 0, 4);
        // The order of the two Add calls fixes the image numbers: the hand becomes 0, the image
        // SetMessages gives to each text, and the exclamation mark becomes 1.
        m_pImageList->Add(LoadIcon(nullptr, IDI_HAND));
        m_pImageList->Add(LoadIcon(nullptr, IDI_EXCLAMATION));
        m_Tree.SetImageList(m_pImageList.get(), TVSIL_NORMAL);
    }
    HTREEITEM last = TVI_LAST;
    for (std::size_t i = 0; i < m_Messages.size(); ++i) {
        HTREEITEM item = nullptr;
        // The item carries the message's index in m_Messages as its data and goes in after the
        // previous one, which keeps the order of the texts.
        InsertTreeItemWithData(&item, m_Messages[i].text, static_cast<LPARAM>(i), m_Messages[i].image,
                               &m_Tree, last, FALSE);
        if (item) last = item;
    }
    // TVI_LAST is a marker and no real item, so with an empty message list there is nothing to
    // scroll to.
    if (last != TVI_LAST) m_Tree.EnsureVisible(last);
    RedrawTree(&m_Tree);
    if (CWnd* jump = GetDlgItem(kJumpButton)) jump->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return result;
}
