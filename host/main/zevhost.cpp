// zevhost: stands in for the suite's host program. It creates positions from their
// module's template, calculates them through the module library's calculation routine
// (which writes the calculation document beside the position), writes the document of a
// calculated position, converts a position of another program into a connection position,
// shows a position's tree, prints a space-frame model file, lists the calculation of several
// positions as a table, and lets a person use a position's input dialog and preview by
// lines of actions.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/document_printer.h"
#include "host/edit_session.h"
#include "host/import_session.h"
#include "host/module_driver.h"
#include "host/pdf_conversion.h"
#include "host/pemo_import.h"
#include "host/pemo_printer.h"
#include "host/result_fingerprint.h"
#include "host/scene_export.h"
#include "host/writes_beside.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"

// Fontconfig, under the pictures' texts (edit's show, preview, documents), keeps its
// configuration and font caches to the end of the program and never frees them: in a
// sanitized build LeakSanitizer is told so, and reports only leaks of the program's own.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

struct SCommand {
    const char* name;
    const char* usage;
    const char* text;
};

const SCommand kCommands[] = {
    {"new", "zevhost new TYPE FILE.zvx",
     "create a position of the type (one of the module types below, in any letter case) from\n"
     "      its module's template; an existing file is not written over"},
    {"calc", "zevhost calc FILE.zvx [--no-doc] [--keys]",
     "calculate the position, save the results into it, print its checks by the names its\n"
     "      calculation document gives them (with --keys by their result keys, for scripts)\n"
     "      and its messages, and write its calculation document FILE.rtf beside it (not with\n"
     "      --no-doc); a storey (T2) whose input has SaveAs=\"1\" also writes its walls as\n"
     "      positions FILE_Wand<i>.zvx beside it; exit status 0 calculated, 1 refused by the\n"
     "      module's checks, 2 usage or file error\n"
     "      (also a read-only position or document, and a position changed by another program\n"
     "      meanwhile: not saved; a position another run of it has: refused at once)"},
    {"doc", "zevhost doc FILE.zvx [--pdf]",
     "write the calculation document FILE.rtf of a calculated position from its results,\n"
     "      with --pdf also FILE.pdf (through velpin and LibreOffice); exit status 0 written,\n"
     "      1 the position holds no results or results of an input since changed, 2 usage, file or\n"
     "      converter error (also a position another run of it has)"},
    {"convert", "zevhost convert FILE.zvx",
     "write the connection position of a position of the roof, column or frame program\n"
     "      (VOZU, KOLB, DOZO) beside it, as the connection library does when it calculates the\n"
     "      position (FILE_ZARN_H8.zvx, FILE_ZARN_H9.zvx or FILE_Detail_N.zvx); the position itself\n"
     "      is not changed; exit status 0 written, 1 not converted (another program's position,\n"
     "      one without \"Pos\" 1, or one the library does not convert), 2 usage or file error"},
    {"show", "zevhost show FILE.zvx",
     "print a summary of the position (type, name, calculated or not, governing utilisation),\n"
     "      then its tree and the fingerprint of its input"},
    {"preview", "zevhost preview FILE.zvx",
     "draw the position as its module's preview shows it (the composite cross-sections Q1, Q2)\n"
     "      and write the pictures FILE-2D.png and FILE-3D.png beside it; exit status 0 written,\n"
     "      1 a part could not be drawn or a picture not written, 2 usage or file error (also a\n"
     "      read-only picture: nothing written), or a type without a preview"},
    {"edit", "zevhost edit FILE.zvx [SCRIPT] [--pictures DIR]",
     "open the position's input dialog and preview through its module library, as the host\n"
     "      does, and act on them as a person would: one action per line of SCRIPT, or typed at\n"
     "      the prompt without SCRIPT; prints each action, every message box with its text and\n"
     "      answer, every modal dialog, and after save the input values that changed; exit status\n"
     "      0 ran to the end, 1 an action found no control or a message box came that no answer\n"
     "      covered, 2 usage or file error (also a save refused: read-only, changed meanwhile;\n"
     "      and a position another run has: the session holds it from its opening to its end).\n"
     "      The actions (quote texts with blanks in double quotes; # starts a comment):\n"
     "        tab TITLE|#N                    select a tab by title or index\n"
     "        click TEXT|#ID                  press a button, check box or radio button\n"
     "        check TEXT|#ID on|off           tick or clear a check box\n"
     "        choose TEXT|#ID ENTRY           choose an entry of a combo or list box\n"
     "        type TEXT|#ID VALUE             type into an edit field (focus leaves it)\n"
     "        cell #ID ROW COL = VALUE        type into a grid cell and press Enter (ROW, COL\n"
     "                                        by title or number; the title row and column are 0)\n"
     "        cellchoose #ID ROW COL ENTRY    choose in a cell's list\n"
     "        cellcheck #ID ROW COL on|off    tick or clear a check cell\n"
     "        cellbutton #ID ROW COL          press a cell's button\n"
     "        cellmenu #ID ROW COL ITEM       choose from a cell's context menu\n"
     "        tree #ID PATH                   select a tree item (parts joined by \\)\n"
     "        pick 2d|3d ID                   click the drawn element with pick id ID\n"
     "        click2d X Y                     click the 2D preview at drawing coordinates (cm)\n"
     "        view 2d|3d|output               switch the preview's view\n"
     "        answer PREFIX BUTTON            answer the next message box starting with PREFIX\n"
     "                                        (OK, Ja, Nein, Abbrechen, ...), before the line\n"
     "        modal #ID ... ok|cancel         lines acting in the next modal dialog #ID, before\n"
     "                                        the line that opens it\n"
     "        show                            pictures of the dialog and preview into DIR\n"
     "        dump [all]                      the visible page as text (all: hidden pages too)\n"
     "        save                            the dialog's input into the position, saved safely\n"
     "        calc                            calculate as calc does and print the verdict\n"
     "        quit"},
    {"import",
     "zevhost import FILE.pem [SCRIPT] [--pictures DIR] | FILE.pem --all [--results N] [--load N] [--axis "
     "y|z] [--type NODE=CODE]...",
     "open the connection library's import dialog for a space-frame position (all connection\n"
     "      types) and act in it with the lines of edit, from SCRIPT or typed at an import> prompt:\n"
     "      choose the result kind, load case, axis and module, pick 3d NODE (its position in\n"
     "      the node chapter), click \"Hinzufügen\" or \"Entfernen\", answer, show, dump; ok\n"
     "      and cancel close the dialog; a result kind and load case chosen stay chosen for\n"
     "      every node shown next while its lists offer them (by name; what a node's type does\n"
     "      not offer is named in the dialog's info line with the entry taken), and \"Hinzufügen\"\n"
     "      keeps the node's own choice; exit status as edit, and 1 when OK did not take a node\n"
     "      over; OK writes a new position per chosen node beside the model, named\n"
     "      FILE_ZARN_KN<node>.zvx, from its type's template.\n"
     "      --all takes the nodes over without the dialog: every node that fits a connection\n"
     "      type becomes a new position of its first type; --results the entry of each node's\n"
     "      result list (default 1, the second: all results of the first result group), --load\n"
     "      the entry of its load-case list (default 0), --axis z bending about z; a file that\n"
     "      exists is replaced only when its question is answered yes (the default is no); prints\n"
     "      every file written and every node not taken over with the reason; exit status 0 all\n"
     "      written, 1 a node not taken over, 2 nothing imported; --type NODE=CODE (repeated)\n"
     "      takes only the nodes named, each as the type of that code (1 … 6, 71 … 74, 81, 82,\n"
     "      91, 92, 10)"},
    {"table", "zevhost table FILE.zvx...",
     "print one line per position with its governing utilisation and verdict; no file is\n"
     "      changed: the results a position holds are shown when they belong to its input,\n"
     "      otherwise a copy is calculated in a temporary folder and nothing is saved"},
    {"pemo", "zevhost pemo FILE.pem [--governing MEMBER | --nodes]",
     "print a space-frame model file (either format): its chapters with version and record\n"
     "      count, the control record's fields, and the nodes and members with their\n"
     "      cross-sections and materials; the file is only read; exit status 0 printed, 2 a file\n"
     "      that cannot be read or is refused (its messages say why); --governing MEMBER\n"
     "      prints the twelve governing loads (six internal forces, maximum and minimum) of\n"
     "      each end of that member from its load-case results, the actions combined by the\n"
     "      model's design code, each divided by k_mod of service class 1 for the choice;\n"
     "      --nodes prints per node the connection types whose node checks accept it, or why\n"
     "      the node is not offered"},
    {"--help", "zevhost --help", "list the commands and the module types"},
};

