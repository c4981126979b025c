// The lap joint's loads page.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_loads_page.h"

class CBlatt;

class CBLast : public CJointLoadsPage {
public:
    static constexpr int kTemplate = 3236;
    static const SLoadsControls kIds;

    CBLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    // Static, so a template can be built without a page object; it uses the same kIds that the
    // constructor passes to the base.
    static DialogTemplate Template() { return LoadsTemplate(kTemplate, kIds); }

protected:
    void BindGrid() override;
};
