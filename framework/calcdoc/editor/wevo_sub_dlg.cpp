/*
 * Runs the editor window of a calculation document: a rich text control, two toolbars with combo
 * boxes, a context menu and a symbol window. Button and accelerator commands arrive in OnCmdMsg,
 * which finds their handler in a table or a switch; context menu choices have their own numbers
 * and go through RunContextCommand. In the other direction, a selection change in the editor
 * refreshes the state members and buttons through UpdateToolbarStates, and the context menu takes
 * its check marks from the same members. OnInitDialog creates the controls, so the layout methods,
 * which may run earlier, test the window handles first.
 */
#include "framework/calcdoc/editor/wevo_sub_dlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "framework/calcdoc/document/wevo_owner.h"
#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/position/reg_settings.h"
#include "framework/ui/menu_creator.h"
#include "platform/lingvar/lingvar.h"
#include "platform/richedit/rich_edit_types.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/app.h"
#include "platform/ui/ddx.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/message_box.h"

namespace {

// The position in this list is also the index in the size combo box and the offset of the context
// menu ids from 210: id 216 is index 6 and means 12. A longer or shorter list needs the loop in
// ShowContextMenu and the range in RunContextFormatCommand changed too.
constexpr int kFontSizes[13] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 36};
// The page width entry comes before these in the combo box, so "100 %" is element 8 here but index
// 9 there. The stored zoom setting is read as such an index, so a new entry in the middle shifts
// the meaning of stored values.
constexpr const char* kZoomTexts[] = {"50 %",  "60 %",  "70 %",  "75 %",  "80 %",  "85 %",
                                      "90 %",  "95 %",  "100 %", "105 %", "110 %", "115 %",
                                      "120 %", "125 %", "130 %", "140 %", "150 %", "200 %"};

// ApplyZoom compares a list text with the result of this function, so that text has to be added to
// the list through it as well.
std::string SubTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "SubDlg", text);
}

// The commands that hand the click on to one handler, by id.
struct CommandRow {
    int id;
    void (CWevoSubDlg::*handler)();
};
// OnCmdMsg searches this table before its switch, so an id listed here does not reach the switch.
// Only handlers without parameters fit; commands that pass an argument, such as those for OnAlign,
// are in the switch.
const CommandRow kCommands[] = {
    {wevo_cmd::kFind, &CWevoSubDlg::OnFind},
    {wevo_cmd::kReplace, &CWevoSubDlg::OnReplace},
    {wevo_cmd::kFindNext, &CWevoSubDlg::OnFindNext},
    {wevo_cmd::kReplaceNext, &CWevoSubDlg::OnReplaceNext},
    {wevo_cmd::kNewTable, &CWevoSubDlg::OnNewTable},
    {wevo_cmd::kChangeTable, &CWevoSubDlg::OnChangeTable},
    {wevo_cmd::kSettings, &CWevoSubDlg::OnSettings},
    {wevo_cmd::kOverview, &CWevoSubDlg::OnFormulaOverview},
    {wevo_cmd::kCalculate, &CWevoSubDlg::CalculateDocument},
    {wevo_cmd::kCalculateWithInputs, &CWevoSubDlg::OnCalculateWithInputs},
    {wevo_cmd::kSymbolFont, &CWevoSubDlg::OnSymbolFont},
    {wevo_cmd::kInsertMenu, &CWevoSubDlg::OnInsertMenu},
    {wevo_cmd::kHelp, &CWevoSubDlg::OnHelp},
    {wevo_cmd::kLineSpacing, &CWevoSubDlg::OnLineSpacing},
    {wevo_cmd::kNumbering, &CWevoSubDlg::OnNumbering},
    {wevo_cmd::kBullets, &CWevoSubDlg::OnBullets},
    {wevo_cmd::kIndent, &CWevoSubDlg::OnIndent},
    {wevo_cmd::kOutdent, &CWevoSubDlg::OnOutdent},
    {wevo_cmd::kScript, &CWevoSubDlg::OnScript},
    {wevo_cmd::kLoadTransfer, &CWevoSubDlg::OnLoadTransfer},
    {wevo_cmd::kCalcAndOpen, &CWevoSubDlg::OnCalcAndOpen},
    {wevo_cmd::kMaterial, &CWevoSubDlg::InsertMaterialValues},
    {wevo_cmd::kSymbolWindow, &CWevoSubDlg::ShowSymbolDialog},
    {wevo_cmd::kPageBreak, &CWevoSubDlg::OnPageBreak},
};

}  // namespace

