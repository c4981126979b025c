// The column foot's loads page.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CPressung;
class CZapfen;

// The grid handling is inherited from CLoadsPage; this class supplies the template id, the class
// record and the rows in BindLoads.
class CPLast : public CLoadsPage {
public:
    static constexpr int kTemplate = 26045;
    CPLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void BindLoads(CLastBasisGrid& grid) override;
};
