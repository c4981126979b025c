#include <algorithm>
#include <cmath>

#include "platform/rtfx/rtf_text.h"
#include "platform/rtfx/rtf_writer_state.h"
#include "platform/rtfx/rtfx.h"

namespace {

constexpr int kMaxColumns = 63;  // the most cells a row of RTF readers takes
constexpr double kMaxColumnCm = 100.0;

bool IsHeadingFormat(int format) {
    return format == 1 || format == 2;
}

const std::string& RowDefinition(RtfWriterState& s) {
    RtfTableState& t = s.table;
    const bool heading = IsHeadingFormat(t.rowFormat);
    if (!heading) t.onlyHeadingRows = false;
    const bool repeats = heading && t.onlyHeadingRows;
    if (!t.rowDefinition.empty() && t.rowDefinitionFormat == t.rowFormat &&
        t.rowDefinitionRepeats == repeats) {
        return t.rowDefinition;
    }
    t.rowDefinitionFormat = t.rowFormat;
    t.rowDefinitionRepeats = repeats;
    std::string& row = t.rowDefinition;
    row = "\\trowd\\trgaph57\\trleft0\\trkeep";
    if (repeats) row += "\\trhdr";
    const std::string top = t.rowFormat == 4 ? "\\clbrdrt\\brdrs\\brdrw30" : "\\clbrdrt\\brdrs\\brdrw10";
    const std::string shading =
        heading ? "\\clcbpat" + std::to_string(s.layout.colors.EnsureColor(230, 230, 230)) : std::string();
    for (int boundary : t.boundaries) {
        row += "\n" + top + "\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10" +
               shading + "\\cellx" + std::to_string(boundary);
    }
    row += "\n";
    return row;
}

void BeginCell(RtfWriterState& s) {
    if (s.table.cellsInRow == 0) s.body += RowDefinition(s);
    if (s.cellStart.empty())
        s.cellStart = "{\\pard\\intbl" + ParagraphStart(s, 0).substr(5);  // after "\pard"
    s.body += s.cellStart;
    if (IsHeadingFormat(s.table.rowFormat)) s.body += "\\b ";
}

void EndCell(RtfWriterState& s) {
    s.body += "\\cell}\n";
    if (++s.table.cellsInRow < static_cast<int>(s.table.boundaries.size())) return;
    s.body += "\\row\n";
    s.table.cellsInRow = 0;
}

void PadRow(RtfWriterState& s) {
    while (s.table.cellsInRow != 0) {
        BeginCell(s);
        EndCell(s);
    }
}

int TextCell(const std::string& fragment) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open) return 0;
        if (!s.table.open) return RtfParagraph(0, fragment.c_str());
        BeginCell(s);
        s.body += RtfFragment(fragment);
        EndCell(s);
        return 1;
    });
}

}  // namespace

void FinishTable(RtfWriterState& s) {
    if (!s.table.open) return;
    PadRow(s);
    s.table.open = false;
}

int RtfTableBegin(int columns, const double* widthsCm) {
    return Guarded([&](RtfWriterState& s) {
        if (!s.open || columns <= 0 || !widthsCm) return 0;
        std::vector<int> boundaries;
        double sum = 0;
        int last = 0;
        for (int i = 0; i < std::min(columns, kMaxColumns); ++i) {
            const double width = widthsCm[i];
            sum += std::isfinite(width) ? std::clamp(width, 0.0, kMaxColumnCm) : 0.0;
            last =
                std::max(last + 1, static_cast<int>(std::lround(sum * kTwipsPerCm)));  // boundaries must rise
            boundaries.push_back(last);
        }
        if (s.table.open) {
            PadRow(s);  // the new columns apply from the next row, in the same table
        } else {
            s.table = RtfTableState{};
            s.table.open = true;
        }
        s.table.boundaries = std::move(boundaries);
        s.table.rowDefinition.clear();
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
        BeginCell(s);
        AppendPictureOrPlaceholder(s, file, widthCm, heightCm);
        EndCell(s);
        return 1;
    });
}