const SCommand* FindCommand(const std::string& name) {
    for (const SCommand& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

void PrintCommand(std::ostream& out, const SCommand& c) {
    out << "  " << c.usage << "\n      " << c.text << '\n';
}

int Usage(std::ostream& out, int status) {
    out << "usage:\n";
    for (const SCommand& c : kCommands) PrintCommand(out, c);
    const auto types = InstalledModuleTypes(KnownInstallDir());
    out << "module types:";
    if (types.empty()) out << " none installed (" << KnownInstallDir() << "/pi)";
    std::string program;
    for (const auto& [p, module] : types) {
        if (p != program) out << "\n  " << p << ':';
        program = p;
        out << ' ' << module;
    }
    out << '\n';
    return status;
}

// What was wrong with the command line, then the usage.
int Misused(const std::string& what) {
    std::cerr << "zevhost: " << what << "\n";
    return Usage(std::cerr, kExitUsage);
}

// Boxes print their text and take the default answer, as no one is there to press a button.
void PrintMessageBoxes() {
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        std::cout << "message: " << request.text << '\n';
        return DefaultMessageBoxAnswer(request.type);
    });
}

// The summary "show" prints before the tree.
void PrintSummary(const std::string& path, ZVHANDLE doc) {
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    std::string program = ZVDOM_GetString(root, "progname"), module = ZVDOM_GetString(root, "modulename");
    if (program.empty() && input != 0) {
        program = ZVDOM_GetString(input, "progname");
        module = ZVDOM_GetString(input, "modulename");
    }
    std::cout << "position: " << path << '\n';
    std::cout << "type: " << (program.empty() ? "(none)" : program + " " + module) << '\n';
    const std::string name = ZVDOM_GetString(input, "posDesc");
    std::cout << "name: " << (name.empty() ? PathNamePart(PositionFileStem(path)) : name) << '\n';
    const SCalcReport report = ReadCalcReport(doc);
    if (!report.calculated) {
        std::cout << "calculated: no\n";
    } else {
        std::cout << "calculated: yes"
                  << (ResultsBelongToInput(doc)
                          ? ""
                          : " (the results may be of another input: calculate it again)")
                  << '\n';
        PrintGoverning(std::cout, report, module);
    }
    std::cout << "tree:\n";
}

