/*
 * Moves values between dialog controls and variables, in the direction the CDataExchange names.
 * Apart from DDX_Control, the exchange functions pass a step to Exchange, which drops it once an
 * earlier one has failed, so a save stops at the first bad field. Both number types share one
 * strict parser. A refused text goes through Refuse, which may show a message named by FieldLabel
 * and then marks the exchange failed.
 */
#include "platform/ui/ddx.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "platform/ui/button.h"
#include "platform/ui/message_box.h"
#include "platform/ui/styles.h"
#include "platform/ui/window_internal.h"
#include "platform/win/format.h"
#include "platform/win/text_helpers.h"

namespace {

HWND Control(CDataExchange* pDX, int id) {
    return pDX && pDX->m_pDlgWnd ? GetDlgItem(pDX->m_pDlgWnd->m_hWnd, id) : nullptr;
}

// Runs one exchange step unless an earlier one failed or the control is missing.
template <class Step>
void Exchange(CDataExchange* pDX, int id, Step step) {
    // Because later steps are dropped, variables behind the failed field keep their old values.
    if (!pDX || pDX->m_bFailed) return;
    if (HWND h = Control(pDX, id)) step(h);
}

// The radios of the group that starts at `first`, up to the next control with WS_GROUP.
std::vector<HWND> RadioGroup(HWND first) {
    std::vector<HWND> group;
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        // The first radio normally carries WS_GROUP itself, so the test starts with the control
        // after it.
        if (h != first && (GetWindowStyle(h) & WS_GROUP)) break;
        // Other controls between the radios are passed over and do not shift the index that
        // DDX_Radio stores.
        if (IsRadio(h)) group.push_back(h);
    }
    return group;
}

bool IsGroupBox(HWND h) {
    return GetClassName(h) == "Button" && (GetWindowStyle(h) & BS_TYPEMASK) == BS_GROUPBOX;
}

// A text a person reads as a name: one with a letter (any byte of a multi-byte character counts).
bool HasLetter(const std::string& text) {
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

std::string LabelText(HWND h) {
    std::string text;
    const std::string raw = GetWindowText(h);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) ++i;  // "&&" is one "&", "&x" is x
        text += raw[i];
    }
    text = Trim(text, " \t");
    // Repeats because marks can be stacked: "&Breite: =" has become "Breite: =" here, then
    // "Breite:", then "Breite".
    while (!text.empty() && (text.back() == ':' || text.back() == '='))
        text = Trim(text.substr(0, text.size() - 1), " \t");
    return text;
}