CWevoSubDlg::CWevoSubDlg(CWnd* parent) : CDialog(kWevoSubDlgTemplate, parent) {
    RegisterEditorResources();
}

// The document behind m_hAutoText belongs to this dialog; a null handle means there is none to
// close.
CWevoSubDlg::~CWevoSubDlg() {
    if (m_hAutoText) ZVDOM_CloseDoc(m_hAutoText);
}

const CRuntimeClass* CWevoSubDlg::GetThisClass() {
    static const CRuntimeClass c{"CWevoSubDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoSubDlg::GetRuntimeClass() const {
    return GetThisClass();
}
// Adds no entries of its own, because OnCmdMsg dispatches the commands and OnNotify the
// notifications.
const MessageMap* CWevoSubDlg::GetMessageMap() const {
    return CDialog::GetMessageMap();
}

BOOL CWevoSubDlg::Create(CWnd* parent) {
    return CDialog::Create(kWevoSubDlgTemplate, parent);
}

// Null as long as no document data is set, so a caller has to test the result as ShowContextMenu
// does.
CWevoOwner* CWevoSubDlg::GetOwner() const {
    return m_pData ? m_pData->owner : nullptr;
}

// Binds the hidden button of the dialog template. The editor, the toolbars and the combo boxes are
// created in code and need no binding.
void CWevoSubDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kWevoHiddenButton, m_btnMain);
}

// The order matters: LayoutControls does nothing until the editor has a window, and the combo
// boxes need the buttons of the second toolbar to be loaded. The rectangle passed to the editor is
// only a start value.
BOOL CWevoSubDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_editor.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_WANTRETURN |
                        ES_NOHIDESEL | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                    RECT{100, 100, 200, 200}, this, kWevoEditorId);
    try {
        m_editor.LoadFreeTextTemplate();
    } catch (const CFileException& e) {
        // A template that can't be read is reported, and the dialog still opens.
        AfxMessageBox(e.what());
    }
    LayoutControls();

    m_toolBar1.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP);
    m_toolBar1.LoadToolBar(kWevoFirstToolBar);
    m_toolBar1.ShowWindow(SW_SHOW);
    m_toolBar1.SetBarStyle(m_toolBar1.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                           CBRS_ALIGN_TOP);
    m_toolBar2.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP);
    m_toolBar2.LoadToolBar(kWevoSecondToolBar);
    CreateToolbarCombos();
    m_toolBar2.ShowWindow(SW_SHOW);
    m_toolBar2.SetBarStyle(m_toolBar2.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                           CBRS_ALIGN_TOP);
    RepositionBars(this, AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST);

    // Buttons are addressed by position here, not by command id, so a button inserted before them
    // means changing these ranges. The check box style lets a button stay pressed to show a state.
    for (int i = 18; i <= 24; ++i) m_toolBar1.SetButtonStyle(i, TBBS_CHECKBOX);
    for (int i = 5; i <= 8; ++i) m_toolBar2.SetButtonStyle(i, TBBS_CHECKBOX);
    m_toolBar2.GetToolBarCtrl().EnableButton(wevo_cmd::kCalcAndOpen, FALSE);
    m_hAccel = LoadAccelerators(kWevoAccelerators);
    m_btnMain.ShowWindow(SW_HIDE);
    return TRUE;
}

