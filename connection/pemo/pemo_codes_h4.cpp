// The splice plate's frame code and its node check.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH4() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 4,
         .type = "4",
         .title = "ZV-ZARN/H4 Lasche",
         .check = [](CPemoNodeChecks& c, int node,
                     const std::vector<int>& members) { return c.CheckMemberJoint("4", node, members); }},
    };
    return kCodes;
}
