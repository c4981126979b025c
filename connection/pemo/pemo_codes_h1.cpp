// The hanger's frame code and its node check; a grillage has no hangers.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH1() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 1,
         .type = "1",
         .title = "ZV-ZARN/H1 Aufhängung",
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return !c.Grillage() && c.CheckHanger(node, members);
             }},
    };
    return kCodes;
}
