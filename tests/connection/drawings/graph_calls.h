// A graph's call log read back for the drawing tests: each call with the pick id in force when
// it was made, its numbers (arrays flattened, texts left out) and its first text.
#pragma once

#include <string>
#include <vector>

#include "platform/vistrom/call_log.h"
#include "tests/connection/drawings/logged_numbers.h"

namespace drawing_test {

struct Call {
    std::string name;
    std::string args;
    int pick = 0;
    int mode = 0;
    bool rejected = false;  // the graph refused the arguments
    std::vector<double> Numbers() const { return LoggedNumbers(args); }
    std::string Text() const {
        const auto a = args.find('"');
        const auto b = args.find('"', a + 1);
        return a == std::string::npos ? std::string() : args.substr(a + 1, b - a - 1);
    }
};

// The calls in order; `pickName` is the graph's pick operation ("SetPickId", "SetPickId3D").
inline std::vector<Call> Calls(const CGraphCallLog& log, const char* pickName) {
    std::vector<Call> out;
    int pick = 0, mode = 0;
    for (const GraphCall& c : log.Calls()) {
        Call call{c.name, c.args, pick, mode, c.rejected};
        if (c.name == pickName) {
            const auto n = call.Numbers();
            pick = static_cast<int>(n.at(0));
            mode = static_cast<int>(n.at(1));
        }
        out.push_back(call);
    }
    return out;
}

inline std::vector<Call> Named(const std::vector<Call>& calls, const std::string& name) {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

}  // namespace drawing_test
