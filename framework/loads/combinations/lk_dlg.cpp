#include "framework/loads/combinations/lk_dlg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/combinations/lk_result_dlg.h"
#include "framework/position/help_opener.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/win/format.h"
#include "platform/win/text_helpers.h"

namespace {

constexpr int kGrid = 25058;
constexpr int kAnsehen = 11054;
constexpr int kErzeugen = 11055;
constexpr int kGammaInf = 11110;
constexpr int kGammaSup15 = 11111;
constexpr int kHoeheLabel = 11130;
constexpr int kHoehe = 11129;

// gamma_G,sup = 1.5 instead of 1.35 (DIN EN 12811): 1.5 / 1.35.
constexpr double kGammaSup15Factor = 1.111111111111111;

// The height above sea level as typed: the number it starts with (a decimal comma or point, a
// unit behind it as in "1200 m"), 0 for an empty field; none for a text that starts with no
// number, which is a typo rather than a height of 0.
std::optional<double> ReadHeight(const std::string& typed) {
    std::string text = Trim(typed, " \t");
    if (text.empty()) return 0.0;
    std::replace(text.begin(), text.end(), ',', '.');
    const char* begin = text.c_str() + (text.starts_with('+') ? 1 : 0);
    double height = 0.0;
    const auto [end, error] = std::from_chars(begin, text.c_str() + text.size(), height);
    if (error != std::errc() || end == begin || !std::isfinite(height)) return std::nullopt;
    return height;
}

}  // namespace

CLKDlg::CLKDlg(CWnd* parent) : CDialog(kLKDlgTemplate, parent), m_pBackup(std::make_unique<CLKData>()) {
    RegisterLKResources();
}

CLKDlg::~CLKDlg() = default;

const CRuntimeClass* CLKDlg::GetThisClass() {
    static const CRuntimeClass c{"CLKDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLKDlg::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CLKDlg::GetMessageMap() const {
    static const MessageMap map{CDialog::GetMessageMap(),
                                {OnCommandEntry<CLKDlg>(kAnsehen, &CLKDlg::OnKombiAnsehen),
                                 OnCommandEntry<CLKDlg>(kErzeugen, &CLKDlg::OnKombiErzeugen)}};
    return &map;
}

void CLKDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_EinwGrid);
    DDX_Check(pDX, kGammaInf, m_bGammaInf);
    DDX_Text(pDX, kHoehe, m_sHoehe);
    // A height that starts with no number is refused rather than taken as 0, and one outside
    // the heights the snow loads are given for where it is typed; a hidden field holds the
    // number it was given.
    CWnd* edit = GetDlgItem(kHoehe);
    if (pDX->m_bSaveAndValidate && edit && edit->IsWindowVisible()) {
        const std::optional<double> height = ReadHeight(m_sHoehe);
        if (!height)
            DDV_Refuse(pDX, kHoehe, "ist keine Zahl");
        else if (*height < CLKData::kLowestSnowHeight)
            DDV_Refuse(pDX, kHoehe, Format("ist kleiner als %g", CLKData::kLowestSnowHeight));
        else if (*height > CLKData::kHighestSnowHeight)
            DDV_Refuse(pDX, kHoehe, Format("ist größer als %g", CLKData::kHighestSnowHeight));
    }
    DDX_Check(pDX, kGammaSup15, m_bGammaSup15);
}

BOOL CLKDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", "LKDlg", GetSafeHwnd());
    if (!m_pLKData) return TRUE;

    m_dGInfFactorOnOpening = m_pLKData->m_dGInfFactor;
    m_bGammaInf = m_pLKData->m_bNachweisMitGammaInf ? TRUE : FALSE;
    m_bGammaSup15 = std::abs(m_pLKData->m_dGInfFactor - 1.0) > 0.0001 ? TRUE : FALSE;
    m_sHoehe = FormatNumber("%8.0lf", m_pLKData->m_dSchneeHoehe);
    UpdateData(FALSE);

    if (CWnd* check = GetDlgItem(kGammaInf))
        check->ShowWindow(m_pLKData->m_bShowGammaInfOption ? SW_SHOW : SW_HIDE);

    if (m_EinwGrid.GetSafeHwnd()) m_EinwGrid.m_pLKData = m_pLKData;
    m_EinwGrid.FillGrid();
    m_EinwGrid.UpdateGridData(FALSE);

    if (CWnd* button = GetDlgItem(kAnsehen))
        button->ShowWindow(m_pLKData->m_bShowRegelnAnsehen ? SW_RESTORE : SW_HIDE);
    if (CWnd* button = GetDlgItem(kErzeugen)) button->ShowWindow(m_bRegelnExplizit ? SW_SHOW : SW_HIDE);
    const int heightShown = m_pLKData->m_iNorm == 2 ? SW_SHOW : SW_HIDE;
    if (CWnd* label = GetDlgItem(kHoeheLabel)) label->ShowWindow(heightShown);
    if (CWnd* edit = GetDlgItem(kHoehe)) edit->ShowWindow(heightShown);
    return TRUE;
}

void CLKDlg::TakeSettings() {
    m_pLKData->m_bNachweisMitGammaInf = m_bGammaInf != 0;
    m_pLKData->m_dSchneeHoehe = ReadHeight(m_sHoehe).value_or(0.0);
    m_pLKData->m_dGInfFactor = m_bGammaSup15 ? kGammaSup15Factor : 1.0;
}

void CLKDlg::OnOK() {
    if (!m_pLKData) {
        EndDialog(IDOK);
        return;
    }
    if (!UpdateData(TRUE)) return;
    m_EinwGrid.UpdateGridData(TRUE);
    TakeSettings();
    if (!m_pLKData->CheckDoubleEinw()) return;
    if (!m_bRegelnExplizit && !m_bGeneriert) m_pLKData->GenerateKombis(TRUE);
    EndDialog(IDOK);
}

void CLKDlg::OnCancel() {
    if (m_pLKData && m_pBackup) {
        *m_pLKData = *m_pBackup;
        // The assignment leaves the gamma_G,sup factor and the generator session alone;
        // both are put back as they were, so that nothing of the cancelled edit remains.
        m_pLKData->m_dGInfFactor = m_dGInfFactorOnOpening;
        m_pLKData->SyncSessionWithData();
    }
    EndDialog(IDCANCEL);
}

BOOL CLKDlg::OnHelpInfo(HELPINFO* info) {
    OpenFileInInstallDir("help\\Einwirkungen definieren.pdf");
    return CDialog::OnHelpInfo(info);
}

void CLKDlg::OnKombiAnsehen() {
    if (!m_pLKData || !UpdateData(TRUE)) return;
    TakeSettings();
    if (!m_bRegelnExplizit && !m_pLKData->GenerateKombis(TRUE)) return;
    m_bGeneriert = true;
    CLKResultDlg dlg(nullptr);
    dlg.m_pLKData = m_pLKData;
    dlg.DoModal();
}

void CLKDlg::OnKombiErzeugen() {
    if (!m_pLKData || !UpdateData(TRUE)) return;
    TakeSettings();
    m_pLKData->GenerateKombis(TRUE);
    OnKombiAnsehen();
}
