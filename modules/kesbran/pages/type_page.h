// The base of the connection types' input pages: a page of the shared frame that edits one
// type data object of the position, which the data object gives it.
#pragma once

#include <string>

#include "framework/ui/dialogs/module_page.h"
#include "modules/kesbran/type_base/type_page_view.h"

class CBasis;

class CTypePage : public CModulePage {
public:
    CTypePage(UINT templateId, std::string type, std::string context, ETypePageRole role);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetTypeObject(CBasis* type) { m_pType = type; }
    CBasis* GetTypeObject() const { return m_pType; }
    ETypePageRole GetRole() const { return m_role; }
    // Puts the focus where a pick in the preview leads when this page holds the target's
    // grid: the spacing grid's entry or the load grid's focused row (nothing without a
    // focused cell). FALSE when the page does not hold it.
    virtual bool GotoPickTarget(const SPickFocus& target);

protected:
    CBasis* m_pType = nullptr;
    ETypePageRole m_role;
};
