#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/rtfx/rtf_text.h"
#include "platform/rtfx/rtf_text_width.h"
#include "platform/rtfx/rtf_writer_state.h"
#include "platform/rtfx/rtfx.h"

namespace {

constexpr int kMaxColumns = 63;  // the most cells a row of RTF readers takes
constexpr double kMaxColumnCm = 100.0;
constexpr std::string_view kCellOpen = "{\\pard\\intbl";
constexpr int kCellGap = 57;  // \trgaph: the space left and right of a cell's text, twips
// Beyond the text's own width: the cell's rules and the rounding of the reader's layout.
constexpr int kCellSlack = 40;
// A table of at most this many rows is kept on one page; a longer one keeps its first rows
// and its last two together, so that no page begins or ends with a single row of it.
constexpr std::size_t kRowsKeptTogether = 10;

bool IsHeadingFormat(int format) {
    return format == 1 || format == 2;
}

std::string RowDefinition(RtfWriterState& s, const RtfTableRow& r) {
    const bool heading = IsHeadingFormat(r.format);
    std::string row = "\\trowd\\trgaph" + std::to_string(kCellGap) + "\\trleft0\\trkeep";
    if (r.repeats) row += "\\trhdr";
    const std::string top = r.format == 4 ? "\\clbrdrt\\brdrs\\brdrw30" : "\\clbrdrt\\brdrs\\brdrw10";
    const std::string shading =
        heading ? "\\clcbpat" + std::to_string(s.layout.colors.EnsureColor(230, 230, 230)) : std::string();
    int boundary = 0;
    for (const int width : r.widths) {
        boundary += width;
        row += "\n" + top + "\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10" +
               shading + "\\cellx" + std::to_string(boundary);
    }
    row += "\n";
    return row;
}

const std::string& CellStart(RtfWriterState& s) {
    if (s.cellStart.empty())
        s.cellStart = std::string(kCellOpen) + ParagraphStart(s, 0).substr(5);  // after "\pard"
    return s.cellStart;
}

std::string& BeginCell(RtfWriterState& s) {
    RtfTableState& t = s.table;
    if (t.cellsInRow == 0) {
        const bool heading = IsHeadingFormat(t.rowFormat);
        if (!heading) t.onlyHeadingRows = false;
        t.rows.push_back({t.widths, t.rowFormat, heading && t.onlyHeadingRows, {}});
    }
    std::string& cell = t.rows.back().cells.emplace_back();
    if (IsHeadingFormat(t.rowFormat)) cell = "\\b ";
    return cell;
}

void EndCell(RtfWriterState& s) {
    if (++s.table.cellsInRow < static_cast<int>(s.table.widths.size())) return;
    s.table.cellsInRow = 0;
}

void PadRow(RtfWriterState& s) {
    while (s.table.cellsInRow != 0) {
        BeginCell(s);
        EndCell(s);
    }
}

std::vector<int> SymbolFonts(const RtfWriterState& s) {
    std::vector<int> fonts;
    for (const RtfHeaderTable::Entry& font : s.layout.fonts.entries())
        if (font.text.find("\\fcharset2") != std::string::npos) fonts.push_back(font.number);
    return fonts;
}

// The columns widened to what their texts need, taken from columns with room to spare so that
// the table stays within the wider of its own width and the page's.
std::vector<int> FittedWidths(const std::vector<int>& widths, const std::vector<int>& needs, int page) {
    std::vector<int> fitted(widths.size());
    long slack = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        fitted[i] = std::max(widths[i], needs[i]);
        slack += std::max(0, widths[i] - needs[i]);
    }
    const long limit = std::max<long>(page, std::accumulate(widths.begin(), widths.end(), 0L));
    const long excess = std::accumulate(fitted.begin(), fitted.end(), 0L) - limit;
    if (excess <= 0 || slack == 0) return fitted;
    // each column with room gives its share of the excess, down to what its own texts need
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const long room = std::max(0, widths[i] - needs[i]);
        fitted[i] -= static_cast<int>(std::min(room, (excess * room + slack - 1) / slack));
    }
    return fitted;
}

// Every run of rows with the same columns gets the column widths its cells' texts need.
void FitColumns(RtfWriterState& s) {
    std::vector<RtfTableRow>& rows = s.table.rows;
    const std::vector<int> symbolFonts = SymbolFonts(s);
    const int page = std::max(1000, s.layout.paperWidth - s.layout.marginLeft - s.layout.marginRight);
    for (std::size_t first = 0, end = 0; first < rows.size(); first = end) {
        const std::vector<int> widths = rows[first].widths;
        std::vector<int> needs(widths.size(), 0);
        for (end = first; end < rows.size() && rows[end].widths == widths; ++end) {
            for (std::size_t c = 0; c < rows[end].cells.size() && c < needs.size(); ++c) {
                const int text = RtfCellTextNeed(CellStart(s) + rows[end].cells[c], symbolFonts);
                if (text > 0) needs[c] = std::max(needs[c], text + 2 * kCellGap + kCellSlack);
            }
        }
        const std::vector<int> fitted = FittedWidths(widths, needs, page);
        for (std::size_t r = first; r < end; ++r) rows[r].widths = fitted;
    }
}