// Each box needs a button with its own id on the second toolbar to mark its place. The first one
// that is missing or can't be created ends the method with FALSE, before the lists are filled;
// ApplyZoom and the state updates therefore test the window handles.
BOOL CWevoSubDlg::CreateToolbarCombos() {
    struct ComboRow {
        int id;
        int width;
        CComboBox* box;
        DWORD kind;
    };
    const ComboRow rows[] = {{kWevoStyleCombo, 90, &m_comboStyle, CBS_DROPDOWNLIST},
                             {kWevoSizeCombo, 40, &m_comboSize, CBS_DROPDOWN},
                             {kWevoZoomCombo, 90, &m_comboZoom, CBS_DROPDOWNLIST}};
    for (const ComboRow& row : rows) {
        const int index = m_toolBar2.CommandToIndex(static_cast<UINT>(row.id));
        if (index < 0) return FALSE;
        // The button becomes a separator of the wanted width, which opens a gap for the box
        // without moving the positions of later buttons. GetItemRect has to come afterwards to get
        // the widened place.
        m_toolBar2.SetButtonInfo(index, static_cast<UINT>(row.id), TBBS_SEPARATOR, row.width);
        RECT rect;
        m_toolBar2.GetItemRect(index, &rect);
        rect.top += 2;
        // The height of a combo box includes its drop-down list, so the extra 800 pixels are room
        // for the list and not for the closed box.
        rect.bottom += 800;
        if (!row.box->Create(WS_CHILD | WS_VISIBLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL | row.kind, rect,
                             &m_toolBar2, static_cast<UINT>(row.id)))
            return FALSE;
        row.box->SetFont(GetFont());
        row.box->ShowWindow(SW_SHOW);
    }
    // The index in this list is the style number that OnStyle and m_nStyle use: 0 for the standard
    // style, 1 to 9 for the heading levels.
    m_comboStyle.AddString(SubTr("Standard"));
    for (int level = 1; level <= 9; ++level)
        m_comboStyle.AddString(SubTr(("Überschrift " + std::to_string(level)).c_str()));
    m_comboStyle.SetCurSel(0);
    for (int size : kFontSizes) m_comboSize.AddString(std::to_string(size));
    m_comboZoom.AddString(SubTr("Seitenbreite"));
    for (const char* text : kZoomTexts) m_comboZoom.AddString(text);
    // Index 9 is "100 %", since the page width entry takes index 0.
    int zoom = 9;
    CRegSettings().GetInt("Wevo", "iZoom", &zoom, 9);
    m_comboZoom.SetCurSel(zoom);
    return TRUE;
}

// Fits the editor and the hidden button to the client area. Returns early while the editor has no
// window, as when a size message arrives during creation.
void CWevoSubDlg::LayoutControls() {
    if (!m_editor.m_hWnd) return;
    // The controls are registered once, at the first call that finds the editor; without the flag
    // each resize would add them again.
    if (!m_bResizeRegistered) {
        m_resize.Add(m_editor.m_hWnd, 0, 0, 100, 100, 5, 50, -5, -5);
        if (m_btnMain.m_hWnd) m_resize.Add(m_btnMain.m_hWnd, 100, 0, 100, 0, -20, 0, 0, 20);
        m_bResizeRegistered = true;
    }
    RECT client;
    GetClientRect(&client);
    m_resize.Resize(client);
    // Index 0 is the page width, whose percentage depends on the width of the editor, so it has to
    // be worked out again after a layout. Fixed percentages are left alone.
    if (m_comboZoom.m_hWnd && m_comboZoom.GetCurSel() == 0) ApplyZoom();
}

void CWevoSubDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (m_toolBar1.m_hWnd) RepositionBars(this, AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST);
    LayoutControls();
}

// Takes the zoom from the selected list text. For the page width, the width of the text area is
// set against 650 pixels, so 975 pixels give 150 percent. Without a selection the zoom stays as it
// is.
void CWevoSubDlg::ApplyZoom() {
    if (!m_comboZoom.m_hWnd || !m_editor.m_hWnd) return;
    const int selection = m_comboZoom.GetCurSel();
    if (selection < 0) return;
    std::string text;
    m_comboZoom.GetLBText(selection, text);
    int percent = 0;
    if (text == SubTr("Seitenbreite")) {
        RECT rect{};
        m_editor.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
        percent = static_cast<int>((rect.right - rect.left) / 650.0 * 100.0);
    } else {
        // The conversion stops at the blank, so "75 %" gives 75. A text without a leading number
        // gives 0 and is dropped by the range test below.
        percent = std::atoi(text.c_str());
        if (percent < 11 || percent > 249) return;
    }
    // An editor without any width, as in a collapsed window, would give a zoom of 0.
    if (percent <= 0) return;
    m_editor.SetZoomPercent(percent);
}

