// Reading what the sketch routines asked of a graph: the logged calls from a mark on, their
// names, and the numbers among their arguments (arrays flattened, texts skipped).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace sketch_test {

inline std::vector<double> Numbers(const std::string& args) {
    std::vector<double> out;
    const char* p = args.c_str();
    while (*p) {
        if (*p == '"') {
            for (++p; *p && *p != '"'; ++p) {
                if (*p == '\\' && p[1]) ++p;
            }
            if (*p) ++p;
            continue;
        }
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            out.push_back(std::strtod(p, &end));
            p = end > p ? end : p + 1;
            continue;
        }
        ++p;
    }
    return out;
}

template <class Graph>
std::vector<GraphCall> CallsFrom(const Graph& graph, std::size_t mark = 0) {
    const auto& calls = graph.Log().Calls();
    return std::vector<GraphCall>(calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end());
}

template <class Graph>
std::vector<std::string> NamesFrom(const Graph& graph, std::size_t mark = 0) {
    std::vector<std::string> names;
    for (const GraphCall& call : CallsFrom(graph, mark)) names.push_back(call.name);
    return names;
}

// The calls of one name, in order.
template <class Graph>
std::vector<GraphCall> CallsNamed(const Graph& graph, const std::string& name, std::size_t mark = 0) {
    std::vector<GraphCall> out;
    for (const GraphCall& call : CallsFrom(graph, mark)) {
        if (call.name == name) out.push_back(call);
    }
    return out;
}

template <class Graph>
std::size_t Count(const Graph& graph, const std::string& name) {
    return CallsNamed(graph, name).size();
}

// The numbers of the n-th call of that name.
template <class Graph>
std::vector<double> ArgsOf(const Graph& graph, const std::string& name, std::size_t n = 0) {
    const std::vector<GraphCall> calls = CallsNamed(graph, name);
    return n < calls.size() ? Numbers(calls[n].args) : std::vector<double>{};
}

}  // namespace sketch_test
