// The glued-in rods' frame code and its node check.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH10() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 10,
         .type = "10",
         .title = "ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel",
         .check = [](CPemoNodeChecks& c, int node,
                     const std::vector<int>& members) { return c.CheckGluedRods(node, members); }},
    };
    return kCodes;
}