BOOL CWevoSubDlg::OnMouseWheel(UINT flags, short delta, POINT point) {
    if (!(flags & MK_CONTROL)) return CDialog::OnMouseWheel(flags, delta, point);
    char text[32];
    std::snprintf(text, sizeof(text), "%ld %%", static_cast<long>(m_editor.GetZoomPercent()));
    m_comboZoom.SetWindowText(text);
    return TRUE;
}

// The symbol window is hidden together with this dialog. It comes back with it once
// m_bSymbolShowAgain is set, which ShowSymbolDialog does when it creates the window.
void CWevoSubDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (show && m_bSymbolShowAgain) {
        ShowSymbolDialog();
    } else if (!show && m_bSymbolCreated && m_symbolDlg.m_hWnd) {
        m_symbolDlg.ShowWindow(SW_HIDE);
    }
    if (m_editor.m_hWnd) m_editor.Invalidate();
    Invalidate();
}

// The symbol window is destroyed first, before the base class handles the end of its parent.
void CWevoSubDlg::OnDestroy() {
    if (m_symbolDlg.m_hWnd) m_symbolDlg.DestroyWindow();
    CDialog::OnDestroy();
}

// Creates the symbol window at the first call, or again if its window is gone, and otherwise just
// shows it. The owner is set before Create so that it is already there while the symbol dialog
// initialises. A failed Create leaves the flags as they were, so the next call tries again.
void CWevoSubDlg::ShowSymbolDialog() {
    if (!m_bSymbolCreated || !m_symbolDlg.m_hWnd) {
        m_symbolDlg.m_pOwner = this;
        if (!m_symbolDlg.Create(kWevoSymbolTemplate, this)) return;
        m_bSymbolCreated = TRUE;
        m_bSymbolShowAgain = TRUE;
    }
    m_symbolDlg.ShowWindow(SW_SHOW);
}

BOOL CWevoSubDlg::PreTranslateMessage(MSG* msg) {
    // Caught before the message is dispatched, so a right click on a child window such as the
    // editor opens this menu as well. The message is used up here and the child doesn't get it.
    if (msg->message == WM_RBUTTONUP) {
        POINT point{};
        GetCursorPos(&point);
        ShowContextMenu(point.x, point.y);
        return TRUE;
    }
    // TranslateAccelerator turns the key into a command with notification code 1, which is why
    // OnCmdMsg accepts 1 beside BN_CLICKED.
    if (m_hAccel && m_toolBar1.m_hWnd && TranslateAccelerator(m_toolBar1.m_hWnd, m_hAccel, msg)) return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// Answers tool tip requests in both character widths and follows the selection in the editor, so
// that buttons and combo boxes match the text at the caret.
BOOL CWevoSubDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW))
        return OnToolTipText(header, result);
    if (header && header->code == EN_SELCHANGE && header->idFrom == static_cast<UINT_PTR>(kWevoEditorId)) {
        UpdateToolbarStates();
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Uses the string resource with the command's id as the tip and returns it in the character type
// asked for. An id of 0 or one without a string gives an empty tip, and the request still counts
// as handled.
BOOL CWevoSubDlg::OnToolTipText(NMHDR* header, LRESULT* result) {
    UINT_PTR id = header->idFrom;
    const UINT flags = header->code == TTN_NEEDTEXTA ? reinterpret_cast<TOOLTIPTEXTA*>(header)->uFlags
                                                     : reinterpret_cast<TOOLTIPTEXTW*>(header)->uFlags;
    // With this flag idFrom holds a window handle instead of an id, so the id has to be fetched
    // from that control.
    if (flags & TTF_IDISHWND) id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    std::string text;
    if (id != 0 && AfxLoadString(static_cast<UINT>(id), text)) {
        if (text.size() > 255) text.resize(255);
        text = LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "SubDlg", text);
    }
    if (header->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
        // The target is a fixed buffer: longer text is cut, and one place is kept for the
        // terminator.
        const std::size_t n = std::min(text.size(), sizeof(tip->szText) - 1);
        std::memcpy(tip->szText, text.data(), n);
        tip->szText[n] = '\0';
    } else {
        auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(header);
        std::size_t n = 0;
        // UTF-8 to one wide character per code point (the tips are Latin text).
        for (std::size_t i = 0; i < text.size() && n + 1 < std::size(tip->szText);) {
            const auto c = static_cast<unsigned char>(text[i]);
            unsigned long cp = c;
            // The lead byte tells how many bytes follow, and the mask keeps its own value bits.
            // For "ü", 0xC3 0xBC, one byte follows: 0xC3 & 0x1F is 3, and (3 << 6) | 0x3C is 0xFC.
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            if (extra) cp = c & (0x3F >> extra);
            ++i;
            // The test of i stops a sequence that is cut off at the end of the text from reading
            // past it.
            for (; extra > 0 && i < text.size(); --extra, ++i)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
            tip->szText[n++] = static_cast<wchar_t>(cp);
        }
        tip->szText[n] = L'\0';
    }
    if (result) *result = 0;
    return TRUE;
}

