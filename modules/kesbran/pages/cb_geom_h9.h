// The column foot's geometry page of the column on a formed part.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CPressung;
class CZapfen;

class CCBGeom : public CGridPage {
public:
    static constexpr int kTemplate = 26088;
    CCBGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void Bind(const SGrid& slot, CZEVGridCtrl& grid) override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterial();
};
