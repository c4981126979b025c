// The splice plate's loads page.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_loads_page.h"

class CLasche;

class CLLast : public CJointLoadsPage {
public:
    static constexpr int kTemplate = 3264;
    static const SLoadsControls kIds;

    CLLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template() { return LoadsTemplate(kTemplate, kIds); }

protected:
    void BindGrid() override;
};
