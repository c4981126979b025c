// The slotted plate's geometry page: timber, steel plate, fasteners and their spacings.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_geom_page.h"

class CSchlitz;

class CSGeom : public CJointGeomPage {
public:
    static constexpr int kTemplate = 3225;
    CGeomBasisGrid m_timber{*this};
    CGeomBasisGrid m_plate{*this};
    CVerbBasisGrid m_fasteners{*this};
    CAbstaende2 m_spacings{*this};

    CSGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    std::vector<SGridSlot> Grids() override;
    CVerbBasisGrid& Fasteners() override { return m_fasteners; }
    CAbstaende2& Spacings() override { return m_spacings; }
    void PrepareGrids() override;
    void OnFastenerChoice(int id) override;
    std::string& EditedMaterial() override;
    void BeforeShow() override;
};
