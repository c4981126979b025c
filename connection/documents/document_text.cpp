#include "connection/documents/document_text.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "connection/design/rtf_cells.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"

namespace conndoc {

std::string T(const std::string& text) {
    return LGV_Translate("ZEV Ausgabe", "mirbel_o_zarn", "TimberRTF", text);
}

std::string Conversions(const std::string& format) {
    std::string letters;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        ++i;
        if (i < format.size() && format[i] == '%') continue;
        // flags, width, precision and length modifiers, then the conversion letter
        while (i < format.size() &&
               std::string_view("-+ #0123456789.*hlLqjzt").find(format[i]) != std::string::npos)
            ++i;
        letters += i < format.size() ? format[i] : '?';
    }
    return letters;
}

std::string SafeTranslatedFormat(const char* format) {
    std::string translated = T(format);
    // "*" widths take an argument of their own; a translation must keep them too.
    auto stars = [](const std::string& s) { return std::count(s.begin(), s.end(), '*'); };
    if (Conversions(translated) != Conversions(format) || stars(translated) != stars(format)) return format;
    return translated;
}

std::string Num(double value, int decimals) {
    if (!std::isfinite(value)) return "-";
    return Format("%.*lf", decimals, value);
}

double Ratio(double a, double b) {
    if (b != 0) return a / b;
    return a == 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

int BoundedLoadCaseCount(int count) {
    return std::clamp(count, 0, kMaxLoadCases);
}

void OmittedLoadCasesNote(int shown) {
    Paragraph(0, TF("\\ql \\cf6 Weitere Lastfälle nach Lastfall %i werden nicht ausgegeben.", shown));
}

void Paragraph(int level, const std::string& text) {
    rtfcells::Paragraph(level, text);
}

void EmptyParagraphs(int n) {
    for (int i = 0; i < n; ++i) rtfcells::Paragraph(0, "");
}

void Cell(const std::string& text) {
    rtfcells::Text(text);
}

void EmptyCells(int n) {
    for (int i = 0; i < n; ++i) rtfcells::Text("");
}

void NumberCell(const std::string& format, double value) {
    rtfcells::Number(format, value);
}

void TableBegin(const std::vector<double>& widthsCm) {
    rtfcells::TableBegin(widthsCm);
}

void RowFormat(int format) {
    rtfcells::RowFormat(format);
}

void TableEnd() {
    RtfTableEnd();
}

}  // namespace conndoc