// Tells the user that the control's text was refused and fails the exchange.
void Refuse(CDataExchange* pDX, HWND h, const std::string& why) {
    if (pDX->m_bTell) {
        const std::string label = FieldLabel(h);
        const std::string typed = GetWindowText(h);
        AfxMessageBox(label.empty()
                          ? Format("Die Eingabe „%s“ %s.", typed.c_str(), why.c_str())
                          : Format("%s: Die Eingabe „%s“ %s.", label.c_str(), typed.c_str(), why.c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    // Comes after the message box, so that the focus ends up on the refused field.
    pDX->Fail(h);
}

// Numbers are written under the C locale and read back strictly: the whole text, once
// trimmed, must be the number, a finite one.
template <class Number>
void ExchangeNumber(CDataExchange* pDX, int id, Number& value, const char* format) {
    Exchange(pDX, id, [&](HWND h) {
        if (!pDX->m_bSaveAndValidate) {
            // The format must suit the type of the value, "%d" for int and "%lg" for double, since
            // nothing here converts it.
            SetWindowText(h, Format(format, value));
            return;
        }
        constexpr bool whole = std::is_integral_v<Number>;
        const std::string text = Trim(GetWindowText(h), " \t");
        Number parsed{};
        // std::from_chars takes a leading minus but no plus, so one plus is stepped over: "+12"
        // reads as 12.
        const char* begin = text.c_str() + (text.starts_with('+') ? 1 : 0);
        const char* last = text.c_str() + text.size();
        auto [end, ec] = std::from_chars(begin, last, parsed);
        // On overflow std::from_chars still moves past all the digits, so end == last shows that
        // the text was a whole number. For an int "3000000000" is refused as greater than
        // 2147483647, while "3000000000x" falls to the branch below.
        if (whole && ec == std::errc::result_out_of_range && end == last) {
            // a whole number beyond what the field holds is named as such, not as no number
            const bool negative = text.starts_with('-');
            Refuse(pDX, h,
                   Format("ist %s als %lld", negative ? "kleiner" : "größer",
                          static_cast<long long>(negative ? std::numeric_limits<Number>::min()
                                                          : std::numeric_limits<Number>::max())));
        } else if (text.empty() || ec != std::errc() || end != last ||
                   !std::isfinite(static_cast<double>(parsed))) {
            // Reached by empty text, by trailing characters as in "12mm", and by doubles that
            // overflow or read as "inf" or "nan", which std::from_chars accepts.
            Refuse(pDX, h, whole ? "ist keine ganze Zahl" : "ist keine Zahl");
        } else if (const std::string tiny =
                       whole ? "" : ZeroLookingNumber(format, static_cast<double>(parsed));
                   !tiny.empty()) {
            // the field would show 0 where the dialog keeps another number
            Refuse(pDX, h, tiny);
        } else {
            // The only assignment on save, made after every check, so a refused text leaves the
            // variable as it was.
            value = parsed;
        }
    });
}

}  // namespace

void CDataExchange::Fail(HWND control) {
    m_bFailed = true;
    if (control) SetFocus(control);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // An object that already has a window is left alone, so the same exchange code can run for
    // each load and save without subclassing twice.
    if (control.m_hWnd || !pDX) return;
    if (HWND h = Control(pDX, id)) control.SubclassWindow(h);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    Exchange(pDX, id, [&](HWND h) {
        if (pDX->m_bSaveAndValidate)
            value = GetWindowText(h);
        else
            SetWindowText(h, value);
    });
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    ExchangeNumber(pDX, id, value, "%d");
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    ExchangeNumber(pDX, id, value, "%lg");
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    Exchange(pDX, id, [&](HWND h) {
        if (pDX->m_bSaveAndValidate)
            value = static_cast<int>(SendMessage(h, BM_GETCHECK));
        else
            SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value));
    });
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    Exchange(pDX, firstId, [&](HWND h) {
        const std::vector<HWND> group = RadioGroup(h);
        if (pDX->m_bSaveAndValidate) {
            // Stays -1 when no radio is checked; should several be checked, the last one in order
            // wins.
            value = -1;
            for (std::size_t i = 0; i < group.size(); ++i)
                if (SendMessage(group[i], BM_GETCHECK) == BST_CHECKED) value = static_cast<int>(i);
            return;
        }
        // Every radio is set, not just the chosen one, so -1 or an index beyond the group clears
        // them all.
        for (std::size_t i = 0; i < group.size(); ++i)
            SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    });
}

void DDV_Refuse(CDataExchange* pDX, int id, const std::string& why) {
    if (!pDX || !pDX->m_bSaveAndValidate) return;
    Exchange(pDX, id, [&](HWND h) { Refuse(pDX, h, why); });
}

std::string FieldLabel(HWND control) {
    for (HWND h = GetWindow(control, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        // Another input control ends the search, so a field does not take its neighbour's label.
        // With the order label, edit A, edit B, text "mm", A gets the label, while B stops at A
        // and then finds "mm" behind it.
        if (GetClassName(h) != "Static" && !IsGroupBox(h)) break;
        if (std::string label = LabelText(h); HasLetter(label)) return label;
    }
    for (HWND h = GetWindow(control, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
        // A spin button may stand between the field and the text behind it.
        if (GetClassName(h) == "msctls_updown32") continue;
        if (GetClassName(h) != "Static") break;
        if (std::string label = LabelText(h); HasLetter(label)) return label;
    }
    return {};
}

BOOL ReadDataQuietly(CWnd& window) {
    // Runs DoDataExchange with its own CDataExchange because the flag for messages must be cleared
    // first. Fields exchanged before the first refused one have already been stored when this
    // returns FALSE.
    CDataExchange dx(&window, TRUE);
    dx.m_bTell = false;
    window.DoDataExchange(&dx);
    return dx.m_bFailed ? FALSE : TRUE;
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
    Exchange(pDX, id, [&](HWND h) {
        if (pDX->m_bSaveAndValidate)
            value = static_cast<int>(SendMessage(h, CB_GETCURSEL));
        else
            SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(value));
    });
}
