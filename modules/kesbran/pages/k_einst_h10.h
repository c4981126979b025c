// The glued-in rods' settings page: the design code with its annex (the rods have no code
// before DIN 1052 and none under SIA 265), the shared buttons, and the button to the
// calculation mode dialog. It edits the glued-in rods data object of the position.
#pragma once

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

class CKlebung;

class CKEinst : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 10; }
    static constexpr int kTemplate = 26066;
    enum : int {
        kMode = 26213,
        kImport = 26218,
    };

    CKEinst();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    void ApplyCode(int norm, int nad) override;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnAnnexChanged(int nad) override;

private:
    CKlebung* Rods() const;
    void OnMode();
};
