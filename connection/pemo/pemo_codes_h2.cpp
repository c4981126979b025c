// The lap joint's frame code and its node check.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH2() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 2,
         .type = "2",
         .title = "ZV-ZARN/H2 Blatt",
         .check = [](CPemoNodeChecks& c, int node,
                     const std::vector<int>& members) { return c.CheckMemberJoint("2", node, members); }},
    };
    return kCodes;
}
