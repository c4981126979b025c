/*
 * Shows the progress of work that runs on the user-interface thread, and lets the user ask for it
 * to stop. Creating the window disables its owner, and destroying it gives the owner back. Range
 * and step may be set before or after creation: they are stored in members, and OnInitDialog
 * passes them to the bar. The working code moves the bar and polls IsCancelled; both handle
 * waiting messages first, which is how a click on cancel gets to the flag.
 */
#include "framework/position/progress_dlg.h"

#include "framework/position/position_resources.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/resources.h"
#include "platform/win/format.h"

namespace {

constexpr UINT kProgressTemplate = 504;
constexpr UINT kDefaultCaption = 505;
constexpr int kPercentText = 11001;
constexpr int kStatusText = 11002;

std::string Tr(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "ProgressDlg", text);
}

}  // namespace

// A caption id of 0 selects the default caption. The text itself is loaded only in OnInitDialog.
CProgressDlg::CProgressDlg(UINT captionId) : m_nCaptionID(captionId ? captionId : kDefaultCaption) {
    m_nIDTemplate = kProgressTemplate;
    RegisterPositionResources();
}

CProgressDlg::~CProgressDlg() {
    if (m_hWnd) {
        // The owner must be enabled before the window goes; otherwise Windows finds it disabled
        // and activates some other window.
        EnableOwner();
        CDialog::DestroyWindow();
    }
}

const CRuntimeClass* CProgressDlg::GetThisClass() {
    static const CRuntimeClass c{"CProgressDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CProgressDlg::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CProgressDlg::Create(CWnd* parent) {
    CWnd* owner = GetSafeOwner(parent);
    m_hOwner = owner ? owner->m_hWnd : nullptr;
    // The owner is disabled only if it was enabled, and the flag records that. An owner that
    // someone else had disabled therefore stays so when this window closes.
    if (m_hOwner && ::IsWindowEnabled(m_hOwner)) {
        ::EnableWindow(m_hOwner, FALSE);
        m_bParentDisabled = TRUE;
    }
    if (!CDialog::Create(kProgressTemplate, owner)) {
        // Without a window nobody would call DestroyWindow, and the owner would stay locked.
        EnableOwner();
        return FALSE;
    }
    return TRUE;
}

void CProgressDlg::EnableOwner() {
    // Makes repeated calls harmless: after the first one the flag is cleared, so DestroyWindow and
    // the destructor can both call this.
    if (!m_bParentDisabled) return;
    ::EnableWindow(m_hOwner, TRUE);
    m_bParentDisabled = FALSE;
}

BOOL CProgressDlg::DestroyWindow() {
    EnableOwner();
    return CDialog::DestroyWindow();
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 11000, m_Progress);
}

BOOL CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", "ProgressDlg", m_hWnd);
    // Applies what SetRange and SetStep stored while there was no bar yet. PBM_SETRANGE carries
    // both bounds in 16 bits each, so they must lie within 0 to 65535.
    m_Progress.SendMessage(PBM_SETRANGE, 0,
                           MAKELPARAM(static_cast<WORD>(m_nLower), static_cast<WORD>(m_nUpper)));
    m_Progress.SendMessage(PBM_SETSTEP, static_cast<WPARAM>(m_nStep));
    m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(m_nLower));
    std::string caption;
    AfxLoadString(m_nCaptionID, caption);
    SetWindowText(Tr(caption));
    return TRUE;
}

// Enter must not close the window.
void CProgressDlg::OnOK() {}

// The window stays; the running operation asks IsCancelled.
void CProgressDlg::OnCancel() {
    m_bCancel = TRUE;
}

void CProgressDlg::SetRange(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
    if (m_Progress.m_hWnd)
        m_Progress.SendMessage(PBM_SETRANGE, 0,
                               MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}

int CProgressDlg::SetStep(int step) {
    const int previous = m_nStep;
    m_nStep = step;
    // Before creation only the member is set. It is needed afterwards too, since StepIt works out
    // the percentage from it.
    if (m_Progress.m_hWnd) m_Progress.SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step));
    return previous;
}

int CProgressDlg::SetPos(int pos) {
    PumpMessages();
    // The bar answers with its position before the change, and the percent text is computed from
    // the new one. DeltaPos and StepIt get the new position by adding to this answer.
    const int previous = static_cast<int>(m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos)));
    UpdatePercent(pos);
    return previous;
}

int CProgressDlg::DeltaPos(int delta) {
    PumpMessages();
    const int previous = static_cast<int>(
        m_Progress.SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(static_cast<INT_PTR>(delta))));
    UpdatePercent(previous + delta);
    return previous;
}

int CProgressDlg::StepIt() {
    PumpMessages();
    const int previous = static_cast<int>(m_Progress.SendMessage(PBM_STEPIT));
    UpdatePercent(previous + m_nStep);
    return previous;
}

void CProgressDlg::UpdatePercent(int pos) {
    int percent;
    if (m_nUpper == m_nLower)
        percent = pos >= m_nUpper ? 100 : 0;  // an empty range is done or not begun
    else
        percent = (pos - m_nLower) * 100 / (m_nUpper - m_nLower);
    // Exactly 100 is shown as it is, while larger values wrap: StepIt from 95 with a step of 10
    // gives 105 and shows 5%.
    const std::string text = Format("%d%c", percent == 100 ? 100 : percent % 100, '%');
    CWnd* label = GetDlgItem(kPercentText);
    // An unchanged text is not set again, which spares the label a repaint on each small step.
    if (label && label->GetWindowText() != text) label->SetWindowText(text);
}

void CProgressDlg::SetStatusText(const std::string& text) {
    if (CWnd* status = GetDlgItem(kStatusText)) status->SetWindowText(text);
}

BOOL CProgressDlg::IsCancelled() {
    // A click may still be waiting in the queue; it must be dispatched first so that OnCancel can
    // set the flag. Reading clears the flag, so one click is reported once and the caller has to
    // act on it or remember it.
    PumpMessages();
    const BOOL cancelled = m_bCancel;
    m_bCancel = FALSE;
    return cancelled;
}

void CProgressDlg::PumpMessages() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        const bool key = msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST;
        // Keys go to the dialog first so that Tab, Enter and Escape work as in a modal dialog. The
        // handle is tested on each turn because a handled message may have destroyed the window.
        if (key && m_hWnd && IsDialogMessage(m_hWnd, &msg)) continue;
        TranslateMessage(&msg);
        // The queue is read for all windows of the thread, so handlers of other windows can run in
        // the middle of the caller's work.
        DispatchMessage(&msg);
    }
}
