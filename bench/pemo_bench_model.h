// The space-frame model the import benchmarks use: a continuous beam along x over three
// quarters of the nodes, with a hanger below every third node (the last quarter): joints,
// hangers and the ends of the line, ten load cases of results. Every node of the beam but its
// two ends fits a connection type.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/pemo_node_shapes.h"

namespace pemo_bench {

// The nodes of the beam line, and the nodes an import without its dialog writes a position for.
constexpr int BeamNodes(int nodes) {
    return nodes * 3 / 4;
}
constexpr int ImportedNodes(int nodes) {
    return BeamNodes(nodes) - 2;
}

inline bool WriteModelHere(const std::string& file, int nodes) {
    using namespace pemo_shapes;
    Frame f(3, 100);
    f.Calculated(10);
    f.Section(2, kGlulam, 12.0, 12.0, 206, 1);
    f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
    const int line = BeamNodes(nodes);
    for (int n = 1; n <= line; ++n) f.Node(n, n * 2.0, 0, 0);
    for (int h = 0; h < nodes - line; ++h) f.Node(line + 1 + h, (3 * h + 2) * 2.0, 0, 3);
    int member = 0;
    for (int n = 1; n < line; ++n) f.Member(++member, n, n + 1);
    for (int h = 0; h < nodes - line; ++h)
        f.Member(++member, 3 * h + 2, line + 1 + h, {.section = 2, .startHinge = 1});
    return f.Write(file);
}

// Written by a child process: the generator's many small allocations would otherwise be left
// in the heap of the program that then measures the import, which a host never has.
inline bool WriteModel(const std::string& file, int nodes) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(WriteModelHere(file, nodes) ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace pemo_bench
