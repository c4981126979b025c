// The beam support's loads page.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CZapfen;

class CZLast : public CLoadsPage {
public:
    static constexpr int kTemplate = 3272;
    CZLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void BindLoads(CLastBasisGrid& grid) override;
    void OnPageShown() override;
};
