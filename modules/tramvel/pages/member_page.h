// The base of the member modules' input pages: a page of the shared frame that edits the
// module object of its modules (the composite section for Q1 and Q2, the wall panel, the
// storey), which the position data object gives it.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/dialogs/module_page.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"

class CH1;
class CT1;
class CT2;

// A map row for a click on control `id` that calls `handler` on the window of class T (the
// radios and buttons of a table, each with its own argument).
template <class T, class Handler>
MessageMapEntry ClickEntry(int id, Handler handler) {
    const UINT control = static_cast<UINT>(id);
    return {WM_COMMAND, BN_CLICKED, control, control, [handler](CWnd& w, WPARAM, LPARAM, LRESULT*) {
                handler(static_cast<T&>(w));
                return TRUE;
            }};
}

class CMemberPage : public CModulePage {
public:
    // `modules`: the module names whose positions the page edits.
    CMemberPage(UINT templateId, std::vector<std::string> modules, std::string context);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetModuleObjects(CH1* section, CT1* panel, CT2* storey);
    // The position is of one of the page's modules.
    bool ServesPosition() const;
    // TRUE and nothing done unless the page is shown and the position is one of its modules.
    BOOL UpdateData(BOOL bSave = TRUE) override;

protected:
    // Binds a control of the template to its object once, at initialisation: the page's own
    // exchange waits until it is shown.
    template <class Control>
    void BindControl(int id, Control& control) {
        CDataExchange bind(this, FALSE);
        DDX_Control(&bind, id, control);
    }

    // The preview back on the sketch where it shows the document.
    void LeaveDocumentView();

    std::vector<std::string> m_modules;
    CH1* m_pH1 = nullptr;
    CT1* m_pT1 = nullptr;
    CT2* m_pT2 = nullptr;
};
