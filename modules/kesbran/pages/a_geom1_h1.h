// The hanger's geometry page: six geometry grids (beam, post, cross beam, strap, pressure
// plate, steel-to-steel fasteners) and the fastener grid, with the material editor.
#pragma once

#include <array>
#include <string>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CAufh;

class CAGeom1 : public CTypePage {
public:
    static constexpr int kTemplate = 3244;
    enum : int {
        kBeam = 26009,
        kPost = 26008,
        kCrossBeam = 26010,
        kStrap = 26011,
        kPlate = 26012,
        kWeld = 26014,
        kFasteners = 26013,
        kMaterialEditor = 3494,
    };

    CAGeom1();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;

    // [0] beam (11), [1] post (12), [2] cross beam (13), [3] strap (14), [4] plate (15), [5] weld (16).
    std::array<CGeomBasisGrid, 6> m_geometry{{CGeomBasisGrid(*this), CGeomBasisGrid(*this),
                                              CGeomBasisGrid(*this), CGeomBasisGrid(*this),
                                              CGeomBasisGrid(*this), CGeomBasisGrid(*this)}};
    CVerbBasisGrid m_fasteners{*this};

protected:
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CAufh* Hanger() const;
    void OnMaterialEditor();
};
