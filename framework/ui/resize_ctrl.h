// Keeps the child controls of a resizable window in place when the window changes its
// size: each edge of a registered control sits at a fixed offset plus a percentage of
// the parent's client width (left, right) or height (top, bottom). Owners register their
// controls once, with offsets measured by GetRectInParent, and call Resize from every
// size notification.
#pragma once

#include <vector>

#include "platform/ui/window.h"

class CResizeCtrl {
public:
    CResizeCtrl() = default;
    virtual ~CResizeCtrl() = default;

    // Appends a registration; the same window may be registered more than once.
    void Add(HWND hWnd, int pctLeft, int pctTop, int pctRight, int pctBottom, int left, int top, int right,
             int bottom);
    // Places every registered window for the parent's new client rectangle; nothing for an
    // empty rectangle (a minimised window).
    void Resize(const RECT& rc);
    // The values of the window's last registration (unchanged when it has none); returns
    // the number of all registrations.
    int GetEntry(HWND hWnd, int& pctLeft, int& pctTop, int& pctRight, int& pctBottom, int& left, int& top,
                 int& right, int& bottom) const;
    // Overwrites every registration of the window; returns the number of all registrations.
    int SetEntry(HWND hWnd, int pctLeft, int pctTop, int pctRight, int pctBottom, int left, int top,
                 int right, int bottom);

private:
    std::vector<HWND> m_hWnds;
    std::vector<int> m_pctLeft;
    std::vector<int> m_pctTop;
    std::vector<int> m_pctRight;
    std::vector<int> m_pctBottom;
    std::vector<int> m_left;
    std::vector<int> m_top;
    std::vector<int> m_right;
    std::vector<int> m_bottom;
};

// Rectangles measured from the top-left corner of the parent's window rectangle; nothing
// is measured (0 for the sizes) unless both windows exist.
void GetRectInParent(HWND hParent, HWND hChild, RECT* rect);
void GetChildTopLeft(HWND hParent, HWND hChild, int& x, int& y);
int GetChildWidth(HWND hParent, HWND hChild);
int GetChildHeight(HWND hParent, HWND hChild);
