// The roof details' codes: a ridge and a collar beam, both served by the roof pages' one dialog;
// not taken from a grillage.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH8() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 81,
         .type = "81",
         .title = "ZV-ZARN/H8 Dachdetails (First)",
         .variant = "(First)",
         .pageCode = 8,
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return !c.Grillage() && c.CheckRidge(node, members);
             }},
        {.code = 82,
         .type = "82",
         .title = "ZV-ZARN/H8 Dachdetails (Kehlb.)",
         .variant = "(Kehlb.)",
         .pageCode = 8,
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return !c.Grillage() && c.CheckCollarBeam(node, members);
             }},
    };
    return kCodes;
}
