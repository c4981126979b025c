/*
 * Turns the rows of an RTF table into records and back, and writes the RTF of a new table.
 * ParseTableRows notes for each row its boundaries, its cell texts and the range it takes up in
 * the parsed text; once the caller has changed the records, RewriteTableRows replaces those ranges
 * by what ToRtf yields. The ranges hold only for the text that was parsed, so that text must reach
 * RewriteTableRows unchanged. ReplaceCellBoundaries changes just the boundary numbers and needs no
 * records.
 */
#include "framework/calcdoc/wevo/rtf_table_row.h"

#include <map>
#include <string_view>

#include "framework/calcdoc/wevo/rtf_text_scan.h"
#include "framework/helpers/text_list_helpers.h"
#include "platform/ui/exceptions.h"

namespace {

// "\cell" is also the beginning of "\cellx", so a cell end has to be looked for with FindCellEnd;
// the longer word can be searched for directly.
constexpr std::string_view kRowStart = "\\trowd", kBoundary = "\\cellx", kInTable = "\\intbl",
                           kCellEnd = "\\cell", kRowEnd = "\\row", kCellParagraph = "\\pard\\intbl";

// The next "\cell" that is not "\cellx".
std::size_t FindCellEnd(std::string_view text, std::size_t from) {
    for (std::size_t p = text.find(kCellEnd, from); p != kRtfNoPos; p = text.find(kCellEnd, p + 1)) {
        if (p + kCellEnd.size() >= text.size() || text[p + kCellEnd.size()] != 'x') return p;
    }
    return kRtfNoPos;
}

// The integer behind a boundary word as atoi reads it (sign, digits); 0 without digits.
int BoundaryValue(std::string_view text, std::size_t at) {
    const bool negative = at < text.size() && text[at] == '-';
    const RtfDigits digits = ReadRtfDigits(text, negative ? at + 1 : at);
    // The digits are capped at 2147483647, so the value fits an int with either sign; "-120" gives
    // -120.
    return static_cast<int>(negative ? -digits.value : digits.value);
}

}  // namespace

// The row is built from m_aCellX and m_aCellText; m_nCells is not read, so a changed column count
// has to reach both vectors. No blank is put in front of a cell's text, which must bring its own
// where it starts with a letter or digit.
BOOL COleRichEditCtrl::CRtfTableRow::ToRtf(std::string& out) const {
    out = std::string(kRowStart) + m_strRowFormat;
    for (int x : m_aCellX) out += std::string(kBoundary) + std::to_string(x);
    out += kCellParagraph;
    for (const std::string& cell : m_aCellText) out += cell + std::string(kCellEnd);
    out += kRowEnd;
    return TRUE;
}

