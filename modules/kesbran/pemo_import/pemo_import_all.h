// The import without the dialog: a space-frame position loaded, each of its nodes classified,
// every node that fits a connection type taken over as its first type with one result choice
// for all, and a new position written per node. What `zevhost import --all` runs.
#pragma once

#include <map>
#include <string>

#include "modules/kesbran/pemo_import/node_transfer.h"

struct SPemoImportOptions {
    // The entry of each node's result list (the second: all results of the first result
    // group the position offers) and of the load-case list (for a single load case).
    int resultIndex = 1;
    int loadIndex = 0;
    bool axisZ = false;
    // When not empty: only these nodes, each as the connection type of that code.
    std::map<int, int> types;
};

// "NODE=CODE,…" (decimal numbers, codes of the connection type table); false for anything else.
bool PemoParseNodeTypes(const std::string& text, std::map<int, int>& types);

struct SPemoImportAll {
    SPemoTransferReport report;
    // nodes that fit no connection type, with the reason
    std::vector<SPemoTransferReport::SRefused> notOffered;
    // why nothing could be imported (position unreadable, code, not calculated)
    std::string error;
    // 0 every chosen node written, 1 a node failed, 2 nothing imported
    int Status() const;
    // The report: the error, or every file written, every node not taken over and every node
    // that fits no connection type, one line each.
    void Print(std::ostream& out) const;
};

SPemoImportAll PemoImportAllNodes(const std::string& pemFile, const SPemoImportOptions& options);
