// The set-up values shared by the single panel and the walls of a storey.
#include "platform/plodwen/session.h"

namespace plodwen {

int StorePlanking(Session& s, PanelInput& in, int sides, double t1, double t2) {
    in.sides = sides;
    in.t1 = s.Take(t1);
    in.t2 = s.Take(t2);
    return 1;
}

int StoreFastener(Session& s, PanelInput& in, int type, double d, double length, double headDiameter) {
    in.fastenerType = type;
    in.d = s.Take(d);
    in.length = s.Take(length);
    in.headDiameter = s.Take(headDiameter);
    return 1;
}

int StoreSpacings(Session& s, PanelInput& in, double edge, double middle, double head, double sill) {
    in.spacingEdge = s.Take(edge);
    in.spacingMiddle = s.Take(middle);
    in.spacingHead = s.Take(head);
    in.spacingSill = s.Take(sill);
    return 1;
}

int StoreMaterial(Session& s, PanelInput& in, int slot, const char* kind, double gamma, double e0, double g,
                  double rho, double gammaM) {
    if (slot < 0 || slot > 2) {
        s.Note("material slot outside 0 to 2 left out");
        return 0;
    }
    Material& m = in.materials[slot];
    m.kind = kind ? kind : "";
    m.gamma = s.Take(gamma);
    m.e0 = s.Take(e0);
    m.g = s.Take(g);
    m.rho = s.Take(rho);
    m.gammaM = s.Take(gammaM);
    return 1;
}

int StoreMeanDensity(Session& s, PanelInput& in, int slot, double rhoMean) {
    if (slot < 0 || slot > 2) {
        s.Note("material slot outside 0 to 2 left out");
        return 0;
    }
    in.materials[slot].rhoMean = s.Take(rhoMean);
    return 1;
}

int StoreRibE005(Session& s, PanelInput& in, double e005) {
    in.materials[0].e005 = s.Take(e005);
    return 1;
}

int StoreStresses(Session& s, PanelInput& in, int slot, const std::array<double, 8>& values) {
    if (slot < 0 || slot > 2) {
        s.Note("material slot outside 0 to 2 left out");
        return 0;
    }
    for (std::size_t i = 0; i < values.size(); ++i) in.materials[slot].stresses[i] = s.Take(values[i]);
    return 1;
}

}  // namespace plodwen
