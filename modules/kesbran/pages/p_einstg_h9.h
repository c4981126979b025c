// The column foot's settings page: the design code with its annex, the kind (formed part or
// sill) and the sill's variant, and the shared buttons. It edits the column foot data object
// of the position; while it is shown the preview draws the kinds' sketch.
#pragma once

#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"

class CPressung;

class CPEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over: the type's current kind's.
    int PemoImportCode() const override;
    static constexpr int kTemplate = 26043;
    enum : int {
        kKind = 26291,
        kVariant = 26188,
        kVariantLabel = 26330,
        kImport = 26094,
    };

    CPEinstg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    BOOL OnInitDialog() override;
    void ApplyCode(int norm, int nad) override;

    CComboBox m_kind;
    CComboBox m_variant;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;

private:
    CPressung* ColumnFoot() const;
    void OnKindOrVariant();
};
