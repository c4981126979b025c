// A button of the symbol window that inserts its one-character caption (a code of the
// Symbol font) into the editor, larger than the text around it by the window's size
// increase, and lets typing go on in Arial at the former size.
#pragma once

#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"
#include "platform/ui/button.h"

class CBtnInsertSymbol : public CButton {
public:
    CBtnInsertSymbol() = default;
    ~CBtnInsertSymbol() override = default;

    // The click; the owning window routes the button's BN_CLICKED here.
    void OnClicked();

    CWevoRichEditCtrl* m_pEditor = nullptr;
    // The owning symbol window; its data is exchanged before the size increase is read.
    CWnd* m_pDialog = nullptr;
    // The owning window's size increase in points (its member behind the setting "symbolH").
    const int* m_pSizeIncrease = nullptr;
};
