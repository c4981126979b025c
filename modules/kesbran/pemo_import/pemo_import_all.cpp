#include "modules/kesbran/pemo_import/pemo_import_all.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <ostream>

#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_node_checks.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"

namespace {

// The result groups the model holds: 1 linear per load case, 2 linear per combination, 4
// nonlinear per combination.
int ResultKinds() {
    return (dbm_nrec(kEvlb) > 0 ? 1 : 0) | (dbm_nrec(kEvn1) > 0 ? 2 : 0) | (dbm_nrec(kEvnb) > 0 ? 4 : 0);
}

}  // namespace

int SPemoImportAll::Status() const {
    if (!error.empty() || (report.written.empty() && report.refused.empty())) return 2;
    return report.Failed() ? 1 : 0;
}

void SPemoImportAll::Print(std::ostream& out) const {
    if (!error.empty()) {
        out << error << "\n";
        return;
    }
    report.Print(out);
    for (const SPemoTransferReport::SRefused& r : notOffered)
        out << "not offered: node " << r.node << ": " << r.reason << "\n";
}

bool PemoParseNodeTypes(const std::string& text, std::map<int, int>& types) {
    types.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, end - at);
        const std::size_t eq = item.find('=');
        int node = 0, code = 0;
        const auto number = [](const std::string& s, int& v) {
            const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            return !s.empty() && ec == std::errc() && p == s.data() + s.size() && v > 0;
        };
        if (eq == std::string::npos || !number(item.substr(0, eq), node) ||
            !number(item.substr(eq + 1), code) || !PemoConnectionType(code))
            return false;
        types[node] = code;
        at = end + 1;
    }
    return true;
}

SPemoImportAll PemoImportAllNodes(const std::string& pemFile, const SPemoImportOptions& options) {
    SPemoImportAll out;
    const int handle = dbs_load_position(pemFile.c_str(), 0);
    if (handle < 0) {
        out.error = "Die Position " + pemFile + " konnte nicht gelesen werden.";
        return out;
    }
    KVR_DB_Close(handle);
    SPemoControl control;
    control.Load(1);
    CPemoNodeChecks checks;
    if (!PemoDesignCode(control.DesignCode(), checks.m_Settings.norm, checks.m_Settings.nad)) {
        out.error =
            "Die Position wurde nach Eurocode mit einem nationalem Anhang berechnet, der derzeit von "
            "ZV-ZARN nicht unterstützt wird, Es können aus dieser Position keine Ergebnisse übernommen "
            "werden.";
        return out;
    }
    checks.m_Settings.typeCode = -1;
    checks.m_Settings.resultKinds = ResultKinds();
    checks.m_Settings.resultKind = options.resultIndex;
    checks.m_Settings.loadCase = options.loadIndex;
    checks.m_Settings.axisY = !options.axisZ;
    if (checks.m_Settings.resultKinds == 0) {
        out.error =
            "Die Position wurde nicht gerechnet. Es können aus dieser Position keine Ergebnisse "
            "übernommen werden.";
        return out;
    }
    checks.Prepare();
    std::map<int, int> nodeTypes;
    const int mask = checks.m_Settings.resultKinds;
    checks.ClassifyEach([&](int node, const SPemoNodeClass& result) {
        if (!options.types.empty()) {
            const auto chosen = options.types.find(node);
            if (chosen == options.types.end()) return;
            if (std::find(result.codes.begin(), result.codes.end(), chosen->second) != result.codes.end())
                nodeTypes[node] = chosen->second;
            else
                out.report.refused.push_back(
                    {node, chosen->second,
                     result.Offered() ? "the node does not fit this connection type" : result.reason});
            return;
        }
        // the first type that can take the results the position holds: a hanger and a step
        // joint take only the nonlinear ones
        const auto usable = std::find_if(result.codes.begin(), result.codes.end(), [mask](int code) {
            return (code != 1 && code != 6) || (mask & 4) != 0;
        });
        if (usable != result.codes.end())
            nodeTypes[node] = *usable;
        else
            out.notOffered.push_back(
                {node, 0,
                 result.Offered() ? "its connection types take only results of the nonlinear calculation"
                                  : result.reason});
    });
    if (nodeTypes.empty() && out.report.refused.empty()) {
        out.error =
            "Es sind keine passenden Knoten vorhanden. Es können aus dieser Position keine Ergebnisse "
            "übernommen werden.";
        return out;
    }
    CPemoNodeTransfer transfer;
    SPemoTransferReport report = transfer.TransferAll(nodeTypes, checks.m_Selections, pemFile);
    // nodes refused before the transfer (a type that does not fit them) stay in the report
    report.refused.insert(report.refused.begin(), out.report.refused.begin(), out.report.refused.end());
    out.report = std::move(report);
    return out;
}