// Whether the row is kept on the page of the row after it: the heading rows at the top and
// the first row under them go with the next, and the last row never stands alone.
bool KeptWithNext(const std::vector<RtfTableRow>& rows, std::size_t r) {
    const std::size_t n = rows.size();
    if (r + 1 >= n) return false;
    std::size_t firstBody = 0;
    while (firstBody < n && IsHeadingFormat(rows[firstBody].format)) ++firstBody;
    return n <= kRowsKeptTogether || r <= firstBody || r + 2 == n;
}

void WriteRows(RtfWriterState& s) {
    const std::vector<RtfTableRow>& rows = s.table.rows;
    const std::string& start = CellStart(s);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        s.body += RowDefinition(s, rows[r]);
        // a row is kept with the next one by "\keepn" in each of its cells
        std::string cellStart = start;
        if (KeptWithNext(rows, r)) cellStart.insert(kCellOpen.size(), "\\keepn");
        for (const std::string& cell : rows[r].cells) s.body += cellStart + cell + "\\cell}\n";
        s.body += "\\row\n";
    }
}

// A table that begins right behind another one is one table to a reader: the last row of the
// one before is kept with the first of the new one, so that it does not stand alone either.
void KeepLastRowWithNext(RtfWriterState& s) {
    if (!s.body.ends_with("\\row\n")) return;
    const std::size_t row = s.body.rfind("\\trowd");
    if (row == std::string::npos) return;
    const std::string kept = std::string(kCellOpen) + "\\keepn";
    for (std::size_t at = s.body.find(kCellOpen, row); at != std::string::npos;
         at = s.body.find(kCellOpen, at + kept.size())) {
        if (s.body.compare(at, kept.size(), kept) != 0) s.body.insert(at + kCellOpen.size(), "\\keepn");
    }
}

int TextCell(const std::string& fragment) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        if (!s.table.open) return RtfParagraph(0, fragment.c_str());
        BeginCell(s) += RtfFragment(fragment);
        EndCell(s);
        return 1;
    });
}

}  // namespace

void FinishTable(RtfWriterState& s) {
    if (!s.table.open) return;
    PadRow(s);
    s.table.open = false;
    if (s.table.rows.empty()) return;
    KeepLeadInWithTable(s);
    FitColumns(s);
    WriteRows(s);
    s.table.rows.clear();
}

int RtfTableBegin(int columns, const double* widthsCm) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open || columns <= 0 || !widthsCm) return 0;
        std::vector<int> widths;
        double sum = 0;
        int last = 0;
        for (int i = 0; i < std::min(columns, kMaxColumns); ++i) {
            const double width = widthsCm[i];
            sum += std::isfinite(width) ? std::clamp(width, 0.0, kMaxColumnCm) : 0.0;
            const int boundary =
                std::max(last + 1, static_cast<int>(std::lround(sum * kTwipsPerCm)));  // boundaries must rise
            widths.push_back(boundary - last);
            last = boundary;
        }
        if (s.table.open) {
            PadRow(s);  // the new columns apply from the next row, in the same table
        } else {
            KeepLastRowWithNext(s);
            s.table = RtfTableState{};
            s.table.open = true;
        }
        s.table.widths = std::move(widths);
        return 1;
    });
}

int RtfRowFormat(int format) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        s.table.rowFormat = format;
        return 1;
    });
}

int RtfTableEnd() {
    return Guarded([](RtfWriterState& s) {
        if (!s.open || !s.table.open) return 0;  // an end without a table is ignored
        FinishTable(s);
        return 1;
    });
}

int RtfText(const char* text) {
    return TextCell(text ? text : "");
}

int RtfNumberCell(const char* format, double value) {
    return TextCell(FormatNumberCell(format ? format : "", value));
}

int RtfIntCell(const char* format, int value) {
    return TextCell(FormatNumberCell(format ? format : "", value));
}

int RtfPictureInCell(const char* file, int reserved, double widthCm, double heightCm) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        if (!s.table.open) return RtfPicture(file, reserved, widthCm, heightCm);
        AppendPictureOrPlaceholder(BeginCell(s), file, widthCm, heightCm);
        EndCell(s);
        return 1;
    });
}
