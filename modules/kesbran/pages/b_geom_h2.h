// The lap joint's geometry page: the member, the fastener and reinforcement grids and the
// spacings.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_geom_page.h"

class CBlatt;

class CBGeom : public CJointGeomPage {
public:
    static constexpr int kTemplate = 3234;

private:
    // The reinforcement's grid reloads the page after a correction; it neither reloads the
    // spacings nor runs the lap's fastener rules, which are the main group's.
    class CReinforcementOwner final : public IFastenerGridOwner {
    public:
        explicit CReinforcementOwner(CBGeom& page) : m_page(page) {}
        void ReloadPage() override { m_page.UpdateData(FALSE); }
        void ReloadSpacing() override {}
        void ApplyFastenerChoice(int /*id*/) override {}

    private:
        CBGeom& m_page;
    };
    CReinforcementOwner m_reinforcementOwner{*this};

public:
    CGeomBasisGrid m_member{*this};
    CVerbBasisGrid m_reinforcement{m_reinforcementOwner};
    CVerbBasisGrid m_fasteners{*this};
    CAbstaende2 m_spacings{*this};

    CBGeom();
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
