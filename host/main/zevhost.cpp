// zevhost: stands in for the suite's host program. It creates positions from their
// module's template, calculates them through the module library's calculation routine
// (which writes the calculation document beside the position), writes the document of a
// calculated position, converts a position of another program into a connection position,
// shows a position's tree, and lists the calculation of several
// positions as a table.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "host/document_printer.h"
#include "host/module_driver.h"
#include "host/pdf_conversion.h"
#include "host/scene_export.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

struct SCommand {
    const char* usage;
    const char* text;
};

const SCommand kCommands[] = {
    {"zevhost new TYPE FILE.zvx",
     "create a position of the type (e.g. H1, Q1) from its module's template; an existing\n"
     "      file is not written over"},
    {"zevhost calc FILE.zvx [--no-doc]",
     "calculate the position, save it, print its utilisations and messages and write its\n"
     "      calculation document FILE.rtf beside it (not with --no-doc); exit status 0\n"
     "      calculated, 1 refused by the module's checks, 2 usage or file error (also a\n"
     "      read-only position, and one changed by another program meanwhile: not saved)"},
    {"zevhost doc FILE.zvx [--pdf]",
     "write the calculation document FILE.rtf of a calculated position from its results,\n"
     "      with --pdf also FILE.pdf (through velpin and LibreOffice); exit status 0 written,\n"
     "      1 the position holds no results or results of an input since changed, 2 usage, file or\n"
     "      converter error"},
    {"zevhost convert FILE.zvx",
     "write the connection position of a position of the roof, column or frame program\n"
     "      (VOZU, KOLB, DOZO) beside it, as the connection library does when it calculates the\n"
     "      position (FILE_ZARN_H8.zvx, FILE_ZARN_H9.zvx or FILE_Detail_N.zvx); the position itself\n"
     "      is not changed; exit status 0 written, 1 not converted (another program's position,\n"
     "      one without \"Pos\" 1, or one the library does not convert), 2 usage or file error"},
    {"zevhost show FILE.zvx", "print the position's tree and the fingerprint of its input"},
    {"zevhost preview FILE.zvx",
     "draw the position as its module's preview shows it and write the pictures FILE-2D.png\n"
     "      and FILE-3D.png beside it; exit status 0 written, 1 written but a part could not be\n"
     "      drawn, 2 usage or file error, or a module without a preview"},
    {"zevhost table FILE.zvx...",
     "calculate each position, write its calculation document and print one line per position"},
    {"zevhost --help", "list the commands"},
};

int Usage(std::ostream& out, int status) {
    out << "usage:\n";
    for (const SCommand& c : kCommands) out << "  " << c.usage << "\n      " << c.text << '\n';
    return status;
}

// Boxes print their text and take the default answer, as no one is there to press a button.
void PrintMessageBoxes() {
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        std::cout << "message: " << request.text << '\n';
        return DefaultMessageBoxAnswer(request.type);
    });
}

int Show(const std::string& path) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    if (!doc) {
        std::cerr << "zevhost: cannot open " << path << " as a position document\n";
        return kExitUsage;
    }
    std::cout << ZVDOM_GetCompleteFileName(doc) << '\n';
    PrintDocumentTree(std::cout, ZVDOM_GetRootElement(doc));
    PrintInputFingerprint(std::cout, doc);
    ZVDOM_CloseDoc(doc);
    return kExitOk;
}

// A new position is its module's default template (named by the module descriptor)
// saved under the new name, which names no file yet.
int New(const std::string& type, const std::string& path) {
    // Looked up as the save would find it (case-insensitively); a link counts, even one
    // that leads nowhere.
    struct stat st;
    if (::lstat(ResolveExistingPath(path).c_str(), &st) == 0) {
        std::cerr << "zevhost: " << path << " exists; a new position is not written over it\n";
        return kExitUsage;
    }
    const std::string installDir = KnownInstallDir();
    // connection types first, then the member modules
    std::string program;
    for (const char* p : {"ZARN", "ZIDO"}) {
        if (program.empty() && FindModuleRoutines(installDir, p, type)) program = p;
    }
    if (program.empty()) {
        std::cerr << "zevhost: no module type " << type << '\n';
        return kExitUsage;
    }
    const std::string templ = installDir + "/Vorlagen/ZV-" + program + "_" + type + " Vorbelegung.zvx";
    const ZVHANDLE doc = ZVDOM_OpenDoc(templ);
    if (!doc) {
        std::cerr << "zevhost: no template position for " << type << " (" << templ << ")\n";
        return kExitUsage;
    }
    const BOOL saved = ZVDOM_SaveDocAs(doc, path);
    ZVDOM_CloseDoc(doc);
    if (!saved) {
        std::cerr << "zevhost: cannot write " << path << '\n';
        return kExitUsage;
    }
    std::cout << "created " << path << " (" << program << ' ' << type << ")\n";
    return kExitOk;
}

