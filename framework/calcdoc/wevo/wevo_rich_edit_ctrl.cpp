/*
 * Edits the calculation document through the control's selection and caret, so the order of the
 * calls decides what each edit touches. The marking methods wrap the selected text in comment
 * markers. ResolvePlaceholders replaces the "$...$" placeholders by formatting and then has
 * CollectCommands gather the "$C_" commands from the resulting text into m_aCommands.
 * SelectAfterEquals works on the window text and has to convert its byte offsets into the
 * control's positions.
 */
#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"

#include <cstring>
#include <string>

#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

void CWevoRichEditCtrl::EncloseSelection(const char* front, const char* back, const char* emptyMessage) {
    long start = 0, end = 0;
    if (!GetSelection(start, end)) {
        AfxMessageBox(LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "RichEditCtrl", emptyMessage), MB_OK);
        return;
    }
    // The back marker goes in first; inserting the front one first would shift end.
    SetSelection(end, end);
    InsertText(back);
    SetSelection(start, start);
    InsertText(front);
    SetSelection(start, end + static_cast<long>(std::strlen(front) + std::strlen(back)));
}

void CWevoRichEditCtrl::MarkSelectionHidden() {
    EncloseSelection("/*", "*/", "Bitte markieren Sie zunächst den zu verbergenden Text");
}

void CWevoRichEditCtrl::MarkSelectionSum() {
    EncloseSelection("/*S+*/", "/*S-*/",
                     "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
}

void CWevoRichEditCtrl::SetFormulaColor(BOOL bFormula) {
    SetTextColor(bFormula ? FormulaColor : 0, FALSE);
    SetFocus();
}

void CWevoRichEditCtrl::ResolvePlaceholders() {
    // Each kind is searched from the start, so that placeholders in front of the caret
    // (the control leaves it behind what it read) are resolved too.
    long oldStart = 0, oldEnd = 0;
    GetSelection(oldStart, oldEnd);
    // Each replacement is shorter than its placeholder, so an unchanged length at the end shows
    // that none was found.
    const long oldLength = GetTextLength();
    SetSelection(0, 0);
    while (FindNext("$SYMBOL_D$", 0, 0, 0, TRUE)) {
        // The font is set while the placeholder is still selected, so that the character replacing
        // it appears in Symbol.
        SetFaceName("Symbol", FALSE);
        InsertText("\xC3\x86");  // the code 198 (U+00C6)
    }
    SetSelection(0, 0);
    // In "x$FC2$ab$FC0$y" a is 1; with the first marker gone, c is 3, and after the second is
    // removed the range 1 to 3, "ab", is coloured. Without a "$FC0$" c stays at a and the range is
    // empty.
    while (FindNext("$FC2$", 0, 0, 0, TRUE)) {
        long a = 0, aEnd = 0;
        GetSelection(a, aEnd);
        InsertText("");
        long c = a;
        if (FindNext("$FC0$", 0, 0, 0, TRUE)) {
            long cEnd = 0;
            GetSelection(c, cEnd);
            InsertText("");
        }
        SetSelection(a, c);
        SetTextColor(FormulaColor, FALSE);
        // The caret moves behind the coloured part, where the next search goes on.
        SetSelection(c, c);
    }
    SetSelection(0, 0);
    while (FindNext("$R$", 0, 0, 0, TRUE)) {
        InsertText("");
        SetAlignment(2);
    }
    // Nothing resolved: the caret stays where the stream left it.
    if (GetTextLength() == oldLength) SetSelection(oldStart, oldEnd);
    std::string text;
    GetWindowText(text);
    CollectCommands(text);
}

// A command such as $C_Print("a","b") is stored as "Print|a|b"; what stands between the quoted
// parts is ignored. An incomplete command is skipped and the search resumes right behind its
// "$C_".
void CWevoRichEditCtrl::CollectCommands(const std::string& text) {
    m_aCommands.clear();
    std::size_t pos = 0;
    for (;;) {
        const std::size_t marker = text.find("$C_", pos);
        if (marker == std::string::npos) return;
        pos = marker + 3;
        // The name is at most 31 characters; looking further would only cost time.
        const std::size_t inName = text.substr(pos, 32).find('(');
        if (inName == std::string::npos) continue;
        const std::size_t open = pos + inName;
        const std::string name = text.substr(pos, open - pos);
        std::vector<std::string> parts;
        std::size_t at = open + 1;
        bool complete = false;
        for (;;) {
            const std::size_t close = text.find(')', at);
            // Without a ')' further on, no later command can be complete either.
            if (close == std::string::npos) return;
            // A quote in front of the next ')' opens a part, so a ')' inside quotes does not end
            // the command.
            const std::size_t quote = text.find('"', at);
            if (quote == std::string::npos || close < quote) {
                complete = true;
                at = close + 1;
                break;
            }
            const std::size_t endQuote = text.find('"', quote + 1);
            if (endQuote == std::string::npos) break;
            parts.push_back(text.substr(quote + 1, endQuote - quote - 1));
            at = endQuote + 1;
        }
        if (!complete) continue;
        AddCommand(name, parts);
        // Continuing behind the ')' keeps a "$C_" inside a quoted part from being taken as a
        // command of its own.
        pos = at;
    }
}

void CWevoRichEditCtrl::AddCommand(const std::string& name, const std::vector<std::string>& parts) {
    std::string line = name;
    // An empty part still adds its "|", which tells ("") from ().
    for (const std::string& part : parts) line += "|" + part;
    m_aCommands.push_back(line);
}

// Selects from the first '=' at or behind the selection's end, the '=' included, to the end of its
// line. The '=' may stand in a later line; without one the selection stays. In "ab=12\r\nx" with
// the caret at 0 the range is 2 to 5.
void CWevoRichEditCtrl::SelectAfterEquals() {
    long start = 0, end = 0;
    GetSelection(start, end);
    std::string text;
    GetWindowText(text);
    // Positions count a paragraph end once; the window text has "\r\n".
    long position = 0;
    long from = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (from < 0 && position >= end && ch == '=') from = position;
        if (from >= 0 && (ch == '\r' || ch == '\n')) {
            SetSelection(from, position);
            return;
        }
        // UTF-8 continuation bytes are not counted: in "ä=1" the '=' is byte 2 but position 1.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++position;
    }
    if (from >= 0) SetSelection(from, position);
}
