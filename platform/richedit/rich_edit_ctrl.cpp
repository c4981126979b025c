/*
 * A thin window class over the rich edit control: methods turn typed arguments into EM_ or WM_
 * messages, send them to m_hWnd and cast the reply back. Text, selection, formats and undo history
 * live in the control, not in this object, so Create must succeed before the other operations mean
 * anything. SendMessage returns only after the control has handled the message, so structures
 * passed by address need to live just for the call.
 */
#include "platform/richedit/rich_edit_ctrl.h"

// The function-local static is built once and links to the base class's entry, so the address
// identifies the class and the chain can be followed upwards.
const CRuntimeClass* CRichEditCtrl::GetThisClass() {
    static const CRuntimeClass c{"CRichEditCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CRichEditCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

// RICHEDIT50W is the class that Msftedit.dll registers on Windows; creation fails while the class
// is not registered.
BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("RICHEDIT50W", "", style, rect, parent, id);
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
}
// Returns the previous background colour. The color argument is ignored when useSystemColor is
// nonzero.
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL useSystemColor, COLORREF color) {
    return static_cast<COLORREF>(::SendMessage(m_hWnd, EM_SETBKGNDCOLOR, static_cast<WPARAM>(useSystemColor),
                                               static_cast<LPARAM>(color)));
}
// The control pulls the data by calling the stream's callback repeatedly during this call. Format
// takes the SF_ flags, and with SFF_SELECTION the data replaces the selection instead of the whole
// content. A callback failure is reported in the stream's dwError.
long CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream) {
    return static_cast<long>(
        ::SendMessage(m_hWnd, EM_STREAMIN, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}
// The reverse of StreamIn: the control pushes its content to the callback piece by piece before
// this returns.
long CRichEditCtrl::StreamOut(int format, EDITSTREAM& stream) {
    return static_cast<long>(
        ::SendMessage(m_hWnd, EM_STREAMOUT, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}
void CRichEditCtrl::GetSel(CHARRANGE& range) const {
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
void CRichEditCtrl::GetSel(long& start, long& end) const {
    CHARRANGE range;
    GetSel(range);
    start = range.cpMin;
    end = range.cpMax;
}
void CRichEditCtrl::SetSel(CHARRANGE& range) {
    ::SendMessage(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
// The range counts characters with end exclusive; 0 and -1 select everything, and equal values
// just place the caret.
void CRichEditCtrl::SetSel(long start, long end) {
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SetSel(range);
}
// With an empty selection the text is inserted at the caret. It is passed as a C string, so it
// ends at the first embedded null character.
void CRichEditCtrl::ReplaceSel(const std::string& text, BOOL canUndo) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(canUndo),
                  reinterpret_cast<LPARAM>(text.c_str()));
}
long CRichEditCtrl::GetTextLength() const {
    GETTEXTLENGTHEX how;
    return static_cast<long>(::SendMessage(m_hWnd, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how)));
}
const RichDocument* CRichEditCtrl::GetDocument() const {
    return GetRichEditDocument(m_hWnd);
}

// On return dwMask tells which attributes are uniform over the selection; the others are mixed.
// The control goes by cbSize to know the structure's version, and it is passed on as the caller
// left it.
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& format) const {
    return static_cast<DWORD>(
        ::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}
// Only the attributes named in dwMask change, so a caller can set bold without touching the font.
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}
// SCF_WORD makes an empty selection stand for the word around the caret; a selection that is not
// empty is formatted as it is.
BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, reinterpret_cast<LPARAM>(&format)));
}
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& format) const {
    return static_cast<DWORD>(
        ::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& format) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}
DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT2& format) const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)));
}
// Applies to the paragraphs touched by the selection, even partly, and again only to the fields
// named in dwMask.
BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT2& format) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)));
}

// EM_EXLIMITTEXT takes the limit in lParam, not in wParam as EM_LIMITTEXT does.
void CRichEditCtrl::LimitText(long chars) {
    ::SendMessage(m_hWnd, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(chars));
}
long CRichEditCtrl::GetLimitText() const {
    return static_cast<long>(::SendMessage(m_hWnd, EM_GETLIMITTEXT));
}
// Lines wrap as they would on the given device, with lineWidth in twips. A null device with width
// 0 returns to wrapping at the window.
BOOL CRichEditCtrl::SetTargetDevice(HDC dc, long lineWidth) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(dc),
                                           static_cast<LPARAM>(lineWidth)));
}
DWORD CRichEditCtrl::GetEventMask() const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETEVENTMASK));
}
// Returns the previous mask, so a caller can silence notifications during bulk changes and restore
// them afterwards. Events missing from the mask are not reported to the parent.
DWORD CRichEditCtrl::SetEventMask(DWORD mask) {
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)));
}
void CRichEditCtrl::GetRect(RECT* rect) const {
    ::SendMessage(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(rect));
}
// Sets the rectangle in which text is laid out, not the window's size; null restores the default.
void CRichEditCtrl::SetRect(const RECT* rect) {
    ::SendMessage(m_hWnd, EM_SETRECT, 0, reinterpret_cast<LPARAM>(rect));
}

BOOL CRichEditCtrl::CanUndo() const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO));
}
BOOL CRichEditCtrl::CanRedo() const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANREDO));
}
BOOL CRichEditCtrl::Undo() {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_UNDO));
}
BOOL CRichEditCtrl::Redo() {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_REDO));
}
// Afterwards neither Undo nor Redo has anything to act on.
void CRichEditCtrl::EmptyUndoBuffer() {
    ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER);
}
void CRichEditCtrl::Cut() {
    ::SendMessage(m_hWnd, WM_CUT);
}
void CRichEditCtrl::Copy() {
    ::SendMessage(m_hWnd, WM_COPY);
}
void CRichEditCtrl::Paste() {
    ::SendMessage(m_hWnd, WM_PASTE);
}
// Deletes the selection without putting it on the clipboard, unlike Cut.
void CRichEditCtrl::Clear() {
    ::SendMessage(m_hWnd, WM_CLEAR);
}

// The control adds a reference for the caller, who must release it. The pointer stays null if the
// control does not supply the interface.
IRichEditOle* CRichEditCtrl::GetIRichEditOle() const {
    IRichEditOle* ole = nullptr;
    ::SendMessage(m_hWnd, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
    return ole;
}
// The control holds its own reference to the callback, so the caller still releases the one it
// owns.
BOOL CRichEditCtrl::SetOLECallback(IRichEditOleCallback* callback) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(callback)));
}
