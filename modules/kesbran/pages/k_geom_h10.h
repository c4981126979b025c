// The glued-in rods' geometry page: the member, the rods and their spacings.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CKlebung;

class CKGeom : public CGridPage {
public:
    static constexpr int kTemplate = 26067;
    enum : int {
        kMember = 26215,
        kRods = 26216,
        kSpacings = 26217,
        kMaterial = 26214,
        kHiddenButton = 26218
    };

    CKGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    // The rods' spacings follow their count.
    void ReloadSpacing() override;

protected:
    void Bind(const SGrid& slot, CZEVGridCtrl& grid) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    const MessageMap* GetMessageMap() const override;

private:
    CKlebung* Rods() const;
    void HideSystemButton();
    void OnMaterial();
};
