// Design of a fastener group when the engine chooses part of it: the spacings (group mode 0),
// the numbers along and across the grain (mode 1) or the diameter from a list of candidates
// (mode 2). One design serves every load case; the cases are then checked with it.
#pragma once

#include <vector>

#include "platform/velbrack/kernel/group_check.h"

namespace vlbk {

struct DesignResult {
    GroupDefinition group;   // the designed group
    double utilisation = 0;  // largest over the load cases
    bool found = false;      // false: the last (largest) try, utilisation above 1
    int candidate = -1;      // mode 2: the chosen entry of the list
};

// The largest utilisation of the group over the load cases.
double GoverningUtilisation(const GroupDefinition& g, const std::vector<GroupLoad>& loads);

// Mode 0: the spacings are the minima of R-A for every case, up to the next millimetre as they
// are built; where the effective number grows
// with a1 (dowel-type fasteners), a1 is raised in steps of 0.5 cm up to the spacing at which
// n_ef = n, until the group carries every case.
DesignResult DesignSpacings(const GroupDefinition& g, const std::vector<GroupLoad>& loads);

// Mode 1: AnzS from 1 to maxRows, AnzF from 2 (connectors 1) to maxPerRow; the pair with the
// fewest fasteners, then the fewest rows, that carries every case; otherwise the largest pair.
DesignResult DesignCounts(const GroupDefinition& g, const std::vector<GroupLoad>& loads, int maxRows,
                          int maxPerRow);

// Mode 2: the candidates in their order; the first that carries every case and whose given
// spacings meet its minima; otherwise the last one.
DesignResult DesignDiameter(const GroupDefinition& g, const std::vector<FastenerChoice>& candidates,
                            const std::vector<GroupLoad>& loads);

// Rows that fit a width at the spacing aus with the edge distance ars on both sides
// (at least 0), as the fastener group counts them.
int RowsThatFit(double width, double ars, double aus);

// The largest number of fasteners in a row the code allows (the fastener group's row limits);
// codes without a limit get the engine's design cap.
int RowLimit(FastenerKind kind, double d, int norm);
inline constexpr int kDesignCountCap = 50;

}  // namespace vlbk
