// The dimension lines and leader texts a 2D graph was asked to draw, read back from its call
// log with the pick code set before each, for the sketch tests.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"

struct LoggedDim {
    std::string pick;  // the arguments of the last SetPickId, "code, mode"
    double v[6] = {};  // x1, y1, x2, y2, offset x, offset y (a leader text: its angle and height)
    std::string text;
    int decimals = 0, side = 0;
};

// Every call `op` ("DrawDimension" or "DrawLeaderText") in order.
inline std::vector<LoggedDim> LoggedDims(const CPlotarin2D& g, const std::string& op = "DrawDimension") {
    std::vector<LoggedDim> out;
    std::string pick;
    for (const GraphCall& c : g.Log().Calls()) {
        if (c.name == "SetPickId") pick = c.args;
        if (c.name != op) continue;
        LoggedDim d;
        d.pick = pick;
        const std::size_t open = c.args.find('"'), close = c.args.rfind('"');
        d.text = c.args.substr(open + 1, close - open - 1);
        std::sscanf(c.args.c_str(), "%lf, %lf, %lf, %lf, %lf, %lf", &d.v[0], &d.v[1], &d.v[2], &d.v[3],
                    &d.v[4], &d.v[5]);
        int flag = 0;
        std::sscanf(c.args.c_str() + close + 1, ", %d, %d, %d", &d.decimals, &flag, &d.side);
        out.push_back(d);
    }
    return out;
}

// Whether a dimension line of these coordinates was drawn under the pick code with the text,
// decimals and side.
inline bool HasLoggedDim(const std::vector<LoggedDim>& dims, const std::string& pick,
                         const std::array<double, 6>& v, const std::string& text, int decimals, int side) {
    for (const LoggedDim& d : dims) {
        bool same = d.pick == pick && d.text == text && d.decimals == decimals && d.side == side;
        for (std::size_t i = 0; i < 6 && same; ++i) same = std::fabs(d.v[i] - v[i]) < 1e-6;
        if (same) return true;
    }
    return false;
}

// The lines as text, for a failure message.
inline std::string LoggedDimsText(const std::vector<LoggedDim>& dims) {
    std::string out;
    for (const LoggedDim& d : dims) {
        out += "\n[" + d.pick + "]";
        for (double x : d.v) out += " " + std::to_string(x);
        out += " '" + d.text + "' " + std::to_string(d.decimals) + " " + std::to_string(d.side);
    }
    return out;
}

// One dimension line a sketch must hold.
struct ExpectedDim {
    const char* what;
    const char* pick;
    std::array<double, 6> v;
    const char* text;
    int decimals, side;
};

inline void ExpectLoggedDims(const CPlotarin2D& g, std::initializer_list<ExpectedDim> rows) {
    const std::vector<LoggedDim> dims = LoggedDims(g);
    for (const ExpectedDim& r : rows)
        EXPECT_TRUE(HasLoggedDim(dims, r.pick, r.v, r.text, r.decimals, r.side))
            << r.what << LoggedDimsText(dims);
}
