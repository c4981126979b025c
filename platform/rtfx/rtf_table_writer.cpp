#include <algorithm>
#include <cmath>
#include <map>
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

// A column of the table as its boundaries split the table's width: the pieces between any
// two neighbouring boundaries of all its rows that it covers, and what its texts need.
struct ColumnSpan {
    std::size_t first = 0, last = 0;  // the pieces, last included
    long need = 0;
};

long SpanWidth(const std::vector<long>& pieces, const ColumnSpan& span) {
    return std::accumulate(pieces.begin() + static_cast<long>(span.first),
                           pieces.begin() + static_cast<long>(span.last) + 1, 0L);
}

// The pieces widened until every column is as wide as its texts need (narrow columns first, a
// deficit shared by the pieces in proportion), then, when the table grew beyond the wider of
// its own width and the page's, narrowed again where every column over a piece has room.
void FitPieces(std::vector<long>& pieces, std::vector<ColumnSpan> spans, long limit) {
    std::sort(spans.begin(), spans.end(),
              [](const ColumnSpan& a, const ColumnSpan& b) { return a.last - a.first < b.last - b.first; });
    for (const ColumnSpan& span : spans) {
        const long width = SpanWidth(pieces, span);
        if (span.need <= width) continue;
        long missing = span.need - width;
        for (std::size_t i = span.first; i <= span.last && missing > 0; ++i) {
            const long share =
                i == span.last ? missing : (span.need - width) * pieces[i] / std::max(1L, width);
            pieces[i] += share;
            missing -= share;
        }
    }
    long excess = std::accumulate(pieces.begin(), pieces.end(), 0L) - limit;
    for (int round = 0; excess > 0 && round < 1000; ++round) {
        std::size_t best = pieces.size();
        long bestRoom = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            long room = pieces[i] - 1;
            for (const ColumnSpan& span : spans)
                if (span.first <= i && i <= span.last)
                    room = std::min(room, SpanWidth(pieces, span) - span.need);
            if (room > bestRoom) best = i, bestRoom = room;
        }
        if (best == pieces.size()) break;
        const long taken = std::min(bestRoom, excess);
        pieces[best] -= taken;
        excess -= taken;
    }
}

// The table's columns get the widths their cells' texts need, the same for every row whose
// boundaries stood at the same places, so that heading cells over several columns still meet
// the columns under them.
void FitColumns(RtfWriterState& s) {
    std::vector<RtfTableRow>& rows = s.table.rows;
    const std::vector<int> symbolFonts = SymbolFonts(s);
    const int page = std::max(1000, s.layout.paperWidth - s.layout.marginLeft - s.layout.marginRight);
    std::vector<int> cuts{0};  // every boundary of every row
    for (const RtfTableRow& row : rows) {
        int boundary = 0;
        for (const int width : row.widths) cuts.push_back(boundary += width);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    const auto piece = [&](int boundary) {
        return static_cast<std::size_t>(std::lower_bound(cuts.begin(), cuts.end(), boundary) - cuts.begin());
    };
    std::vector<long> pieces;
    for (std::size_t i = 1; i < cuts.size(); ++i) pieces.push_back(cuts[i] - cuts[i - 1]);
    std::map<std::pair<std::size_t, std::size_t>, long> needs;  // of each column, over all its rows
    long widest = 0;
    for (const RtfTableRow& row : rows) {
        int left = 0;
        for (std::size_t c = 0; c < row.widths.size(); ++c) {
            long need = 2 * kCellGap + kCellSlack;
            if (c < row.cells.size()) need += RtfCellTextNeed(CellStart(s) + row.cells[c], symbolFonts);
            long& column = needs[{piece(left), piece(left + row.widths[c]) - 1}];
            column = std::max(column, need);
            left += row.widths[c];
        }
        widest = std::max<long>(widest, left);
    }
    std::vector<ColumnSpan> spans;
    for (const auto& [pieceRange, need] : needs) spans.push_back({pieceRange.first, pieceRange.second, need});
    FitPieces(pieces, std::move(spans), std::max<long>(page, widest));
    for (RtfTableRow& row : rows) {
        int left = 0;
        for (int& width : row.widths) {
            const std::size_t first = piece(left), end = piece(left + width);
            left += width;
            width = static_cast<int>(std::accumulate(pieces.begin() + static_cast<long>(first),
                                                     pieces.begin() + static_cast<long>(end), 0L));
        }
    }
}

// Whether the row is kept on the page of the row after it: the heading rows near the top
// (a table may open with a row or two above its column headings), the rows above them and
// the first row under them go with the next, and the last row never stands alone.
bool KeptWithNext(const std::vector<RtfTableRow>& rows, std::size_t r) {
    constexpr std::size_t kRowsAboveHeadings = 2;
    const std::size_t n = rows.size();
    if (r + 1 >= n) return false;
    std::size_t firstBody = 0;
    while (firstBody < n && firstBody < kRowsAboveHeadings && !IsHeadingFormat(rows[firstBody].format))
        ++firstBody;
    if (firstBody == n || !IsHeadingFormat(rows[firstBody].format)) firstBody = 0;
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