int ParseTableRows(const char* rtf, std::vector<COleRichEditCtrl::CRtfTableRow>& rows) {
    rows.clear();
    const std::string_view text = rtf ? rtf : "";
    if (text.find("\\nestcell") != kRtfNoPos) return -1;
    for (std::size_t pos = 0;;) {
        // A row: its definition up to the cell paragraph, then its cells, then "\row".
        const std::size_t start = text.find(kRowStart, pos);
        if (start == kRtfNoPos) break;
        COleRichEditCtrl::CRtfTableRow row;
        row.m_nStart = static_cast<int>(start);
        const std::size_t firstBoundary = text.find(kBoundary, start);
        if (firstBoundary == kRtfNoPos) break;
        const std::size_t formatFrom = start + kRowStart.size();
        row.m_strRowFormat = std::string(text.substr(formatFrom, firstBoundary - formatFrom));
        const std::size_t inTable = text.find(kInTable, firstBoundary);
        if (inTable == kRtfNoPos) break;
        // Only boundaries in front of "\intbl" count as this row's definition. There is at least
        // one, because the search for "\intbl" began at it.
        for (std::size_t b = firstBoundary; b != kRtfNoPos && b < inTable; b = text.find(kBoundary, b + 1)) {
            row.m_aCellX.push_back(BoundaryValue(text, b + kBoundary.size()));
            ++row.m_nCells;
        }
        // The first cell starts directly behind "\intbl", so a blank there stays in the cell's
        // text and comes back when the row is written.
        pos = inTable + kInTable.size();
        std::size_t boundary = kRtfNoPos;  // the next "\cellx" at or behind pos, searched again once passed
        bool boundarySearched = false;
        bool complete = true;
        while (static_cast<int>(row.m_aCellText.size()) < row.m_nCells) {
            const std::size_t cellStart = pos;
            std::size_t cellEnd = kRtfNoPos;
            // A "\cellx" in front of the next "\cell" means that a further cell end belongs inside
            // this cell. In "a\cellx500 b\cell c\cell" the depth goes 1, 2, 1, 0, and the cell's
            // text is "a\cellx500 b\cell c".
            for (int depth = 1; depth > 0;) {
                const std::size_t end = FindCellEnd(text, pos);
                if (end == kRtfNoPos) break;
                // The position found is kept until pos has passed it, and npos is kept for the
                // rest of the row. Searching anew for each cell would run through the remaining
                // text every time.
                if (!boundarySearched || (boundary != kRtfNoPos && boundary < pos)) {
                    boundary = text.find(kBoundary, pos);
                    boundarySearched = true;
                }
                if (boundary != kRtfNoPos && boundary < end) {
                    ++depth;
                    pos = boundary + kBoundary.size();
                } else {
                    --depth;
                    pos = end + kCellEnd.size();
                    if (depth == 0) cellEnd = end;
                }
            }
            if (cellEnd == kRtfNoPos) {
                complete = false;
                break;
            }
            row.m_aCellText.push_back(ReplaceText(std::string(text.substr(cellStart, cellEnd - cellStart)),
                                                  std::string(kCellParagraph), ""));
        }
        // A row that is cut short ends the parse; the rows stored before it stay in the result.
        if (!complete) break;
        const std::size_t end = text.find(kRowEnd, pos);
        if (end == kRtfNoPos) break;
        row.m_nEnd = static_cast<int>(end + kRowEnd.size());
        rows.push_back(std::move(row));
        pos = end;
    }
    return static_cast<int>(rows.size());
}

void BuildTableRtf(int rows, int columns, const std::vector<int>& widths,
                   const std::vector<std::string>& cellTexts, std::string& out) {
    out =
        "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
        "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
        "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";
    std::string definition = "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";
    long long x = 0;
    for (int c = 0; c < columns; ++c) {
        // "\cellx" takes the distance from the row's left edge, so the widths are summed: 1000 and
        // 1500 give \cellx1000\cellx2500.
        x += AfxCheckedAt(widths, c);
        definition += std::string(kBoundary) + std::to_string(x);
    }
    definition += kCellParagraph;
    for (int r = 0; r < rows; ++r) {
        out += definition;
        for (int c = 0; c < columns; ++c) {
            // The texts lie row by row: with 3 columns, row 1 and column 2 give index 5.
            const long long k = static_cast<long long>(r) * columns + c;
            // The blank ends the control word in front; without it a text such as "Sum" would run
            // into "\intbl" or "\cell".
            if (k < static_cast<long long>(cellTexts.size()) &&
                !cellTexts[static_cast<std::size_t>(k)].empty())
                out += " " + cellTexts[static_cast<std::size_t>(k)];
            out += kCellEnd;
        }
        out += kRowEnd;
    }
    out += "\\par}";
}

void RewriteTableRows(std::string& rtf, const std::vector<COleRichEditCtrl::CRtfTableRow>& rows) {
    // Going backwards keeps the ranges of earlier rows valid when a row changes its length. This
    // needs the records in ascending order of position, as ParseTableRows leaves them.
    for (std::size_t i = rows.size(); i-- > 0;) {
        const COleRichEditCtrl::CRtfTableRow& row = rows[i];
        if (row.m_nStart < 0 || row.m_nEnd < row.m_nStart ||
            static_cast<std::size_t>(row.m_nEnd) > rtf.size())
            continue;
        std::string text;
        row.ToRtf(text);
        rtf.replace(static_cast<std::size_t>(row.m_nStart),
                    static_cast<std::size_t>(row.m_nEnd - row.m_nStart), text);
    }
}

void ReplaceCellBoundaries(std::string& rtf, const std::vector<int>& oldX, const std::vector<int>& newX) {
    // Each old boundary needs a partner at the same index; surplus entries in newX are ignored.
    if (newX.size() < oldX.size()) throw CInvalidArgException();
    std::map<int, int> map;
    for (std::size_t i = 0; i < oldX.size(); ++i) map.emplace(oldX[i], newX[i]);  // the first of a value wins
    rtf = RenumberRtfWords(rtf, {kBoundary}, map);
}
