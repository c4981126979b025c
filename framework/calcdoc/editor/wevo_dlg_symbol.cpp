/*
 * Runs the window of symbol buttons: it gives each button its character, its font and pointers to
 * the owner's editor and to the size increase, and it passes clicks on to the button hit. Position
 * and size increase are read from the registry in OnInitDialog and written back in OnDestroy.
 * m_pOwner has to be set before the window is initialised, because the buttons take their editor
 * from it there.
 */
#include "framework/calcdoc/editor/wevo_dlg_symbol.h"

#include <string>

#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/calcdoc/editor/wevo_sub_dlg.h"
#include "framework/position/font_cache.h"
#include "framework/position/reg_settings.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"

namespace {

constexpr int kSizeEdit = 1001;
constexpr int kSpin = 1003;

// A code of 0 to 255 as the UTF-8 of the same code point.
std::string Latin1(unsigned code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        // Two bytes are enough up to 0xFF. For 0xE4 the lead byte is 0xC0 | 3 = 0xC3 and the
        // second is 0x80 | 0x24 = 0xA4.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

CWevoDlgSymbol::CWevoDlgSymbol(CWnd* parent) : CDialog(kWevoSymbolTemplate, parent) {
    RegisterEditorResources();
}

CWevoDlgSymbol::~CWevoDlgSymbol() = default;

const CRuntimeClass* CWevoDlgSymbol::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgSymbol", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgSymbol::GetRuntimeClass() const {
    return GetThisClass();
}

// The ranges join without a gap and together cover the 145 buttons: 26 small letters, 26 capitals,
// 92 codes from 0xA1 to 0xFC, and the last one. Id 11572, for example, gives 'c'. An id outside
// them gives an empty string.
std::string CWevoDlgSymbol::CaptionOf(int id) {
    if (id >= 11570 && id <= 11595) return Latin1(static_cast<unsigned>('a' + (id - 11570)));
    if (id >= 11596 && id <= 11621) return Latin1(static_cast<unsigned>('A' + (id - 11596)));
    if (id >= 11622 && id <= 11713) return Latin1(static_cast<unsigned>(0xA1 + (id - 11622)));
    if (id == 11714) return "^";  // the perpendicular sign of the Symbol font
    return {};
}

BOOL CWevoDlgSymbol::OnCmdMsg(UINT id, UINT code) {
    // The buttons take their own clicks.
    if (code == BN_CLICKED && id >= static_cast<UINT>(kSymbolFirstButton) &&
        id < static_cast<UINT>(kSymbolFirstButton + kSymbolButtonCount)) {
        m_buttons[id - static_cast<UINT>(kSymbolFirstButton)].OnClicked();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code);
}

void CWevoDlgSymbol::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSpin, m_spin);
    DDX_Text(pDX, kSizeEdit, m_nSizeIncrease);
    for (int i = 0; i < kSymbolButtonCount; ++i)
        DDX_Control(pDX, kSymbolFirstButton + i, m_buttons[static_cast<std::size_t>(i)]);
}

BOOL CWevoDlgSymbol::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgSymbol", m_hWnd);
    CFont* font = CFontCache::GetFont("Symbol", 0, 0, 18, 400);
    for (int i = 0; i < kSymbolButtonCount; ++i) {
        CBtnInsertSymbol& button = m_buttons[static_cast<std::size_t>(i)];
        // Without an owner the button gets a null editor.
        button.m_pEditor = m_pOwner ? &m_pOwner->m_editor : nullptr;
        button.m_pDialog = this;
        button.m_pSizeIncrease = &m_nSizeIncrease;
        if (font) button.SetFont(font);
        button.SetWindowText(CaptionOf(kSymbolFirstButton + i));
    }
    CRegSettings settings;
    int x = 300, y = 200;
    settings.GetInt("Wevo", "symbolDlgPosX", &x, 300);
    settings.GetInt("Wevo", "symbolDlgPosY", &y, 200);
    // SWP_NOSIZE makes the call ignore the zero width and height, so only the position changes.
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_spin.SetRange(0, 32);
    settings.GetInt("Wevo", "symbolH", &m_nSizeIncrease, 2);
    UpdateData(FALSE);
    return TRUE;
}

// Left empty so that the Enter key does not close the window.
void CWevoDlgSymbol::OnOK() {}

// Clearing the flag in the owner records that the user closed the window, so it is not to come
// back by itself.
void CWevoDlgSymbol::OnCancel() {
    if (m_pOwner) m_pOwner->m_bSymbolShowAgain = FALSE;
    CDialog::OnCancel();
}

void CWevoDlgSymbol::OnDestroy() {
    // Nobody can mend a typo in a window going away: the last size that read is stored.
    ReadDataQuietly(*this);
    // The position has to be taken while the window still exists, before the base class handles
    // the destruction.
    RECT rect;
    GetWindowRect(&rect);
    CRegSettings settings;
    settings.SetInt("Wevo", "symbolDlgPosX", rect.left);
    settings.SetInt("Wevo", "symbolDlgPosY", rect.top);
    settings.SetInt("Wevo", "symbolH", m_nSizeIncrease);
    CDialog::OnDestroy();
}
