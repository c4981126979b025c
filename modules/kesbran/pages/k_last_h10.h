// The glued-in rods' characteristic loads page: the load grid with the button to the actions
// dialog.
#pragma once

#include "framework/loads/transfer/load_grid.h"
#include "modules/kesbran/pages/k_last_grid_h10.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"

class CKlebung;

class CKLast : public CTypePage {
public:
    static constexpr int kTemplate = 26068;
    enum : int {
        kGrid = 26023,
        kActions = 26025,
        kTransfer = 26024,
    };

    CKLast();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    BOOL OnInitDialog() override;
    int FocusedLoadRow() const override;
    // A column of the focused row (the first row without one).
    bool GotoPickTarget(const SPickFocus& target) override;

    CKLastGrid m_grid;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    CKlebung* Rods() const;
    void OnActions();
};