void CWevoSubDlg::UpdateToolbarStates() {
    if (!m_editor.m_hWnd || !m_toolBar1.m_hWnd) return;
    UpdateCharFormatStates();
    UpdateParaFormatStates();
}

// The mask tells which attributes were reported. The others keep their last state and button,
// except for the size, whose box is emptied.
void CWevoSubDlg::UpdateCharFormatStates() {
    DWORD mask = 0, effects = 0;
    COLORREF color = 0, back = 0;
    std::string face;
    LONG height = 0;
    m_editor.GetCharFormat(mask, effects, color, back, face, height, FALSE);
    CToolBarCtrl& bar1 = m_toolBar1.GetToolBarCtrl();
    struct EffectRow {
        DWORD mask;
        DWORD effect;
        BOOL CWevoSubDlg::*state;
        int button;
    };
    // Each row ties a mask bit and an effect bit to the member that holds the state and the button
    // that shows it, so a further effect on the first toolbar needs just one more row.
    const EffectRow rows[] = {
        {CFM_BOLD, CFE_BOLD, &CWevoSubDlg::m_bBold, wevo_cmd::kBold},
        {CFM_ITALIC, CFE_ITALIC, &CWevoSubDlg::m_bItalic, wevo_cmd::kItalic},
        {CFM_UNDERLINE, CFE_UNDERLINE, &CWevoSubDlg::m_bUnderline, wevo_cmd::kUnderline},
        {CFM_SUBSCRIPT, CFE_SUBSCRIPT, &CWevoSubDlg::m_bSubscript, wevo_cmd::kSubscript},
        {CFM_SUPERSCRIPT, CFE_SUPERSCRIPT, &CWevoSubDlg::m_bSuperscript, wevo_cmd::kSuperscript}};
    for (const EffectRow& row : rows) {
        if (!(mask & row.mask)) continue;
        this->*row.state = (effects & row.effect) ? TRUE : FALSE;
        bar1.CheckButton(row.button, this->*row.state);
    }
    if (mask & CFM_FACE) {
        // The character effects have no flag for this, so the font name decides.
        m_bSymbol = face == "Symbol" ? TRUE : FALSE;
        bar1.CheckButton(wevo_cmd::kSymbolFont, m_bSymbol);
    }
    if (m_comboSize.m_hWnd) {
        if (mask & CFM_SIZE) {
            char text[32];
            // The height is in twips, twentieths of a point: 240 gives "12". The division drops
            // fractions, so 210 gives "10".
            std::snprintf(text, sizeof(text), "%ld", static_cast<long>(height / 20));
            m_comboSize.SetWindowText(text);
        } else {
            m_comboSize.SetWindowText("");
        }
    }
    if (mask & CFM_COLOR) {
        // Formula text is recognised by its colour alone, so the colour has to stay reserved for
        // formulas.
        m_bFormula = color == m_editor.FormulaColor ? TRUE : FALSE;
        bar1.CheckButton(wevo_cmd::kFormula, m_bFormula);
    }
}

