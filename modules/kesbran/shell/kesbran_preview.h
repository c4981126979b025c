// The connection library's preview: the shared three-view preview bound to the input
// dialog's position, whose type objects draw into its graphs.
#pragma once

#include "framework/ui/dialogs/module_preview.h"

class CZarnDlg;

class CKesbranPreview : public CModulePreview {
public:
    explicit CKesbranPreview(CZarnDlg& dialog);
    ~CKesbranPreview() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
};
