// The step joint's loads page.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CVersatz;

class CVLast : public CLoadsPage {
public:
    static constexpr int kTemplate = 3205;
    CVLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void BindLoads(CLastBasisGrid& grid) override;
};
