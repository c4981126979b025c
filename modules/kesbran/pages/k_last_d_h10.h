// The glued-in rods' loads page for design forces.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CKlebung;

class CKLastD : public CLoadsPage {
public:
    static constexpr int kTemplate = 26079;
    CKLastD();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void BindLoads(CLastBasisGrid& grid) override;
};