// Unlike the character states, a value that the mask doesn't report is reset here: to -1 for
// alignment, style and line spacing, and to 0 for numbering and indents.
void CWevoSubDlg::UpdateParaFormatStates() {
    DWORD pmask = 0;
    WORD alignment = 0, numbering = 0, numberingStyle = 0, numberingTab = 0;
    short tabCount = 0, style = 0;
    LONG tabs[32] = {};
    LONG start = 0, offset = 0, right = 0, before = 0, after = 0, spacing = 0;
    BYTE rule = 0;
    m_editor.GetParaFormat(pmask, alignment, tabCount, tabs, numbering, numberingStyle, numberingTab, start,
                           offset, right, before, rule, spacing, after, style);
    CToolBarCtrl& bar2 = m_toolBar2.GetToolBarCtrl();
    m_nNumbering = (pmask & PFM_NUMBERING) ? numbering : 0;
    bar2.CheckButton(wevo_cmd::kBullets, m_nNumbering == 1);
    m_nAlign = -1;
    if (pmask & PFM_ALIGNMENT) {
        switch (alignment) {
            case PFA_LEFT:
                m_nAlign = 0;
                break;
            case PFA_CENTER:
                m_nAlign = 1;
                break;
            case PFA_RIGHT:
                m_nAlign = 2;
                break;
            case PFA_JUSTIFY:
                m_nAlign = 3;
                break;
            default:
                break;
        }
    }
    const int alignButtons[4] = {wevo_cmd::kLeft, wevo_cmd::kCentre, wevo_cmd::kRight, wevo_cmd::kJustify};
    // With m_nAlign at -1 no index matches, so all four buttons are released.
    for (int i = 0; i < 4; ++i) bar2.CheckButton(alignButtons[i], m_nAlign == i);
    // The rich edit control numbers its built-in styles downwards from -1, the normal style, with
    // -2 as the first heading. So -1 becomes 0 and -3 becomes 2, the index in the style combo box;
    // an index of -1 clears that box.
    m_nStyle = (pmask & PFM_STYLE) ? std::abs(style) - 1 : -1;
    if (m_comboStyle.m_hWnd) m_comboStyle.SetCurSel(m_nStyle);
    m_nStartIndent = (pmask & PFM_STARTINDENT) ? start : 0;
    m_nOffset = (pmask & PFM_OFFSET) ? offset : 0;
    if (pmask & PFM_LINESPACING)
        m_nLineSpacing = static_cast<signed char>(spacing == 0 ? 0 : spacing / 10 - 2);
    else
        m_nLineSpacing = -1;
}

