#include "modules/kesbran/pemo_import/node_transfer.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "connection/pemo/connection_types.h"
#include "modules/kesbran/pemo_import/new_position.h"
#include "modules/kesbran/pemo_import/type_transfers.h"
#include "modules/kesbran/type_base/basis.h"

namespace {

constexpr int kFamilyCount = static_cast<int>(std::size(kConnectionTypes));

std::string Transfer(CBasis& object, int family, const CAuswahldaten& sel, bool axisZ, bool newPosition) {
    const SPemoTypeImport* type = PemoTypeImport(family);
    if (!type || !type->transfer)
        return "die Übernahme in ZV-ZARN/H" + std::to_string(family) + " gibt es noch nicht";
    return type->transfer(object, SPemoTransferInput{sel, axisZ, newPosition});
}

}  // namespace

const SPemoTypeImport* PemoTypeImport(int family) {
    static const SPemoTypeImport* const kImports[] = {
// per type: kPemoImportH1, kPemoImportH2, kPemoImportH3, kPemoImportH4, kPemoImportH5, kPemoImportH6,
// kPemoImportH7, kPemoImportH8, kPemoImportH9, kPemoImportH10
#define ZEV_TYPE_IMPORT(token, number, name, loads, verdict) &kPemoImport##token,
        ZEV_CONNECTION_TYPES(ZEV_TYPE_IMPORT)
#undef ZEV_TYPE_IMPORT
    };
    return family >= 1 && family <= kFamilyCount ? kImports[family - 1] : nullptr;
}

void SPemoTransferReport::Print(std::ostream& out) const {
    for (const SWritten& w : written)
        out << "written: node " << w.node << " (" << PemoDesignation(w.code) << "): " << w.file << "\n";
    for (const SRefused& r : refused)
        out << "not taken over: node " << r.node << " (" << PemoDesignation(r.code) << "): " << r.reason
            << "\n";
}

CPemoNodeTransfer::CPemoNodeTransfer() {
    for (int family = 1; family <= kFamilyCount; ++family)
        m_objects.push_back(PemoTypeImport(family)->create());
}

CPemoNodeTransfer::~CPemoNodeTransfer() {
    // in reverse order of construction
    while (!m_objects.empty()) m_objects.pop_back();
}

CBasis& CPemoNodeTransfer::Object(int family) {
    return *m_objects.at(static_cast<std::size_t>(family - 1));
}

SPemoTransferReport CPemoNodeTransfer::TransferAll(const std::map<int, int>& nodeTypes,
                                                   const CPemoSelections& selections,
                                                   const std::string& pemFile) {
    SPemoTransferReport report;
    const std::string position = PemoPositionStem(pemFile);
    const std::string folder = PemoCommonFolder();
    // each node's records, in their order: a model's nodes are not each searched for through
    // the records of all the others
    std::unordered_map<int, std::vector<const CAuswahldaten*>> byNode;
    for (const CAuswahldaten& s : selections)
        if (nodeTypes.contains(s.Node())) byNode[s.Node()].push_back(&s);
    for (const auto& [node, code] : nodeTypes) {
        const SPemoConnectionType* type = PemoConnectionType(code);
        // the node's first record of the type, as FindSelection takes it
        const CAuswahldaten* sel = nullptr;
        if (const auto records = byNode.find(node); type && records != byNode.end())
            for (const CAuswahldaten* s : records->second)
                if (s->m_strType == type->type) {
                    sel = s;
                    break;
                }
        if (!sel) {
            // never the record of another node or type
            report.refused.push_back(
                {node, code, "für diesen Knoten und Verbindungstyp gibt es keine Auswahl"});
            continue;
        }
        // Each node from an object of its own holding the template's values: what an earlier
        // node set, or what writing it worked out, never reaches the next one, so that a node's
        // position does not depend on which nodes were written or skipped before it.
        const std::unique_ptr<CBasis> fresh = PemoTypeImport(type->family)->create();
        CBasis& object = *fresh;
        if (std::string error = ReadPemoTemplate(object, type->family); !error.empty()) {
            report.refused.push_back({node, code, error});
            continue;
        }
        // each node about the axis it was chosen with, not the one the dialog shows last
        if (std::string error = Transfer(object, type->family, *sel, !sel->m_bAxisY, true); !error.empty()) {
            report.refused.push_back({node, code, error});
            continue;
        }
        // each file carries the version of its own module
        const SNewPosition file = WritePemoNewPosition(object, type->family, position, node,
                                                       PemoModuleVersion(folder, type->family));
        if (file.written)
            report.written.push_back({node, code, file.file});
        else
            report.refused.push_back({node, code, file.error});
    }
    return report;
}

std::string CPemoNodeTransfer::TransferInto(CBasis& object, int code, const CAuswahldaten& sel, bool axisZ) {
    const SPemoConnectionType* type = PemoConnectionType(code);
    if (!type || type->family < 1 || type->family > kFamilyCount) return "unbekannter Verbindungstyp";
    return Transfer(object, type->family, sel, axisZ, false);
}

std::string PemoPositionStem(const std::string& pemFile) {
    const std::size_t n = pemFile.size();
    if (n >= 4 && pemFile[n - 4] == '.' &&
        (pemFile.compare(n - 3, 3, "pem") == 0 || pemFile.compare(n - 3, 3, "PEM") == 0))
        return pemFile.substr(0, n - 4);
    return pemFile;
}
