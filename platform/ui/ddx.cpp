#include "platform/ui/ddx.h"

#include <charconv>
#include <cstdlib>

#include "platform/ui/button.h"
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
    if (!pDX || pDX->m_bFailed) return;
    if (HWND h = Control(pDX, id)) step(h);
}

// The radios of the group that starts at `first`, up to the next control with WS_GROUP.
std::vector<HWND> RadioGroup(HWND first) {
    std::vector<HWND> group;
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != first && (GetWindowStyle(h) & WS_GROUP)) break;
        if (IsRadio(h)) group.push_back(h);
    }
    return group;
}

// Numbers are written under the C locale and read back strictly: the whole text, once
// trimmed, must be the number.
template <class Number>
void ExchangeNumber(CDataExchange* pDX, int id, Number& value, const char* format) {
    Exchange(pDX, id, [&](HWND h) {
        if (!pDX->m_bSaveAndValidate) {
            SetWindowText(h, Format(format, value));
            return;
        }
        const std::string text = Trim(GetWindowText(h), " \t");
        Number parsed{};
        const char* begin = text.c_str() + (text.starts_with('+') ? 1 : 0);
        const char* last = text.c_str() + text.size();
        auto [end, ec] = std::from_chars(begin, last, parsed);
        if (text.empty() || ec != std::errc() || end != last)
            pDX->Fail(h);
        else
            value = parsed;
    });
}

}  // namespace

void CDataExchange::Fail(HWND control) {
    m_bFailed = true;
    if (control) SetFocus(control);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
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
            value = -1;
            for (std::size_t i = 0; i < group.size(); ++i)
                if (SendMessage(group[i], BM_GETCHECK) == BST_CHECKED) value = static_cast<int>(i);
            return;
        }
        for (std::size_t i = 0; i < group.size(); ++i)
            SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    });
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
    Exchange(pDX, id, [&](HWND h) {
        if (pDX->m_bSaveAndValidate)
            value = static_cast<int>(SendMessage(h, CB_GETCURSEL));
        else
            SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(value));
    });
}
