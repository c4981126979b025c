// The slotted plate's frame code: a joint of members, or a member at a support.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH5() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 5,
         .type = "5",
         .title = "ZV-ZARN/H5 Schlitzblech",
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return c.CheckMemberJoint("5", node, members) || c.CheckPlateAtSupport(node, members);
             }},
    };
    return kCodes;
}
