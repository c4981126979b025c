// The beam support's codes, one per kind of support: a formed part, compression perpendicular to
// the grain, a tenon, and a notched support, which only EC5 designs.
#include "connection/pemo/pemo_node_checks.h"

std::span<const SPemoConnectionType> PemoCodesH7() {
    static constexpr SPemoConnectionType kCodes[] = {
        {.code = 71,
         .type = "71",
         .title = "ZV-ZARN/H7 Balkenauflager (Formteil)",
         .variant = "(Formteil)",
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return c.CheckBeamSupportFormedPart(node, members);
             }},
        {.code = 72,
         .type = "72",
         .title = "ZV-ZARN/H7 Balkenauflager (Querpr.)",
         .variant = "(Querpr.)",
         .check = [](CPemoNodeChecks& c, int node,
                     const std::vector<int>& members) { return c.CheckBeamOnSupport(node, members, true); }},
        {.code = 73,
         .type = "73",
         .title = "ZV-ZARN/H7 Balkenauflager (Zapfen)",
         .variant = "(Zapfen)",
         .check = [](CPemoNodeChecks& c, int node,
                     const std::vector<int>& members) { return c.CheckBeamSupportTenon(node, members); }},
        {.code = 74,
         .type = "74",
         .title = "ZV-ZARN/H7 Balkenauflager (Ausgekl. Aufl.)",
         .variant = "(Ausgekl. Aufl.)",
         // the node's record is made whatever the code; the code is offered under EC5 only
         .check =
             [](CPemoNodeChecks& c, int node, const std::vector<int>& members) {
                 return c.CheckBeamOnSupport(node, members, false) && c.m_Settings.norm == 2;
             }},
    };
    return kCodes;
}
