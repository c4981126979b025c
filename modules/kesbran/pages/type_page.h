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
    // Offered every type object of the position; the page keeps those it serves.
    virtual void BindType(const std::string& type, CBasis* object) {
        if (type == m_strType) m_pType = object;
    }
    bool IsOwnType() const override;
    CBasis* GetTypeObject() const { return m_pType; }
    ETypePageRole GetRole() const { return m_role; }
    // The page edits positions of the type (a page may serve two types).
    virtual bool Serves(const std::string& type) const { return type == m_strType; }
    // The entry chosen in the page's load-case list (0 the governing results); -1 for none.
    virtual int SelectedResultEntry() const { return -1; }
    // Focuses an entry of one of the page's grids; false when the page has no such grid.
    virtual bool GotoGridEntry(int /*gridId*/, int /*entry*/) { return false; }
    // The row of the focused cell of the page's load grid; -1 without one.
    virtual int FocusedLoadRow() const { return -1; }
    // Focuses a column of the focused row of the page's load grid (row 1 without one).
    virtual void FocusLoadColumn(int /*gridId*/, int /*column*/) {}

protected:
    CBasis* m_pType = nullptr;
    ETypePageRole m_role;
};
