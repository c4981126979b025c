// The splice plate's geometry page: beam, plates, fasteners and their spacings.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_geom_page.h"

// Declares the geometry page as owner of four grids, which the base class reaches through Grids(),
// Fasteners() and Spacings().
class CLasche;

class CLGeom : public CJointGeomPage {
public:
    static constexpr int kTemplate = 3262;
    // Each grid is built with a reference to this page, so the page must outlive them, which
    // holding them as members ensures.
    CGeomBasisGrid m_beam{*this};
    CGeomBasisGrid m_plate{*this};
    CVerbBasisGrid m_fasteners{*this};
    CAbstaende2 m_spacings{*this};

    CLGeom();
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
    void OnPageShown() override;
};
