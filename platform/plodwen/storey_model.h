// The storey as the wall engine takes it: a rigid floor that moves and turns in its plane and
// hands each global horizontal load to the walls by their stiffness along their own axis, and
// the reference deflection of a solid wall.
#pragma once

#include <array>
#include <vector>

#include "platform/win/export.h"

namespace plodwen {

struct WallLine {
    double xA = 0, yA = 0, xE = 0, yE = 0;  // m
    double stiffness = 0;                   // along the wall (N/mm); 0: takes no share
};

// A global load: `value` (kN/m) over `length` (m) from `start`, in x (direction 1) acting on the
// line y = start + length/2, otherwise in y on the line x = start + length/2.
struct GlobalLoad {
    int direction = 1;
    double start = 0, length = 0, value = 0;
};

struct Distribution {
    std::vector<double> shares;  // kN per wall, positive from A towards E
    bool fallback = false;       // the floor's twist or a direction could not be resisted
};

// Rigid floor: unknowns u_x, u_y, θ; each wall resists δ_e = c_e·u + r_e·θ with its stiffness;
// equilibrium of forces and of the moment about the origin. Unknowns no wall resists are
// dropped; a floor that cannot twist is solved without twist.
ZEV_API Distribution DistributeHorizontalLoad(const std::vector<WallLine>& walls, const GlobalLoad& load);

// Head deflections of a solid wall (mm) under a head force (N): bending F·h³/(3·E·I) and shear
// 1.2·F·h/(G·A) with G = 0.4·E (EN 1996-1-1 3.8.3); in the order u_k, u_g, u_e, u_v, Σu.
ZEV_API std::array<double, 5> SolidWallDeflection(double force, double height, double length,
                                                  double thickness, double e);

}  // namespace plodwen
