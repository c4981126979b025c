// The column base's codes: a formed part, or compression perpendicular to the grain of a sill;
// not taken from a grillage.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH9() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 91,
         .type = "91",
         .title = "ZV-ZARN/H9 Stützenfuß (Formteil)",
         .variant = "(Formteil)",
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return !c.Grillage() && c.CheckColumnBaseFormedPart(node, members);
             }},
        {.code = 92,
         .type = "92",
         .title = "ZV-ZARN/H9 Stützenfuß (Querpr.)",
         .variant = "(Querpr.)",
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return !c.Grillage() && c.CheckColumnBaseSill(node, members);
             }},
    };
    return kCodes;
}
