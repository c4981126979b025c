// The storey calculation: each wall's stiffness under the reference head force, the
// distribution of the global horizontal loads over the walls, and the design of each wall as a
// single panel under its own loads and its shares.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/plodwen/session.h"
#include "platform/plodwen/storey_model.h"
#include "platform/win/format.h"

namespace plodwen {

namespace {

// The characteristic head force under which the walls' stiffness is taken (N).
constexpr double kReferenceForce = 15000.0;

}  // namespace

// G1-G3 a wall's stiffness along its axis from the head deflection under 15 kN; its panel,
// none for a solid wall.
std::unique_ptr<Panel> Session::StiffenWall(std::size_t e, DesignedWall& d, WallLine& line) {
    const FloorWall& wall = walls[e];
    std::unique_ptr<Panel> result;
    const double length = 100.0 * std::hypot(wall.xE - wall.xA, wall.yE - wall.yA);  // cm
    if (wall.solid) {
        // B6.5: a solid wall gives stiffness and takes shares; it is not verified here.
        Note("solid wall: not verified");
        d.solid = true;
        d.usable = true;
        d.reference = SolidWallDeflection(kReferenceForce, wall.input.height * 10.0, length * 10.0,
                                          wall.input.depth * 10.0, wall.solidE);
    } else {
        PanelInput in = wall.input;
        in.norm = input.norm;
        in.nad = input.nad;
        in.noKcr = input.noKcr;
        in.method = input.method;
        in.width = length;
        auto panel = std::make_unique<Panel>(in);
        if (panel->Usable()) {
            Effects reference;
            reference.ribLoads.assign(panel->RibCount(), 0.0);
            reference.headForce = kReferenceForce / 1000.0;
            reference.loaded = true;
            const auto& u = panel->Design(reference, Situation::Serviceability).deformation;
            d.reference = {u[2], u[0], u[1], u[3], u[4]};
            d.usable = true;
        } else {
            Note(Format("wall %zu: input unusable: ", e + 1) + panel->Reason());
        }
        result = std::move(panel);
    }
    const double stiffness = d.reference[4] > 0.0 ? kReferenceForce / d.reference[4] : 0.0;
    if (length > 0.0) {
        const double cx = (wall.xE - wall.xA) * 100.0 / length, cy = (wall.yE - wall.yA) * 100.0 / length;
        d.kdx = stiffness * cx * cx;
        d.kdy = stiffness * cy * cy;
    }
    // B6.6: an inactive wall reports its stiffness but takes no share.
    if (wall.active) {
        sumKdx += d.kdx;
        sumKdy += d.kdy;
    }
    line = {wall.xA, wall.yA, wall.xE, wall.yE, wall.active ? stiffness : 0.0};
    return result;
}

// G5 a wall's own loads of each load case with its shares of the horizontal loads as head forces.
std::vector<Effects> Session::WallCaseEffects(const Panel& panel, std::size_t e,
                                              const std::vector<int>& loadCases) const {
    std::vector<Effects> caseEffects;
    for (int loadCase : loadCases) {
        std::vector<Load> own;
        for (const FloorLoad& l : floorLoads)
            if (l.wall == static_cast<int>(e) && l.load.loadCase == loadCase) own.push_back(l.load);
        Effects effects = panel.LoadCaseEffects(own);
        for (std::size_t g = 0; g < horizontalLoads.size(); ++g) {
            const HorizontalLoad& l = horizontalLoads[g];
            if (l.loadCase != loadCase || shares[g][e] == 0.0) continue;
            effects.headForce += shares[g][e];
            if (!effects.loaded || DurationRank(l.loadClass) > DurationRank(effects.loadClass))
                effects.loadClass = l.loadClass;
            effects.loaded = true;
        }
        caseEffects.push_back(effects);
    }
    return caseEffects;
}

void Session::CalculateStorey() {
    // B6.7: the load cases of the panel loads first, then those of the horizontal loads.
    std::vector<int> loadCases;
    auto addCase = [&](int loadCase) {
        if (std::find(loadCases.begin(), loadCases.end(), loadCase) == loadCases.end())
            loadCases.push_back(loadCase);
    };
    for (const FloorLoad& l : floorLoads) addCase(l.load.loadCase);
    for (const HorizontalLoad& l : horizontalLoads) addCase(l.loadCase);

    // G1-G3 each wall's stiffness along its axis from the head deflection under 15 kN.
    std::vector<std::unique_ptr<Panel>> panels;
    std::vector<WallLine> lines;
    for (std::size_t e = 0; e < walls.size(); ++e) {
        DesignedWall d;
        WallLine line;
        panels.push_back(StiffenWall(e, d, line));
        lines.push_back(line);
        designed.push_back(d);
    }

    // G4 the global loads over a rigid floor.
    for (const HorizontalLoad& l : horizontalLoads) {
        const Distribution d = DistributeHorizontalLoad(lines, {l.direction, l.start, l.length, l.value});
        if (d.fallback)
            Note("a horizontal load was distributed without the floor's twist or one of its directions");
        shares.push_back(d.shares);
    }

    // G5 each wall as a single panel with its own loads and its shares as head forces.
    for (std::size_t e = 0; e < walls.size(); ++e) {
        DesignedWall& d = designed[e];
        if (d.solid) {
            d.results.assign(combinations.size(), CombinationResult{});
            d.caseForces.assign(loadCases.size(), InternalForces{});
            d.caseAxial.assign(loadCases.size(), {});
            continue;
        }
        if (!d.usable) continue;
        DesignedWall wall = Design(*panels[e], WallCaseEffects(*panels[e], e, loadCases), loadCases);
        wall.reference = d.reference;
        wall.kdx = d.kdx;
        wall.kdy = d.kdy;
        d = std::move(wall);
    }
}

}  // namespace plodwen
