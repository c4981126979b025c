#include "framework/ui/resize_ctrl.h"

namespace {

// The share of an extent, computed in single precision and truncated toward zero.
int Share(int pct, int extent) {
    return static_cast<int>(static_cast<float>(pct) / 100.0f * static_cast<float>(extent));
}

bool Measure(HWND hParent, HWND hChild, RECT& out) {
    if (!IsWindow(hParent) || !IsWindow(hChild)) return false;
    RECT parent, child;
    GetWindowRect(hParent, &parent);
    GetWindowRect(hChild, &child);
    out = RECT{child.left - parent.left, child.top - parent.top, child.right - parent.left,
               child.bottom - parent.top};
    return true;
}

}  // namespace

void CResizeCtrl::Add(HWND hWnd, int pctLeft, int pctTop, int pctRight, int pctBottom, int left, int top,
                      int right, int bottom) {
    m_hWnds.push_back(hWnd);
    m_pctLeft.push_back(pctLeft);
    m_pctTop.push_back(pctTop);
    m_pctRight.push_back(pctRight);
    m_pctBottom.push_back(pctBottom);
    m_left.push_back(left);
    m_top.push_back(top);
    m_right.push_back(right);
    m_bottom.push_back(bottom);
}

void CResizeCtrl::Resize(const RECT& rc) {
    const int w = static_cast<int>(rc.right - rc.left);
    if (w < 1) return;
    const int h = static_cast<int>(rc.bottom - rc.top);
    if (h < 1) return;
    for (std::size_t i = 0; i < m_hWnds.size(); ++i) {
        const int x = m_left[i] + static_cast<int>(rc.left) + Share(m_pctLeft[i], w);
        const int y = m_top[i] + static_cast<int>(rc.top) + Share(m_pctTop[i], h);
        const int right = m_right[i] + Share(m_pctRight[i], w);
        const int bottom = m_bottom[i] + Share(m_pctBottom[i], h);
        SetWindowPos(m_hWnds[i], x, y, right - x, bottom - y, SWP_NOZORDER);
    }
}

int CResizeCtrl::GetEntry(HWND hWnd, int& pctLeft, int& pctTop, int& pctRight, int& pctBottom, int& left,
                          int& top, int& right, int& bottom) const {
    for (std::size_t i = m_hWnds.size(); i-- > 0;) {
        if (m_hWnds[i] != hWnd) continue;
        pctLeft = m_pctLeft[i];
        pctTop = m_pctTop[i];
        pctRight = m_pctRight[i];
        pctBottom = m_pctBottom[i];
        left = m_left[i];
        top = m_top[i];
        right = m_right[i];
        bottom = m_bottom[i];
        break;
    }
    return static_cast<int>(m_hWnds.size());
}

int CResizeCtrl::SetEntry(HWND hWnd, int pctLeft, int pctTop, int pctRight, int pctBottom, int left, int top,
                          int right, int bottom) {
    for (std::size_t i = 0; i < m_hWnds.size(); ++i) {
        if (m_hWnds[i] != hWnd) continue;
        m_pctLeft[i] = pctLeft;
        m_pctTop[i] = pctTop;
        m_pctRight[i] = pctRight;
        m_pctBottom[i] = pctBottom;
        m_left[i] = left;
        m_top[i] = top;
        m_right[i] = right;
        m_bottom[i] = bottom;
    }
    return static_cast<int>(m_hWnds.size());
}

void GetRectInParent(HWND hParent, HWND hChild, RECT* rect) {
    RECT measured;
    if (rect && Measure(hParent, hChild, measured)) *rect = measured;
}

void GetChildTopLeft(HWND hParent, HWND hChild, int& x, int& y) {
    RECT measured;
    if (!Measure(hParent, hChild, measured)) return;
    x = static_cast<int>(measured.left);
    y = static_cast<int>(measured.top);
}

int GetChildWidth(HWND hParent, HWND hChild) {
    RECT measured;
    return Measure(hParent, hChild, measured) ? static_cast<int>(measured.right - measured.left) : 0;
}

int GetChildHeight(HWND hParent, HWND hChild) {
    RECT measured;
    return Measure(hParent, hChild, measured) ? static_cast<int>(measured.bottom - measured.top) : 0;
}
