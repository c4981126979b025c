// The member library's preview: the shared three-view preview bound to the input dialog's
// position, whose module objects draw into its graphs once they know it is shown.
#pragma once

#include "framework/ui/dialogs/module_preview.h"

class CHolzDlg;

class CTramvelPreview : public CModulePreview {
public:
    explicit CTramvelPreview(CHolzDlg& dialog);
    ~CTramvelPreview() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The module objects learn that the preview shows their pictures, then the tab's view.
    void ShowSelectedTab() override;
};
