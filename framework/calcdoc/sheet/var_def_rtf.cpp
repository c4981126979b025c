// Printing the sheet through the RTF library: layout A for the position's output (rows of
// one kind share a table), layout B for the calculation document (a table per value row,
// values in the formula colour).
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "framework/calcdoc/sheet/var_def.h"
#include "framework/system/file_system.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/format.h"

namespace {

// Decimals and heights come from documents: kept to what a printf precision and an RTF
// font size can sensibly take.
int Decimals(int digits) {
    return std::clamp(digits, 0, 15);
}

// The extension of a picture's file name as far as it is letters and digits (at most
// eight); it names the kind of picture for the library and nothing else.
std::string SafeExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    std::string extension;
    if (dot == std::string::npos) return extension;
    for (char c : fileName.substr(dot + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) || extension.size() == 8) break;
        extension += c;
    }
    return extension;
}

// Inserts a picture of the buffer: the bytes go to a file of their own in the temporary
// folder (a unique name, so no other file is overwritten), which is removed afterwards.
void PrintPicture(const CVarDef::CVarDefFileEntry& entry, const std::string& extension) {
    std::string path = AppendToPath(GetTempDir(), "zevbild_XXXXXX");
    const std::string suffix = extension.empty() ? std::string() : "." + extension;
    path += suffix;
    const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return;
    std::size_t done = 0;
    const auto size = static_cast<std::size_t>(entry.fileLength);
    while (done < size) {
        const ssize_t n = ::write(fd, entry.fileBuffer.data() + done, size - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done == size) RtfPicture(path.c_str(), 0, entry.dWidth, entry.dHeight);
    std::remove(path.c_str());
}

std::string ValueText(const CDouble& val, int digits) {
    return Format("%.*lf", Decimals(digits), val.GetValue());
}

enum class OpenTable { kNone, kValues, kImports };

constexpr double kValueWidths[2] = {6.0, 10.0};
constexpr double kImportWidths[2] = {10.0, 6.0};

}  // namespace

std::string CVarDef::FormatCellText(const std::string& text, int format, int textHeight) {
    static constexpr std::pair<int, std::string_view> kWords[] = {
        {1, "\\b "}, {2, "\\i "}, {4, "\\ul "}, {8, "\\qc "}, {16, "\\qr "}, {32, "\\qj "},
    };
    std::string result = text;
    for (const auto& [flag, word] : kWords)
        if (format & flag) result = std::string(word) + result;
    if (textHeight != 0) {
        const long halfPoints = 2L * std::clamp(textHeight, -1000, 1000);
        result = Format("\\fs%ld %s", halfPoints, result.c_str());
    }
    return result;
}

void CVarDef::WriteRtf(const std::string& path, BOOL bForWevo) {
    if (!bForWevo && !bPrint) return;
    // Formulas print with the values of the rows above them, also right after reading.
    Evaluate();
    static constexpr char kNoLogo[] = "nologo\0";
    RtfOpen(path.c_str(), 0, 1, 0, std::string_view(kNoLogo, sizeof kNoLogo));

    OpenTable open = OpenTable::kNone;
    auto endTable = [&] {
        if (open != OpenTable::kNone) RtfTableEnd();
        open = OpenTable::kNone;
    };
    auto beginTable = [&](OpenTable kind) {
        if (open == kind) return;
        endTable();
        RtfTableBegin(2, kind == OpenTable::kImports ? kImportWidths : kValueWidths);
        RtfRowFormat(0);
        open = kind;
    };
    // Layout A keeps a table open over rows of its kind; layout B closes each at once.
    auto row = [&](OpenTable kind, const std::string& first, const std::string& second) {
        beginTable(kind);
        RtfText(first.c_str());
        RtfText(second.c_str());
        if (bForWevo) endTable();
    };

    const char* const plainFormat = bForWevo ? "\\ql\\cf2 %s = %s\\cf1  %s" : "\\ql %s = %s %s";
    const char* const formulaFormat = bForWevo ? "\\ql\\cf2 %s = %s = %s\\cf1  %s" : "\\ql %s = %s = %s %s";
    const char* const calcValueFormat = bForWevo ? "%s\\cf1  %s" : "%s %s";
    const char* const calcFormat = bForWevo ? "\\ql\\cf2 %s = %s" : "\\ql %s = %s";
    const char* const importFormat = bForWevo ? "\\ql\\cf2 %s == %s\\cf1  %s" : "\\ql %s = %s %s";

    for (const auto& entry : entries) {
        if (!entry) continue;
        const std::string first = [&] {
            if (entry->type != kImpVal) return std::string();
            std::string shown;
            for (char c : static_cast<const CVarDefImpVal&>(*entry).impVal.varPath)
                shown += c == '\\' ? " - " : std::string(1, c);
            return FormatCellText("\\ql " + shown, entry->format, entry->textHeight);
        }();
        switch (entry->type) {
            case kVariable: {
                const auto& v = static_cast<const CVarDefVariable&>(*entry);
                const std::string value = ValueText(v.val, v.digits);
                const std::string second =
                    v.val.m_bNumber ? Format(plainFormat, v.varName.c_str(), value.c_str(), v.unit.c_str())
                                    : Format(formulaFormat, v.varName.c_str(), v.val.GetText().c_str(),
                                             value.c_str(), v.unit.c_str());
                row(OpenTable::kValues, FormatCellText("\\ql " + v.desc, v.format, v.textHeight), second);
                break;
            }
            case kFormula: {
                const auto& f = static_cast<const CVarDefFormula&>(*entry);
                const std::string value =
                    Format(calcValueFormat, ValueText(f.val, f.digits).c_str(), f.unit.c_str());
                row(OpenTable::kValues, FormatCellText("\\ql " + f.desc, f.format, f.textHeight),
                    Format(calcFormat, f.val.GetText().c_str(), value.c_str()));
                break;
            }
            case kTableSum: {
                const auto& s = static_cast<const CVarDefTableSum&>(*entry);
                const std::string value = Format("%.*lf", Decimals(s.digits), s.val);
                row(OpenTable::kValues, FormatCellText("\\ql " + s.desc, s.format, s.textHeight),
                    Format(plainFormat, s.varName.c_str(), value.c_str(), s.unit.c_str()));
                break;
            }
            case kImpVal: {
                const CImportData::ImpVal& iv = static_cast<const CVarDefImpVal&>(*entry).impVal;
                const std::string value = Format("%.*lf", Decimals(entry->digits), iv.value);
                row(OpenTable::kImports, first,
                    Format(importFormat, iv.varName.c_str(), value.c_str(), iv.unit.c_str()));
                break;
            }
            case kHeader:
                endTable();
                RtfParagraph(-2, FormatCellText(static_cast<const CVarDefHeader&>(*entry).title,
                                                entry->format, entry->textHeight)
                                     .c_str());
                break;
            case kText:
                endTable();
                RtfParagraph(0, FormatCellText(static_cast<const CVarDefText&>(*entry).text, entry->format,
                                               entry->textHeight)
                                    .c_str());
                break;
            case kPicture:
            case kSkizze: {
                const auto& file = static_cast<const CVarDefFileEntry&>(*entry);
                if (bForWevo || !file.HasData()) break;
                endTable();
                PrintPicture(file, entry->type == kSkizze
                                       ? std::string("emf")
                                       : SafeExtension(static_cast<const CVarDefPicture&>(*entry).fileName));
                break;
            }
            default:
                break;
        }
    }
    endTable();
    if (!bForWevo && bPageBreak) RtfAppendRaw("{\\page}");
    RtfClose(0);
}
