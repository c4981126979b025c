// The step joint's frame code and its node check.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH6() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 6,
         .type = "6",
         .title = "ZV-ZARN/H6 Versatz",
         .slotRoles = true,
         .check = [](CPemoNodeChecks& c, int node,
                     const std::vector<int>& members) { return c.CheckStepJoint(node, members); }},
    };
    return kCodes;
}
