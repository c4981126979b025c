// The transfer of a model's chosen nodes into connections: each node's selection record
// handed to the transfer of its connection type, which fills that type's data object, and in
// the all-types mode a new position per node written from the type's template beside the
// space-frame position. The report names every file written and every node not taken over
// with the reason.
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "connection/pemo/pemo_selection.h"

class CBasis;

struct SPemoTransferReport {
    struct SWritten {
        int node = 0;
        int code = 0;
        std::string file;
    };
    struct SRefused {
        int node = 0;
        int code = 0;
        std::string reason;
    };
    std::vector<SWritten> written;
    std::vector<SRefused> refused;

    bool Failed() const { return !refused.empty(); }
    // One line per file written and per node refused.
    void Print(std::ostream& out) const;
};

class CPemoNodeTransfer {
public:
    // The ten type objects of a run, each with its type's defaults.
    CPemoNodeTransfer();
    ~CPemoNodeTransfer();
    CPemoNodeTransfer(const CPemoNodeTransfer&) = delete;
    CPemoNodeTransfer& operator=(const CPemoNodeTransfer&) = delete;

    // All-types mode: every node of `nodeTypes` (node number -> type code) with its selection
    // record into a new position beside the position `pemFile` (its ".pem" dropped), about the
    // bending axis the node was chosen with. Each node starts from an object of its type of its
    // own with the values its template presets: no node's position depends on the others.
    SPemoTransferReport TransferAll(const std::map<int, int>& nodeTypes, const CPemoSelections& selections,
                                    const std::string& pemFile);

    // Type-page mode: the node into the page's own object of that code's type. Why it could not
    // ("" when it did).
    static std::string TransferInto(CBasis& object, int code, const CAuswahldaten& sel, bool axisZ);

    // The object of connection family 1 to 10 of this run.
    CBasis& Object(int family);

private:
    std::vector<std::unique_ptr<CBasis>> m_objects;
};

// The position path a ".pem" file gives the new positions: the path without ".pem".
std::string PemoPositionStem(const std::string& pemFile);
