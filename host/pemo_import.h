// `zevhost import FILE.pem --all`: the import of a space-frame position without its dialog,
// through the connection library's own entry: every node that fits a connection type becomes
// a new position beside the model, and the report names every file written and every node
// not taken over with the reason.
#pragma once

#include <ostream>
#include <string>

struct SImportAllOptions {
    int resultIndex = 1;  // the entry of each node's result list
    int loadIndex = 0;    // the entry of its load-case list
    bool axisZ = false;
    // "NODE=CODE,…": only these nodes, each as the connection type of that code
    std::string types;
};

// 0 every chosen node written; 1 a node was not taken over; 2 nothing could be imported (the
// file, the library or the model; why goes to `err` or the report).
int ImportPemoAll(const std::string& path, const SImportAllOptions& options, std::ostream& out,
                  std::ostream& err);
