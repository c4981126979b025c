// How the calculation document's own code reads the RTF the control writes: the colour
// table by position, font keys, formula lines (a run from the formula colour's \cfN to the
// next "\cf", split at "\par\r\n" or "\row"), and table rows (\trowd, the words up to the
// first \cellx, the boundaries, the cell texts without "\pard\intbl"). Plain text scans,
// so that the tests check the control's output the way those readers see it.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace suite_rtf {

// One value per colour-table entry: red | green << 8 | blue << 16, 0 for the empty one.
inline std::vector<unsigned> ColorTable(const std::string& rtf) {
    std::vector<unsigned> colors;
    const auto at = rtf.find("\\colortbl");
    if (at == std::string::npos) return colors;
    const std::string table = rtf.substr(at + 9, rtf.find('}', at) - at - 9);
    std::size_t from = 0;
    for (std::size_t semi = table.find(';'); semi != std::string::npos; semi = table.find(';', from)) {
        const std::string entry = table.substr(from, semi - from);
        const auto component = [&](const char* word) -> unsigned {
            const auto p = entry.find(word);
            return p == std::string::npos
                       ? 0
                       : static_cast<unsigned>(std::atol(entry.c_str() + p + std::string(word).size()));
        };
        colors.push_back(component("\\red") | component("\\green") << 8 | component("\\blue") << 16);
        from = semi + 1;
    }
    return colors;
}

// The plain names of the font table's entries in order.
inline std::vector<std::string> FontNames(const std::string& rtf) {
    std::vector<std::string> names;
    const auto at = rtf.find("\\fonttbl");
    if (at == std::string::npos) return names;
    std::size_t p = at;
    while (true) {
        const auto open = rtf.find("{\\f", p);
        const auto close = rtf.find(";}", p);
        if (open == std::string::npos || close == std::string::npos || open > rtf.find("}}", at)) break;
        const auto blank = rtf.rfind(' ', close);
        names.push_back(rtf.substr(blank + 1, close - blank - 1));
        p = close + 2;
    }
    return names;
}

struct FormulaLine {
    std::size_t start = 0, end = 0;
    std::string rtf;
};

// The formula lines of the runs in colour index `color`.
inline std::vector<FormulaLine> FormulaLines(const std::string& rtf, int color) {
    std::vector<FormulaLine> lines;
    const std::string word = "\\cf" + std::to_string(color);
    std::size_t from = 0;
    while (true) {
        std::size_t g = rtf.find(word, from);
        while (g != std::string::npos && g + word.size() < rtf.size() &&
               std::isdigit(static_cast<unsigned char>(rtf[g + word.size()])))
            g = rtf.find(word, g + 1);
        if (g == std::string::npos) break;
        std::size_t h = rtf.find("\\cf", g + 1);
        if (h == std::string::npos) h = rtf.size();
        while (g < h) {
            std::size_t e = rtf.find("\\par\r\n", g), step = 6;
            if (e == std::string::npos || e > h) {
                e = rtf.find("\\row", g), step = 4;
                if (e == std::string::npos || e > h) e = h, step = 1;
            } else if (e == h) {
                step = 1;
            }
            // A line without text (only control words) is no formula.
            std::string plain;
            for (std::size_t i = g; i < e; ++i) {
                if (rtf[i] == '\\' && i + 1 < e && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
                    while (i + 1 < e && rtf[i + 1] != ' ' && rtf[i + 1] != '\\') ++i;
                    continue;
                }
                if (rtf[i] != ' ' && rtf[i] != '\r' && rtf[i] != '\n') plain += rtf[i];
            }
            if (!plain.empty()) lines.push_back({g, e, rtf.substr(g, e - g)});
            g = e + step;
        }
        from = g;
    }
    return lines;
}

struct Row {
    std::string format;  // between "\trowd" and the first "\cellx"
    std::vector<int> boundaries;
    std::vector<std::string> cells;
};

inline std::string WithoutPardIntbl(std::string text) {
    for (auto p = text.find("\\pard\\intbl"); p != std::string::npos; p = text.find("\\pard\\intbl"))
        text.erase(p, 11);
    return text;
}

// Rows of a text without nested tables, as the table dialog parses them.
inline std::vector<Row> TableRows(const std::string& rtf) {
    std::vector<Row> rows;
    std::size_t p = 0;
    while (true) {
        const auto trowd = rtf.find("\\trowd", p);
        if (trowd == std::string::npos) break;
        Row row;
        const auto cellx = rtf.find("\\cellx", trowd);
        const auto intbl = rtf.find("\\intbl", trowd);
        if (cellx == std::string::npos || intbl == std::string::npos) break;
        row.format = rtf.substr(trowd + 6, cellx - trowd - 6);
        for (auto x = cellx; x != std::string::npos && x < intbl; x = rtf.find("\\cellx", x + 1))
            row.boundaries.push_back(std::atoi(rtf.c_str() + x + 6));
        p = intbl + 6;
        while (row.cells.size() < row.boundaries.size()) {
            auto e = rtf.find("\\cell", p);
            while (e != std::string::npos && e + 5 < rtf.size() && rtf[e + 5] == 'x')
                e = rtf.find("\\cell", e + 1);
            if (e == std::string::npos) return rows;
            row.cells.push_back(WithoutPardIntbl(rtf.substr(p, e - p)));
            p = e + 5;
        }
        const auto end = rtf.find("\\row", p);
        if (end == std::string::npos) break;
        p = end + 4;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace suite_rtf
