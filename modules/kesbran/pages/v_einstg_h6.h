// The step joint's settings page: the design code with its annex, the shared buttons and the
// button to the calculation mode dialog. It edits the step joint data object of the position.
#pragma once

#include "framework/ui/grid_values_dlg.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/resources.h"

class CVersatz;

class CVEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 6; }
    static constexpr int kTemplate = 3202;
    enum : int {
        kMode = 26168,
        kImport = 26309,
    };

    CVEinstg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    void ApplyCode(int norm, int nad) override;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    int OutputSubKind() const override { return 0; }

private:
    CVersatz* Joint() const;
    void OnMode();
};
