// The dowel circle's frame code and its node check; a grillage has no dowel circles.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH3() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 3,
         .type = "3",
         .title = "ZV-ZARN/H3 Dübelkreis",
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return !c.Grillage() && c.CheckDowelCircle(node, members);
             }},
    };
    return kCodes;
}
