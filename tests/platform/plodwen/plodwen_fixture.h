// A small wall panel for the engine's tests: 125 × 250 cm, one middle rib, 6 × 12 cm ribs and
// rails of C24, OSB/3 12 mm on one face, nails 2.8 × 60 at 75 mm, service class 1. Load case 1
// a line load of 10 kN/m on the head (permanent), 2 a head force of 4 kN (short), 3 a wind
// pressure of 0.8 kN/m² (short).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/plodwen/plodwen.h"

struct PanelSpec {
    int norm = 2, nad = 0, moisture = 0;
    double width = 125, height = 250;
    int ribs = 1;
    double al = 62.5, am = 62.5;
    int sides = 0;
    double t1 = 1.2, t2 = 1.2;
    double edge = 6, middle = 6, head = 6, sill = 6, depth = 12;
    int fastener = 27;
    double d = 2.8, length = 6.0;
    double spacing = 7.5;                     // along the edge ribs (cm)
    double headSpacing = 0, sillSpacing = 0;  // along the head rail and the sill; 0: `spacing`
    double HeadSpacing() const { return headSpacing > 0 ? headSpacing : spacing; }
    double SillSpacing() const { return sillSpacing > 0 ? sillSpacing : spacing; }
    std::string ribKind = "NH", sheetKind = "O3";
    int method = 3;
    bool noKcr = false;                 // the ribs' shear without k_cr
    double ribMean = 0, sheetMean = 0;  // ρ_m for the slip modulus (kg/m³); 0: none passed
    double ribE005 = 0;                 // the ribs' E_0,05 (N/mm²); 0: none passed
};

struct SpecLoad {
    int loadClass, loadCase, kind, direction;
    double position, value;
};

inline const std::vector<SpecLoad> kSampleLoads = {
    {0, 1, 0, 2, 0.0, 10.0},  // line load on the head, kN/m
    {3, 2, 1, 1, 0.0, 4.0},   // head force in the wall plane, kN
    {3, 3, 3, 0, 0.0, 0.8},   // area load across the wall, kN/m²
};

// Passes the construction of the panel to wall `wall` of a storey session.
inline void SetWall(PDW_HANDLE h, int wall, const PanelSpec& p) {
    PDW_FLOOR_SetPlankingValues(h, wall, p.sides, p.t1, p.t2);
    PDW_FLOOR_SetDampness(h, wall, p.moisture);
    PDW_FLOOR_SetRibValues(h, wall, p.ribs, p.al, p.am, p.edge, p.middle, p.head, p.sill);
    PDW_FLOOR_SetFastenerValues(h, wall, p.fastener, p.d, p.length, 0.0);
    PDW_FLOOR_SetFastenerDistances(h, wall, p.spacing, 15.0, p.HeadSpacing(), p.SillSpacing());
    PDW_FLOOR_SetMaterialValues(h, wall, 0, p.ribKind.c_str(), 4.2, 11000, 690, 350, 1.3);
    PDW_FLOOR_SetMaterialValues(h, wall, 1, p.sheetKind.c_str(), 5.5, 3800, 1080, 550, 1.3);
    PDW_FLOOR_SetMaterialValues(h, wall, 2, p.sheetKind.c_str(), 5.5, 3800, 1080, 550, 1.3);
    if (p.ribMean > 0) PDW_FLOOR_SetMaterialMeanDensity(h, wall, 0, p.ribMean);
    for (int slot : {1, 2})
        if (p.sheetMean > 0) PDW_FLOOR_SetMaterialMeanDensity(h, wall, slot, p.sheetMean);
    if (p.ribE005 > 0) PDW_FLOOR_SetRibE005(h, wall, p.ribE005);
    PDW_FLOOR_SetMaterialStresses(h, wall, 0, 24.0, 14.5, 0.4, 21.0, 2.5, 4.0, 0, 0);
    PDW_FLOOR_SetMaterialStresses(h, wall, 1, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
    PDW_FLOOR_SetMaterialStresses(h, wall, 2, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
}

// Opens a session, passes the panel, the loads and the combinations (rule, kind), and runs the
// calculation. The caller closes the session.
inline PDW_HANDLE OpenPanel(const PanelSpec& p, const std::vector<SpecLoad>& loads,
                            const std::vector<std::pair<std::string, std::string>>& combinations,
                            int* status = nullptr) {
    const PDW_HANDLE h = PDW_StartSession(PDW_KIND_SINGLE);
    PDW_SetCode(h, p.norm, p.nad);
    PDW_SetKCR(h, p.noKcr ? 1 : 0);
    PDW_SINGLE_SetDampness(h, p.moisture);
    PDW_SINGLE_SetWallSize(h, p.width, p.height, p.ribs, p.al, p.am);
    PDW_SINGLE_SetPlankingValues(h, p.sides, p.t1, p.t2);
    PDW_SINGLE_SetRibValues(h, p.edge, p.middle, p.head, p.sill, p.depth);
    PDW_SINGLE_SetFastenerValues(h, p.fastener, p.d, p.length, 0.0);
    PDW_SINGLE_SetFastenerDistances(h, p.spacing, 15.0, p.HeadSpacing(), p.SillSpacing());
    // C24 and OSB/3 12 mm: unit weight, E0 (mean), G, density (characteristic), γ_M.
    PDW_SINGLE_SetMaterialValues(h, 0, p.ribKind.c_str(), 4.2, 11000, 690, 350, 1.3);
    PDW_SINGLE_SetMaterialValues(h, 1, p.sheetKind.c_str(), 5.5, 3800, 1080, 550, 1.3);
    PDW_SINGLE_SetMaterialValues(h, 2, p.sheetKind.c_str(), 5.5, 3800, 1080, 550, 1.3);
    if (p.ribMean > 0) PDW_SINGLE_SetMaterialMeanDensity(h, 0, p.ribMean);
    for (int slot : {1, 2})
        if (p.sheetMean > 0) PDW_SINGLE_SetMaterialMeanDensity(h, slot, p.sheetMean);
    if (p.ribE005 > 0) PDW_SINGLE_SetRibE005(h, p.ribE005);
    PDW_SINGLE_SetMaterialStresses(h, 0, 24.0, 14.5, 0.4, 21.0, 2.5, 4.0, 0, 0);
    PDW_SINGLE_SetMaterialStresses(h, 1, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
    PDW_SINGLE_SetMaterialStresses(h, 2, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
    PDW_DeleteAllLoads(h);
    for (const SpecLoad& l : loads)
        PDW_SINGLE_SetLoad(h, l.loadClass, l.loadCase, l.kind, l.direction, l.position, l.value);
    for (const auto& [rule, kind] : combinations) PDW_SetLoadCombination(h, rule.c_str(), kind.c_str());
    PDW_SetCombinationMethod(h, p.method);
    int ignored = 0;
    PDW_StartCalculation(h, status ? status : &ignored);
    return h;
}
