// The numbers among a logged graph call's arguments, in order, arrays flattened and texts left
// out, for the sketch tests that compare coordinates.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<double> LoggedNumbers(const std::string& args) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < args.size()) {
        if (args[i] == '"') {
            i = args.find('"', i + 1);
            if (i == std::string::npos) break;
            ++i;
            continue;
        }
        if (args[i] == '[' || args[i] == ']') {
            ++i;
            continue;
        }
        char* end = nullptr;
        const double v = std::strtod(args.c_str() + i, &end);
        if (end != args.c_str() + i) {
            out.push_back(v);
            i = static_cast<std::size_t>(end - args.c_str());
        } else {
            ++i;
        }
    }
    return out;
}