int Show(const std::string& path) {
    std::string reason;
    ConvertOlderPosition(KnownInstallDir(), path);
    const ZVHANDLE doc = OpenPositionDocument(path, false, reason);
    if (!doc) {
        std::cerr << "zevhost: " << reason << '\n';
        return kExitUsage;
    }
    PrintSummary(path, doc);
    std::cout << ZVDOM_GetCompleteFileName(doc) << '\n';
    PrintDocumentTree(std::cout, ZVDOM_GetRootElement(doc));
    PrintInputFingerprint(std::cout, doc);
    ZVDOM_CloseDoc(doc);
    return kExitOk;
}

// A new position is its module's default template (named by the module descriptor)
// saved under the new name, which names no file yet.
int New(const std::string& asked, const std::string& path) {
    // Looked up as the save would find it (case-insensitively); a link counts, even one
    // that leads nowhere.
    struct stat st;
    if (::lstat(ResolveExistingPath(path).c_str(), &st) == 0) {
        std::cerr << "zevhost: " << path << " exists; a new position is not written over it\n";
        return kExitUsage;
    }
    const std::string installDir = KnownInstallDir();
    // The type as its module names it, found in any letter case; connection types first,
    // then the member modules.
    const auto same = [&](const std::string& known) {
        return known.size() == asked.size() &&
               std::equal(known.begin(), known.end(), asked.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    std::string program, module;
    for (const auto& [p, m] : InstalledModuleTypes(installDir)) {
        if (program.empty() && same(m)) {
            program = p;
            module = m;
        }
    }
    if (program.empty()) {
        std::cerr << "zevhost: no module type " << asked << " (zevhost --help lists them)\n";
        return kExitUsage;
    }
    const std::string& type = module;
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

int Calc(const std::string& path, bool withDocument, bool keys) {
    const SCalcRun run = CalculatePositionFile(KnownInstallDir(), path, withDocument);
    for (const std::string& note : run.notes) std::cerr << "zevhost: " << path << ": " << note << '\n';
    for (const std::string& line : run.staleImports)
        std::cout << "not read again, stored value used: " << line << '\n';
    for (const std::string& line : run.plausibility) std::cout << "plausibility: " << line << '\n';
    switch (run.outcome) {
        case ECalcOutcome::Calculated:
            std::cout << path << ": " << run.program << ' ' << run.module
                      << " calculated; the results are saved into the position\n";
            PrintCalcReport(std::cout, run.report, run.module, keys);
            if (!withDocument) {
                if (!run.noDocument.empty()) std::cout << "note: " << run.noDocument << '\n';
                return kExitOk;
            }
            if (run.document.empty()) {
                std::cerr << "zevhost: " << path << ": " << run.noDocument << '\n';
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
    std::cout << "converting the document to PDF through LibreOffice ..." << std::endl;
    const SPdfRun pdf = ConvertDocumentToPdf(run.document);
    if (!pdf.converted) {
        if (!pdf.output.empty()) std::cerr << "the converter printed:\n" << pdf.output;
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
            for (const std::string& message : run.messages) std::cout << "message: " << message << '\n';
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
    for (const std::string& picture : run.notWritten)
        std::cerr << "zevhost: picture not written: " << picture << '\n';
    if (run.pictures.empty() && run.notWritten.empty()) {
        std::cerr << "zevhost: " << path << ": " << run.reason << '\n';
        return kExitUsage;
    }
    if (!run.drawn) std::cerr << "zevhost: " << path << ": " << run.reason << '\n';
    return run.drawn && run.notWritten.empty() ? kExitOk : kExitRefused;
}

// Lines from a script file, or from the terminal with a prompt.
EditLineSource LinesOf(std::istream& in, bool prompt) {
    return [&in, prompt](std::string& line, int depth) {
        if (prompt)
            std::cout << (depth > 0 ? std::string(static_cast<std::size_t>(depth) * 2, ' ') + "...> "
                                    : "edit> ")
                      << std::flush;
        return static_cast<bool>(std::getline(in, line));
    };
}

// A script larger than this is no script a person wrote.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

// Opens the script file (none: the terminal) and makes the picture folder; an exit status
// when either cannot be had, else nothing.
std::optional<int> PrepareScript(const std::optional<std::string>& script, std::ifstream& file,
                                 const std::string& pictures) {
    if (script) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(*script, ec);
        if (ec || !std::filesystem::is_regular_file(*script, ec)) {
            std::cerr << "zevhost: cannot read the script " << *script << '\n';
            return kExitUsage;
        }
        if (size > kMaxScriptBytes) {
            std::cerr << "zevhost: the script " << *script << " is larger than 1 MiB\n";
            return kExitUsage;
        }
        file.open(*script);
        if (!file) {
            std::cerr << "zevhost: cannot read the script " << *script << '\n';
            return kExitUsage;
        }
    }
    if (!pictures.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(pictures, ec);
        if (!std::filesystem::is_directory(pictures, ec)) {
            std::cerr << "zevhost: cannot make the picture folder " << pictures << '\n';
            return kExitUsage;
        }
    }
    return std::nullopt;
}

// A message box's button asked of the person at the terminal.
class CTerminalAsker final : public CEditButtonAsker {
public:
    std::optional<int> AskButton(const MessageBoxRequest&) override {
        std::cout << "  button (OK, Abbrechen, Ja, Nein, Wiederholen, Ignorieren, Beenden)? " << std::flush;
        std::string answer;
        if (!std::getline(std::cin, answer)) return std::nullopt;
        return EditButtonByName(answer);
    }
};

int Edit(const std::string& path, const std::optional<std::string>& script, const std::string& pictures) {
    std::ifstream file;
    if (const std::optional<int> refused = PrepareScript(script, file, pictures)) return *refused;
    CEditSession session;
    std::string reason;
    if (!session.Open(KnownInstallDir(), path, reason)) {
        std::cerr << "zevhost: " << path << ": " << reason << '\n';
        return kExitUsage;
    }
    std::cout << path << ": " << session.Program() << ' ' << session.Module() << " opened for editing\n";
    // Without a script a person at the terminal types the lines and answers the boxes.
    const bool interactive = !script && ::isatty(STDIN_FILENO);
    std::istream& in = script ? static_cast<std::istream&>(file) : std::cin;
    SEditPages pages = session.Pages();
    // the file as it stands: opening the pages may change the document already
    pages.stored = ZVDOM_OpenDoc(path);
    CEditRunner runner(pages, std::cout, pictures);
    ZVDOM_CloseDoc(pages.stored);
    CTerminalAsker asker;
    const int status = runner.Run(LinesOf(in, interactive), interactive, &asker);
    if (const std::string dropped = session.DropUnsaved(); !dropped.empty())
        std::cout << "  note: calculated, not saved: " << dropped << '\n';
    return status;
}

int Import(const std::string& path, const std::optional<std::string>& script, const std::string& pictures) {
    std::ifstream file;
    if (const std::optional<int> refused = PrepareScript(script, file, pictures)) return *refused;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::cerr << "zevhost: " << path
                  << (std::filesystem::exists(path, ec) ? " is not a file\n" : " does not exist\n");
        return kExitUsage;
    }
    const bool interactive = !script && ::isatty(STDIN_FILENO);
    std::istream& in = script ? static_cast<std::istream&>(file) : std::cin;
    CTerminalAsker asker;
    return RunImport(KnownInstallDir(), path, LinesOf(in, interactive), interactive, &asker, pictures,
                     std::cout);
}

int Table(const std::vector<std::string>& paths) {
    std::cout << Format("%-28s %-10s %-12s %-10s %-10s %s\n", "position", "type", "utilisation", "verdict",
                        "results", "document");
    int status = kExitOk;
    bool unsaved = false;
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        const SCalcRun run = ListPositionFile(KnownInstallDir(), path);
        const std::string type = run.program.empty() ? "-" : run.program + " " + run.module;
        if (run.outcome == ECalcOutcome::Calculated) {
            // the document beside the position, when there is one
            struct stat st;
            const std::string document = DocumentPathOf(path);
            const bool hasDocument =
                ::stat(ResolveExistingPath(document).c_str(), &st) == 0 && S_ISREG(st.st_mode);
            std::cout << Format("%-28s %-10s %-12s %-10s %-10s %s\n", name.c_str(), type.c_str(),
                                FormatUtilisation(run.report.governing).c_str(), VerdictOf(run.report),
                                run.stored ? "saved" : "not saved", hasDocument ? document.c_str() : "-");
            unsaved = unsaved || !run.stored;
        } else {
            std::cout << Format("%-28s %-10s %-12s not calculated: %s\n", name.c_str(), type.c_str(), "-",
                                run.reason.c_str());
            if (run.outcome != ECalcOutcome::NotCalculated) status = std::max(status, kExitRefused);
        }
    }
    if (unsaved)
        std::cout
            << "not saved: the position holds no results of its input as it stands; they were calculated "
               "now from a copy (zevhost calc saves them)\n";
    return status;
}

// "import MODEL --all [options]": nothing when the arguments do not fit.
std::optional<int> ImportAllCommand(std::vector<std::string>& rest) {
    SImportAllOptions options;
    bool good = true;
    // the value after an option, taken out of the arguments with it
    const auto value = [&](const char* name) -> std::optional<std::string> {
        const auto it = std::find(rest.begin(), rest.end(), name);
        if (it == rest.end()) return std::nullopt;
        if (it + 1 == rest.end()) {
            good = false;
            rest.erase(it);
            return std::nullopt;
        }
        std::string text = *(it + 1);
        rest.erase(it, it + 2);
        return text;
    };
    const auto index = [&](const char* name, int& out) {
        const std::optional<std::string> text = value(name);
        if (!text) return;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
        good = good && ec == std::errc() && end == text->data() + text->size() && out >= 0;
    };
    index("--results", options.resultIndex);
    index("--load", options.loadIndex);
    if (const std::optional<std::string> axis = value("--axis")) {
        good = good && (*axis == "y" || *axis == "z");
        options.axisZ = *axis == "z";
    }
    while (const std::optional<std::string> type = value("--type"))
        options.types += (options.types.empty() ? "" : ",") + *type;
    if (good && rest.size() == 1 && rest[0].rfind("--", 0) != 0)
        return ImportPemoAll(rest[0], options, std::cout, std::cerr);
    return std::nullopt;
}

// The folder after "--pictures", taken out of the arguments; "" without the option, nothing when
// the folder is missing.
std::optional<std::string> TakePictures(std::vector<std::string>& rest) {
    const auto it = std::find(rest.begin(), rest.end(), "--pictures");
    if (it == rest.end()) return std::string();
    if (it + 1 == rest.end()) return std::nullopt;
    std::string pictures = *(it + 1);
    rest.erase(it, it + 2);
    return pictures;
}

// "edit FILE [SCRIPT]" and "import MODEL [SCRIPT]": nothing when the arguments do not fit.
std::optional<int> EditCommand(const std::string& command, const std::vector<std::string>& rest,
                               const std::string& pictures) {
    const bool plain =
        std::none_of(rest.begin(), rest.end(), [](const std::string& a) { return a.rfind("--", 0) == 0; });
    if (!plain || rest.empty() || rest.size() > 2) return std::nullopt;
    const auto script = rest.size() == 2 ? std::optional<std::string>(rest[1]) : std::nullopt;
    return command == "edit" ? Edit(rest[0], script, pictures) : Import(rest[0], script, pictures);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Misused("no command given");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") return Usage(std::cout, kExitOk);
    const SCommand* known = FindCommand(command);
    // "zevhost COMMAND --help" prints that command's help
    if (known && args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
        std::cout << "usage:\n";
        PrintCommand(std::cout, *known);
        return kExitOk;
    }
    PrintMessageBoxes();
    std::vector<std::string> rest(args.begin() + 1, args.end());
    const auto option = [&](const char* name) {
        const auto it = std::find(rest.begin(), rest.end(), name);
        if (it == rest.end()) return false;
        rest.erase(it);
        return true;
    };
    if (command == "calc") {
        const bool noDoc = option("--no-doc"), keys = option("--keys");
        if (rest.size() == 1 && rest[0].rfind("--", 0) != 0) return Calc(rest[0], !noDoc, keys);
    } else if (command == "doc") {
        const bool pdf = option("--pdf");
        if (rest.size() == 1 && rest[0].rfind("--", 0) != 0) return Document(rest[0], pdf);
    } else if (command == "new" && rest.size() == 2) {
        return New(rest[0], rest[1]);
    } else if (command == "show" && rest.size() == 1) {
        return Show(rest[0]);
    } else if (command == "convert" && rest.size() == 1) {
        return Convert(rest[0]);
    } else if (command == "preview" && rest.size() == 1) {
        return Preview(rest[0]);
    } else if (command == "import" && option("--all")) {
        if (const std::optional<int> status = ImportAllCommand(rest)) return *status;
    } else if (command == "edit" || command == "import") {
        const std::optional<std::string> pictures = TakePictures(rest);
        if (!pictures) return Misused("--pictures needs a folder");
        if (const std::optional<int> status = EditCommand(command, rest, *pictures)) return *status;
    } else if (command == "pemo" && rest.size() == 1) {
        return PrintPemoModel(rest[0], std::cout, std::cerr);
    } else if (command == "pemo" && rest.size() == 3 && rest[1] == "--governing") {
        return PrintPemoGoverning(rest[0], rest[2], std::cout, std::cerr);
    } else if (command == "pemo" && rest.size() == 2 && rest[1] == "--nodes") {
        return PrintPemoNodes(rest[0], std::cout, std::cerr);
    } else if (command == "table" && !rest.empty()) {
        return Table(rest);
    } else if (!known && args.size() == 1 && command.size() > 4 &&
               command.compare(command.size() - 4, 4, ".zvx") == 0) {
        // The older form "zevhost FILE.zvx" shows the position.
        return Show(command);
    }
    if (!known) {
        if (command == "help") return Misused("there is no command \"help\"; the commands are:");
        if (command == "--version" || command == "-v")
            return Misused("zevhost has no version of its own (" + command + "); the commands are:");
        return Misused("unknown command \"" + command + "\"; the commands are:");
    }
    std::cerr << "zevhost: " << command << " does not take these arguments\nusage:\n";
    PrintCommand(std::cerr, *known);
    return kExitUsage;
}