int Calc(const std::string& path, bool withDocument) {
    const SCalcRun run = CalculatePositionFile(KnownInstallDir(), path, withDocument);
    switch (run.outcome) {
        case ECalcOutcome::Calculated:
            std::cout << path << ": " << run.program << ' ' << run.module << " calculated\n";
            PrintCalcReport(std::cout, run.report);
            if (!withDocument) return kExitOk;
            if (run.document.empty()) {
                std::cerr << "zevhost: " << path << ": no calculation document was written\n";
                return kExitUsage;
            }
            std::cout << "document: " << run.document << '\n';
            return kExitOk;
        case ECalcOutcome::Refused:
            std::cout << path << ": " << run.program << ' ' << run.module << " not calculated: " << run.reason
                      << '\n';
            return kExitRefused;
        case ECalcOutcome::NotCalculated:
        case ECalcOutcome::FileError:
            break;
    }
    std::cerr << "zevhost: " << path << ": " << run.reason << '\n';
    return kExitUsage;
}

int Document(const std::string& path, bool withPdf) {
    const SDocumentRun run = WritePositionDocument(KnownInstallDir(), path);
    switch (run.outcome) {
        case EDocumentOutcome::Written:
            break;
        case EDocumentOutcome::NotCalculated:
            std::cout << path << ": " << run.program << ' ' << run.module << " no document: " << run.reason
                      << '\n';
            return kExitRefused;
        case EDocumentOutcome::NoRoutine:
        case EDocumentOutcome::NotWritten:
        case EDocumentOutcome::FileError:
            std::cerr << "zevhost: " << path << ": " << run.reason << '\n';
            return kExitUsage;
    }
    // flushed first: the converter's own lines go to the same terminal
    std::cout << "document: " << run.document << std::endl;
    if (!withPdf) return kExitOk;
    const SPdfRun pdf = ConvertDocumentToPdf(run.document);
    if (!pdf.converted) {
        std::cerr << "zevhost: no PDF: " << pdf.reason << '\n';
        return kExitUsage;
    }
    std::cout << "pdf: " << pdf.pdf << '\n';
    return kExitOk;
}

int Convert(const std::string& path) {
    const SConvertRun run = ConvertForeignPosition(path);
    switch (run.outcome) {
        case EConvertOutcome::Converted:
            for (const std::string& document : run.documents) std::cout << "converted: " << document << '\n';
            return kExitOk;
        case EConvertOutcome::NotConverted:
        case EConvertOutcome::NotForeign:
            std::cout << path << ": not converted: " << run.reason << '\n';
            return kExitRefused;
        case EConvertOutcome::FileError:
            break;
    }
    std::cerr << "zevhost: " << path << ": " << run.reason << '\n';
    return kExitUsage;
}

int Preview(const std::string& path) {
    const SPreviewRun run = WritePositionPreview(KnownInstallDir(), path);
    for (const std::string& picture : run.pictures) std::cout << "picture: " << picture << '\n';
    if (run.pictures.empty()) {
        std::cerr << "zevhost: " << path << ": " << run.reason << '\n';
        return kExitUsage;
    }
    return run.drawn ? kExitOk : kExitRefused;
}

int Table(const std::vector<std::string>& paths) {
    std::cout << Format("%-28s %-10s %-12s %-10s %s\n", "position", "type", "utilisation", "verdict",
                        "document");
    int status = kExitOk;
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        const SCalcRun run = CalculatePositionFile(KnownInstallDir(), path, true);
        const std::string type = run.program + " " + run.module;
        if (run.outcome == ECalcOutcome::Calculated) {
            std::cout << Format("%-28s %-10s %-12.3f %-10s %s\n", name.c_str(), type.c_str(),
                                run.report.governing, IsVerified(run.report) ? "verified" : "exceeded",
                                run.document.empty() ? "(none written)" : run.document.c_str());
            if (run.document.empty()) status = std::max(status, kExitUsage);
        } else {
            std::cout << Format("%-28s %-10s %-12s not calculated: %s\n", name.c_str(), type.c_str(), "-",
                                run.reason.c_str());
            if (run.outcome != ECalcOutcome::NotCalculated) status = std::max(status, kExitRefused);
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage(std::cerr, kExitUsage);
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") return Usage(std::cout, kExitOk);
    PrintMessageBoxes();
    if (command == "new" && args.size() == 3) return New(args[1], args[2]);
    if (command == "calc" && args.size() == 2) return Calc(args[1], true);
    if (command == "calc" && args.size() == 3 && args[2] == "--no-doc") return Calc(args[1], false);
    if (command == "doc" && args.size() == 2) return Document(args[1], false);
    if (command == "doc" && args.size() == 3 && args[2] == "--pdf") return Document(args[1], true);
    if (command == "show" && args.size() == 2) return Show(args[1]);
    if (command == "convert" && args.size() == 2) return Convert(args[1]);
    if (command == "preview" && args.size() == 2) return Preview(args[1]);
    if (command == "table" && args.size() >= 2) return Table({args.begin() + 1, args.end()});
    // The older form "zevhost FILE.zvx" shows the position.
    if (args.size() == 1 && command.size() > 4 && command.compare(command.size() - 4, 4, ".zvx") == 0)
        return Show(command);
    return Usage(std::cerr, kExitUsage);
}
