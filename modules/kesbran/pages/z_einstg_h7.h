// The beam support's settings page: the design code with its annex, the kind of support
// offered under the code and its variant, and the shared buttons. It edits the beam support
// data object of the position; while it is shown the preview draws the kinds' sketch.
#pragma once

#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"

class CZapfen;

class CZEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over: the type's current kind's.
    int PemoImportCode() const override;
    static constexpr int kTemplate = 3268;
    enum : int {
        kKind = 26289,
        kVariant = 26290,
        kVariantLabel = 26326,
        kImport = 26180,
    };

    CZEinstg();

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
    void OnAnnexChanged(int nad) override;

private:
    CZapfen* Support() const;
    void OnKindOrVariant();
    void FillVariantList(int kind);
    // The kind chosen in the list by its text among those the code offers; -1 when none is.
    int KindByName() const;
    // A code chosen that does not offer the stored kind: the kind offered next to it, with a
    // message naming both.
    void KeepOfferedKind();
    // The entry chosen in the variant list among the variants of `kind`, by its text; -1 when
    // the list holds no choice or one of another kind.
    int VariantByName(int kind) const;
};
