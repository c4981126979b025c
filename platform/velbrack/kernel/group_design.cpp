#include "platform/velbrack/kernel/group_design.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/velbrack/kernel/dowel_rules.h"

namespace vlbk {

double GoverningUtilisation(const GroupDefinition& g, const std::vector<GroupLoad>& loads) {
    double u = 0;
    for (const auto& load : loads) u = std::max(u, EvaluateGroup(g, load).utilisation);
    return u;
}

namespace {

MinimumDistances Minima(const GroupDefinition& g, const std::vector<GroupLoad>& loads) {
    MinimumDistances m = MinimumDistancesOf(g, loads.empty() ? GroupLoad{} : loads.front());
    for (std::size_t i = 1; i < loads.size(); ++i) {
        const MinimumDistances c = MinimumDistancesOf(g, loads[i]);
        m.aup = std::max(m.aup, c.aup);
        m.arp = std::max(m.arp, c.arp);
        m.aus = std::max(m.aus, c.aus);
        m.ars = std::max(m.ars, c.ars);
        m.abr = std::max(m.abr, c.abr);
    }
    return m;
}

// A designed spacing as it is built and printed: up to the next millimetre, never below the
// minimum it comes from (EN 1995-1-1, 8.3.1.2, 8.5.1, 8.6 Tables 8.2-8.5 are minima).
double AsBuilt(double cm) {
    return std::isfinite(cm) ? std::ceil(10 * cm - 1e-9) / 10 : cm;
}

bool SpacingsMeet(const GroupDefinition& g, const MinimumDistances& m) {
    constexpr double kTol = 1e-9;
    return g.aup + kTol >= m.aup && g.arp + kTol >= m.arp && g.aus + kTol >= m.aus && g.ars + kTol >= m.ars;
}

}  // namespace

DesignResult DesignSpacings(const GroupDefinition& g, const std::vector<GroupLoad>& loads) {
    DesignResult r;
    r.group = g;
    const MinimumDistances m = Minima(g, loads);
    r.group.aup = AsBuilt(m.aup);
    r.group.arp = AsBuilt(m.arp);
    r.group.aus = AsBuilt(m.aus);
    r.group.ars = AsBuilt(m.ars);
    r.group.abr = AsBuilt(m.abr);
    r.utilisation = GoverningUtilisation(r.group, loads);
    const FastenerKind kind = KindOfEngineType(g.fastener.type);
    const double d = g.fastener.d;
    double full = 0;  // [cm]: the spacing from which n_ef = n
    if (IsSmallDowelType(kind, d)) {
        full = 14 * d / 10;  // EN 1995-1-1 Table 8.1: k_ef = 1 from 14 d
    } else if (!IsConnector(kind) && kind != FastenerKind::GluedRod && g.anzF > 1) {
        full = 13 * d * std::pow(g.anzF, 0.4) / 10;  // n^0.9 (a1/13d)^0.25 = n
    }
    full = AsBuilt(full);
    while (r.utilisation > 1 && r.group.aup < full) {
        r.group.aup = std::min(r.group.aup + 0.5, full);
        r.utilisation = GoverningUtilisation(r.group, loads);
    }
    r.found = r.utilisation <= 1;
    return r;
}

DesignResult DesignCounts(const GroupDefinition& g, const std::vector<GroupLoad>& loads, int maxRows,
                          int maxPerRow) {
    DesignResult r;
    r.group = g;
    const bool connector = IsConnector(KindOfEngineType(g.fastener.type));
    const int firstPerRow = connector ? 1 : 2;
    maxRows = std::clamp(maxRows, 1, kDesignCountCap);
    maxPerRow = std::clamp(maxPerRow, firstPerRow, kDesignCountCap);
    std::vector<std::tuple<int, int, int>> pairs;  // total, rows, per row
    for (int s = 1; s <= maxRows; ++s) {
        for (int f = firstPerRow; f <= maxPerRow; ++f) pairs.emplace_back(s * f, s, f);
    }
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [total, rows, perRow] : pairs) {
        (void)total;
        r.group.anzS = rows;
        r.group.anzF = perRow;
        r.utilisation = GoverningUtilisation(r.group, loads);
        if (r.utilisation <= 1) {
            r.found = true;
            return r;
        }
    }
    r.group.anzS = maxRows;
    r.group.anzF = maxPerRow;
    r.utilisation = GoverningUtilisation(r.group, loads);
    return r;
}

DesignResult DesignDiameter(const GroupDefinition& g, const std::vector<FastenerChoice>& candidates,
                            const std::vector<GroupLoad>& loads) {
    DesignResult r;
    r.group = g;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        GroupDefinition t = g;
        const int type = t.fastener.type;
        t.fastener = candidates[i];
        t.fastener.type = type;
        r.group = t;
        r.candidate = static_cast<int>(i);
        r.utilisation = GoverningUtilisation(t, loads);
        if (r.utilisation <= 1 && SpacingsMeet(t, Minima(t, loads))) {
            r.found = true;
            return r;
        }
    }
    return r;
}

int RowsThatFit(double width, double ars, double aus) {
    if (aus <= 1e-5) return width - 2 * ars >= 0 ? 1 : 0;
    const double q = (width - 2 * (ars - 1e-5)) / (aus - 1e-5) + 1;
    return q > 0 ? static_cast<int>(std::min(q, 1e6)) : 0;
}

int RowLimit(FastenerKind kind, double d, int norm) {
    const bool boltLike =
        kind == FastenerKind::Bolt || kind == FastenerKind::Dowel || kind == FastenerKind::FittedBolt;
    if (norm == 0) {
        if (boltLike) return 12;
        if (kind == FastenerKind::Screw) return d < 10 ? 30 : 12;
        return 10;
    }
    if (norm == 3) {
        if (boltLike) return 10;
        if (kind == FastenerKind::Screw) return kDesignCountCap;
        return 6;
    }
    return kDesignCountCap;
}

}  // namespace vlbk