// Builds the menu anew each time, after refreshing the states that its check marks show. The ids
// are private to this menu and not toolbar commands, so a new entry also needs its number handled
// in RunContextFormatCommand or RunContextActionCommand.
void CWevoSubDlg::ShowContextMenu(int x, int y) {
    UpdateToolbarStates();
    CMenuCreator menu;
    const auto add = [&](const char* text, UINT id, BOOL checked = FALSE) {
        menu.AddItem(SubTr(text), id, FALSE, checked);
    };
    add("Kopieren", 100);
    add("Einfügen", 101);
    add("Aussschneiden", 102);
    add("Als Baustein speichern", 103);
    add("Löschen", 104);
    add("Alles Löschen", 105);
    menu.AddItem("-", 0, TRUE);
    add("Formel", 107, m_bFormula);
    add("Setze Bereich für SUMME", 108);
    add("Formatvorlage\\Standard", 200, m_nStyle == 0);
    for (int level = 1; level <= 9; ++level)
        menu.AddItem(SubTr("Formatvorlage\\Überschrift ") + std::to_string(level),
                     static_cast<UINT>(200 + level), FALSE, m_nStyle == level);
    std::string sizeText;
    if (m_comboSize.m_hWnd) m_comboSize.GetWindowText(sizeText);
    for (int i = 0; i < 13; ++i) {
        char text[64];
        std::snprintf(text, sizeof(text), SubTr("Texthöhe\\%ld").c_str(), static_cast<long>(kFontSizes[i]));
        // If the size box is empty because the selection has mixed sizes, the conversion gives 0
        // and no size is marked.
        menu.AddItem(text, static_cast<UINT>(210 + i), FALSE, std::atoi(sizeText.c_str()) == kFontSizes[i]);
    }
    const char* aligns[4] = {"Ausrichtung\\Links", "Ausrichtung\\Zentrisch", "Ausrichtung\\Rechts",
                             "Ausrichtung\\Block"};
    for (int i = 0; i < 4; ++i) add(aligns[i], static_cast<UINT>(300 + i), m_nAlign == i);
    add("Formatierung\\Fett", 304, m_bBold);
    add("Formatierung\\Kursiv", 305, m_bItalic);
    add("Formatierung\\Unterstrichen", 306, m_bUnderline);
    add("Formatierung\\Hochgestellt", 307, m_bSuperscript);
    add("Formatierung\\Tiefgestellt", 308, m_bSubscript);
    add("Tabellenbreiten ändern", 309);
    add("In Ausgabe verbergen", 106);
    menu.AddItem("--", 0, TRUE);
    add("Einfügen \\Sonderzeichen", 310);
    add("Einfügen \\Tabelle", 311);
    add("Einfügen \\Datenbank", 313);
    add("Einfügen \\Dokument\\Aktuelles Projekt", 330);
    add("Einfügen \\Dokument\\Anwendervorlage", 331);
    add("Einfügen \\Dokument\\Bibliothek", 332);
    add("Einfügen \\Übernahmeprotokoll", 340);
    add("Einfügen \\Seitenumbruch", 341);
    menu.AddItem("---", 0, TRUE);
    add("Wertübernahme\\Einzelwert direkt übernehmen", 400);
    // Cleared first, so that without an owner no names remain from an earlier opening.
    m_contextShortNames.clear();
    if (CWevoOwner* owner = GetOwner()) {
        std::vector<std::string> lines;
        owner->GetPositionParser().GetVariableList(lines, m_contextShortNames);
        if (!lines.empty()) menu.AddItem(SubTr("Wertübernahme\\----"), 0, TRUE);
        // Entry i gets the id 410 + i and stands for m_contextShortNames[i], so the two lists must
        // keep the same order. This range has no upper end, so fixed ids have to stay below 410.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            // Only the first slash is turned into the backslash that separates menu levels;
            // further slashes remain part of the text.
            if (const std::size_t slash = line.find('/'); slash != std::string::npos) line[slash] = '\\';
            menu.AddItem(SubTr("Wertübernahme\\") + line, static_cast<UINT>(410 + i));
        }
    }
    const UINT chosen = menu.TrackPopup(x, y, m_hWnd);
    if (chosen) RunContextCommand(chosen);
    Invalidate();
}

// Sorts a command in steps: list choices of the combo boxes, then the table of simple handlers,
// then the switch for editor calls and handlers with an argument, and last the style commands.
// What none of them knows goes to the base class.
BOOL CWevoSubDlg::OnCmdMsg(UINT id, UINT code) {
    const int n = static_cast<int>(id);
    // The combo boxes notify a choice from their list; the same code from elsewhere is an
    // accelerator.
    if (code == CBN_SELCHANGE && (n == kWevoStyleCombo || n == kWevoSizeCombo || n == kWevoZoomCombo)) {
        if (n == kWevoStyleCombo) {
            OnStyle(m_comboStyle.GetCurSel());
            return TRUE;
        }
        if (n == kWevoSizeCombo) {
            OnFontSize();
            return TRUE;
        }
        ApplyZoom();
        return TRUE;
    }
    if (code != BN_CLICKED && code != 1) return CDialog::OnCmdMsg(id, code);
    for (const CommandRow& row : kCommands)
        if (row.id == n) {
            (this->*row.handler)();
            return TRUE;
        }
    switch (n) {
        case wevo_cmd::kCut:
            m_editor.Cut();
            return TRUE;
        case wevo_cmd::kCopy:
            m_editor.Copy();
            return TRUE;
        case wevo_cmd::kPaste:
            m_editor.Paste();
            return TRUE;
        case wevo_cmd::kUndo:
            m_editor.Undo();
            return TRUE;
        case wevo_cmd::kRedo:
            m_editor.Redo();
            return TRUE;
        // The button and the key share one handler and differ only in the argument; the context
        // menu uses the key's form.
        case wevo_cmd::kFormula:
            OnFormula(FALSE);
            return TRUE;
        case wevo_cmd::kFormulaKey:
            OnFormula(TRUE);
            return TRUE;
        case wevo_cmd::kBold:
        case wevo_cmd::kItalic:
        case wevo_cmd::kUnderline:
        case wevo_cmd::kSubscript:
        case wevo_cmd::kSuperscript:
            OnCharEffect(n);
            return TRUE;
        case wevo_cmd::kLeft:
            OnAlign(0);
            return TRUE;
        case wevo_cmd::kCentre:
            OnAlign(1);
            return TRUE;
        case wevo_cmd::kRight:
            OnAlign(2);
            return TRUE;
        case wevo_cmd::kJustify:
            OnAlign(3);
            return TRUE;
        case kWevoHiddenButton:
            // The suite's main window would take command 40032; headless there is none.
            if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, wevo_cmd::kMainWindow, 0);
            return TRUE;
        default:
            break;
    }
    // The style commands are listed in the order of the style numbers, so the index found is the
    // argument for OnStyle.
    for (int i = 0; i < 10; ++i)
        if (n == wevo_cmd::kStyles[i]) {
            OnStyle(i);
            return TRUE;
        }
    return CDialog::OnCmdMsg(id, code);
}

// Variable entries are tested first because their range is open-ended: id 412 inserts the third
// short name. The format method then reports whether it knew the id, and only unknown ones go on
// to the actions.
void CWevoSubDlg::RunContextCommand(UINT id) {
    const int n = static_cast<int>(id);
    if (n >= 410 && static_cast<std::size_t>(n - 410) < m_contextShortNames.size()) {
        m_editor.InsertText(m_contextShortNames[static_cast<std::size_t>(n - 410)]);
        return;
    }
    if (RunContextFormatCommand(n)) return;
    RunContextActionCommand(n);
}

bool CWevoSubDlg::RunContextFormatCommand(int n) {
    if (n >= 200 && n <= 209) {
        OnStyle(n - 200);
        return true;
    }
    if (n >= 210 && n <= 222) {
        // Setting the selection from code sends no CBN_SELCHANGE, so OnFontSize is called
        // directly. It takes no argument, so the size has to be selected in the box beforehand.
        m_comboSize.SetCurSel(n - 210);
        OnFontSize();
        return true;
    }
    if (n >= 300 && n <= 303) {
        OnAlign(n - 300);
        return true;
    }
    // Formatting entries toggle their button first, as a click on it would.
    const int toggles[][2] = {{304, wevo_cmd::kBold},
                              {305, wevo_cmd::kItalic},
                              {306, wevo_cmd::kUnderline},
                              {307, wevo_cmd::kSuperscript},
                              {308, wevo_cmd::kSubscript}};
    for (const auto& t : toggles)
        if (n == t[0]) {
            // OnCharEffect is given the button's id but not the wanted state, so the button has to
            // be switched before the call.
            CToolBarCtrl& bar = m_toolBar1.GetToolBarCtrl();
            bar.CheckButton(t[1], !bar.IsButtonChecked(t[1]));
            OnCharEffect(t[1]);
            return true;
        }
    return false;
}

// Handles the entries left over by the format method; an id without a case does nothing.
void CWevoSubDlg::RunContextActionCommand(int n) {
    switch (n) {
        case 100:
            m_editor.Copy();
            break;
        case 101:
            m_editor.Paste();
            break;
        case 102:
            m_editor.Cut();
            break;
        case 103:
            SaveAsBuildingBlock();
            break;
        case 104:
            // Inserting an empty text over the selection is what deletes it.
            m_editor.InsertText("");
            break;
        case 105:
            DeleteAll();
            break;
        case 106:
            m_editor.MarkSelectionHidden();
            break;
        case 107:
            OnFormula(TRUE);
            break;
        case 108:
            m_editor.MarkSelectionSum();
            break;
        case 309:
            OnChangeTable();
            break;
        case 310:
            ShowSymbolDialog();
            break;
        case 311:
            OnNewTable();
            break;
        case 313:
            InsertMaterialValues();
            break;
        case 330:
        case 331:
        case 332:
            // The argument follows the order in the menu: 0 for the current project, 1 for the
            // user templates and 2 for the library.
            InsertDocument(n - 330);
            break;
        case 340:
            InsertTransferProtocol();
            break;
        case 341:
            OnPageBreak();
            break;
        case 400:
            InsertSingleValue();
            break;
        default:
            break;
    }
}
