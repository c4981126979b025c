#include "host/module_driver.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "host/careful_save.h"
#include "host/check_labels.h"
#include "host/module_routines.h"
#include "host/result_fingerprint.h"
#include "host/writes_beside.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"
#include "platform/win/loader.h"
#include "platform/win/nocase.h"
#include "platform/win/position_lock.h"

namespace {

constexpr const char* kConnectionLibrary = "Kesbran.dll";

// Opens the position and binds its module's calculation driver, filling the run's program,
// module and, where either fails, reason (for a calculation, not a `document`, also a position
// newer than its module). 0 when the file does not open.
template <class Run>
ZVHANDLE OpenPosition(const std::string& installDir, const std::string& path, bool document, Run& run,
                      SModuleDriver& driver) {
    const ZVHANDLE doc = OpenPositionDocument(path, true, run.reason);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    run.program = ZVDOM_GetString(root, "progname");
    run.module = ZVDOM_GetString(root, "modulename");
    const auto routines = FindModuleRoutines(installDir, run.program, run.module);
    driver = BindDriver(routines, run.program, run.module, run.reason);
    // a document is written from the results the position holds; a calculation saves it
    if (const std::string newer = NewerThanItsModule(routines, doc); driver && !document && !newer.empty()) {
        driver = SModuleDriver{};
        run.reason = newer;
    }
    if (!driver && (run.program == "VOZU" || run.program == "KOLB" || run.program == "DOZO"))
        run.reason = "a position of the roof, column or frame program (" + run.program +
                     "), calculated by that program; zevhost convert writes its connection position";
    return doc;
}

}  // namespace

std::optional<SModuleRoutines> FindModuleRoutines(const std::string& installDir, const std::string& program,
                                                  const std::string& module) {
    // Program and type come from a position file: only plain names form a descriptor path.
    const auto plain = [](const std::string& s) {
        return !s.empty() && s.size() <= 16 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
    };
    if (!plain(program) || !plain(module)) return std::nullopt;
    const ZVHANDLE descriptor = ZVDOM_OpenDoc(installDir + "/pi/" + program + "_" + module + ".pi");
    if (!descriptor) return std::nullopt;
    const ZVHANDLE iface = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(descriptor), "interface");
    SModuleRoutines routines{ZVDOM_GetString(iface, "calcDLLName"),
                             ZVDOM_GetString(iface, "calcProcName"),
                             ZVDOM_GetString(iface, "rtfDLLName"),
                             ZVDOM_GetString(iface, "rtfProcName"),
                             ZVDOM_GetString(iface, "DLLName"),
                             ZVDOM_GetString(iface, "ProcName"),
                             ZVDOM_GetDouble(ZVDOM_GetRootElement(descriptor), "progVersion")};
    ZVDOM_CloseDoc(descriptor);
    if (routines.calcDLLName.empty() || routines.calcProcName.empty()) return std::nullopt;
    return routines;
}

std::string NewerThanItsModule(const std::optional<SModuleRoutines>& routines, ZVHANDLE doc) {
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const std::string written = ZVDOM_GetString(root, "version");
    const double version = ZVDOM_GetDouble(root, "version");
    if (!routines || routines->version <= 0 || !(version > routines->version + 1e-9)) return {};
    return Format(
        "written by version %s of %s %s, newer than this one (%.2f): this version neither "
        "calculates nor saves it (saving would store it as %.2f and lose what the newer "
        "version keeps)",
        written.c_str(), ZVDOM_GetString(root, "progname").c_str(),
        ZVDOM_GetString(root, "modulename").c_str(), routines->version, routines->version);
}

void ConvertOlderPosition(const std::string& installDir, const std::string& path) {
    std::string reason;
    const ZVHANDLE doc = OpenPositionDocument(path, true, reason);
    if (!doc) return;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const bool bound =
        FindModuleRoutines(installDir, ZVDOM_GetString(root, "progname"), ZVDOM_GetString(root, "modulename"))
            .has_value();
    ZVDOM_CloseDoc(doc);
    if (bound) return;
    using LookupRoutine = int (*)(const char* path);
    const HMODULE library = LoadModule(kConnectionLibrary);
    const auto lookup =
        library ? reinterpret_cast<LookupRoutine>(GetProcAddress(library, "FindProgOfFile")) : nullptr;
    if (lookup) lookup(ResolveExistingPath(path).c_str());
}

std::vector<std::pair<std::string, std::string>> InstalledModuleTypes(const std::string& installDir) {
    std::vector<std::pair<std::string, std::string>> types;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(installDir + "/pi", ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t sep = name.find('_');
        if (it->path().extension() != ".pi" || sep == std::string::npos) continue;
        const std::string program = name.substr(0, sep);
        const std::string module = name.substr(sep + 1, name.size() - sep - 4);
        if (FindModuleRoutines(installDir, program, module)) types.emplace_back(program, module);
    }
    // H2 before H10: the letters, then the number's length, then the text
    std::sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.first, a.second.size(), a.second) <
               std::make_tuple(b.first, b.second.size(), b.second);
    });
    return types;
}

ZVHANDLE OpenPositionDocument(const std::string& path, bool position, std::string& reason) {
    const std::string file = ResolveExistingPath(path);
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) {
        reason = errno == ENOENT || errno == ENOTDIR ? path + " does not exist"
                                                     : path + " cannot be read: " + std::strerror(errno);
        return 0;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = path + " is a folder, not a position file";
        return 0;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = path + " is not a regular file";
        return 0;
    }
    if (::access(file.c_str(), R_OK) != 0) {
        reason = path + " cannot be read: " + std::strerror(errno);
        return 0;
    }
    if (st.st_size > kZvdomMaxFileSize) {
        reason = path + " is larger than " + std::to_string(kZvdomMaxFileSize >> 20) +
                 " MB; no position document is, it is not read";
        return 0;
    }
    errno = 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    if (!doc && errno == ELOOP) {
        reason = path + " nests its elements deeper than " + std::to_string(kZvdomMaxDepth) +
                 " levels; no position document does, it is not read";
        return 0;
    }
    if (!doc) {
        reason = st.st_size == 0 ? path + " is empty, not a position document"
                                 : path + " is not an XML file (position documents are XML)";
        return 0;
    }
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    if (position &&
        (ZVDOM_GetString(root, "progname").empty() || ZVDOM_GetString(root, "modulename").empty())) {
        reason = path +
                 " is an XML file but no position document (its root element names no program and "
                 "module type)";
        ZVDOM_CloseDoc(doc);
        return 0;
    }
    return doc;
}

std::string CheckMessagesText(const std::vector<std::string>& lines) {
    std::string messages;
    for (const std::string& line : lines) {
        const std::size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos) messages += (messages.empty() ? "" : "; ") + line.substr(text);
    }
    return messages;
}

namespace {

// Why a calculation that answered gives no result: none written, or a governing utilisation
// that is no number (a check that could not be made verifies nothing).
std::string NoResultReason(const SCalcReport& report, const std::string& program, const std::string& module) {
    if (!report.calculated) return "the module calculated no results for " + program + " " + module;
    return "the governing utilisation of " + program + " " + module + " is " +
           FormatUtilisation(report.governing) + ", no number: nothing is verified and nothing was saved";
}

// Why the driver gave no results: the input check stopped it (its messages kept where the
// host answered its dialog), or the module refused the position.
std::string RefusalReason(const std::vector<std::string>& plausibility) {
    if (plausibility.empty() || plausibility.back() != "-> Abbrechen")
        return "the module refused the position";
    const std::string messages = CheckMessagesText({plausibility.begin(), plausibility.end() - 1});
    return "the input check found errors" + (messages.empty() ? std::string() : ": " + messages);
}

// No earlier document stays beside new results without a word: what became of it when the
// calculation wrote none (`failure` why, where one was asked for).
std::string NoDocumentBeside(bool asked, const std::string& document, const SFileStamp& stood,
                             const std::string& failure) {
    if (asked) {
        const std::string removed = RemoveEarlierDocument(document, stood);
        return "no calculation document was written" + (failure.empty() ? "" : ": " + failure) +
               (removed.empty() ? "" : "; " + removed);
    }
    // a read-only one is the user's to keep, and said so
    if (stood.exists && IsReadOnlyFile(document))
        return "the earlier document " + document +
               " is read-only and kept; it shows results the position no longer holds";
    return RemoveEarlierDocument(document, stood);
}

}  // namespace

SCalcRun CalculatePositionFile(const std::string& installDir, const std::string& path, bool withDocument) {
    SCalcRun run;
    // One run per position, from before the file is read to the end of its save.
    const std::unique_ptr<CPositionLock> lock = CPositionLock::Take(path, run.reason);
    if (!lock) return run;
    ConvertOlderPosition(installDir, path);
    // Taken before the file is read: a file replaced from here on is not saved over.
    const SFileStamp read = StampOf(path);
    SModuleDriver driver;
    const ZVHANDLE doc = OpenPosition(installDir, path, false, run, driver);
    if (!doc) return run;
    if (!driver) {
        run.outcome = ECalcOutcome::NotCalculated;
        ZVDOM_CloseDoc(doc);
        return run;
    }
    // Results that cannot be saved are not calculated, nor is their document written; a
    // document that cannot be written is treated as the position.
    std::string blocked = IsReadOnlyFile(path) ? "the position is read-only" : std::string();
    if (blocked.empty() && withDocument)
        blocked = FileInTheWay(DocumentPathOf(ZVDOM_GetCompleteFileName(doc)), "calculation document");
    if (!blocked.empty()) {
        run.reason = blocked + "; nothing was calculated or saved";
        ZVDOM_CloseDoc(doc);
        return run;
    }
    // a storey's wall positions are replaced as its document is
    CWritesBeside writes(*lock, withDocument, WritesWallPositions(run.module));
    run.notes = writes.LeftAsItWas();
    const std::string document = DocumentPathOf(ZVDOM_GetCompleteFileName(doc));
    const SFileStamp documentStood = StampOf(document);
    std::string documentFailure;
    SDriverRun driven;
    if (withDocument) run.document = RunWritingDocument(driver, doc, true, driven, &documentFailure);
    if (!withDocument) driven = RunDriver(driver, doc, false, true);
    if (!run.document.empty()) writes.Wrote(run.document, "document");
    const int answer = driven.answer;
    run.plausibility = std::move(driven.plausibility);
    run.staleImports = std::move(driven.staleImports);
    SCalcReport report;
    if (answer == 1) report = ReadCalcReport(doc);
    if (answer == 1 && (!report.calculated || !std::isfinite(report.governing))) {
        // the routine had nothing to calculate (a module not built), or its results verify
        // nothing (a utilisation that is no number): nothing is saved
        run.outcome = ECalcOutcome::NotCalculated;
        run.reason = NoResultReason(report, run.program, run.module);
        // nor does anything it wrote beside the position stay
        writes.WroteWallPositions(report.wallPositions);
        if (writes.AnyWritten()) run.reason += "; " + writes.Restore();
        run.document.clear();
    } else if (answer == 1) {
        run.report = std::move(report);
        writes.WroteWallPositions(run.report.wallPositions);
        StoreResultsInputFingerprint(doc);
        // a lock another program took away keeps no other run out: nothing is saved
        const std::string lost = lock->Lost();
        run.reason = !lost.empty()
                         ? lost + "; nothing was saved"
                         : SavePositionCarefully(doc, path, read, "calculated", writes.SaveRecorder());
        if (run.reason.empty()) {
            run.outcome = ECalcOutcome::Calculated;
            if (!withDocument || run.document.empty())
                run.noDocument = NoDocumentBeside(withDocument, document, documentStood, documentFailure);
            for (std::string& removed : writes.RemoveReplacedWallDocuments())
                run.notes.push_back(std::move(removed));
            writes.Commit();
        } else {
            if (writes.AnyWritten()) run.reason += "; " + writes.Restore();
            run.document.clear();
            run.report.wallPositions.clear();
        }
    } else {
        run.outcome = ECalcOutcome::Refused;
        run.reason = RefusalReason(run.plausibility) + "; the file is unchanged";
        if (writes.AnyWritten()) run.reason += "; " + writes.Restore();
        run.document.clear();
    }
    ZVDOM_CloseDoc(doc);
    return run;
}

SCalcRun CalculateOpenPosition(const std::string& installDir, ZVHANDLE doc) {
    SCalcRun run;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    run.program = ZVDOM_GetString(root, "progname");
    run.module = ZVDOM_GetString(root, "modulename");
    const SModuleDriver driver = BindDriver(FindModuleRoutines(installDir, run.program, run.module),
                                            run.program, run.module, run.reason);
    if (!driver) {
        run.outcome = ECalcOutcome::NotCalculated;
        return run;
    }
    SDriverRun driven = RunDriver(driver, doc, false, true);
    run.plausibility = std::move(driven.plausibility);
    run.staleImports = std::move(driven.staleImports);
    if (driven.answer != 1) {
        run.outcome = ECalcOutcome::Refused;
        run.reason = RefusalReason(run.plausibility);
        return run;
    }
    run.report = ReadCalcReport(doc);
    if (!run.report.calculated || !std::isfinite(run.report.governing)) {
        run.outcome = ECalcOutcome::NotCalculated;
        run.reason = NoResultReason(run.report, run.program, run.module);
        return run;
    }
    StoreResultsInputFingerprint(doc);
    run.outcome = ECalcOutcome::Calculated;
    return run;
}

SCalcRun ListPositionFile(const std::string& installDir, const std::string& path) {
    SCalcRun run;
    SModuleDriver driver;
    const ZVHANDLE doc = OpenPosition(installDir, path, false, run, driver);
    if (!doc) return run;
    const auto finish = [&](ECalcOutcome outcome) {
        ZVDOM_CloseDoc(doc);
        run.outcome = outcome;
        return run;
    };
    if (!driver) return finish(ECalcOutcome::NotCalculated);
    if (SCalcReport stored = ReadCalcReport(doc); stored.calculated && ResultsBelongToInput(doc)) {
        run.report = std::move(stored);
        run.stored = true;
        return finish(ECalcOutcome::Calculated);
    }
    // A copy is calculated in a folder of this run's own: whatever the module writes beside
    // its position (a storey's wall positions, linked positions) goes there and goes with it.
    // not the private folders' "zev-XXXXXX": another run's sweep removes an unlocked one of
    // those at once
    const CTempFolder folder("zev-list-");
    if (folder.Path().empty() ||
        !ZVDOM_SaveDocAs(doc, folder.Path() + "/" + PathNamePart(NativePath(path)))) {
        run.reason = "no temporary copy of the position could be made to calculate it";
        return finish(ECalcOutcome::FileError);
    }
    if (RunDriver(driver, doc, false, true).answer != 1) {
        run.reason = "the module refused the position (zevhost calc " + path + " names the reasons)";
        return finish(ECalcOutcome::Refused);
    }
    run.report = ReadCalcReport(doc);
    if (!run.report.calculated) {
        run.reason = "the module calculated no results for " + run.program + " " + run.module;
        return finish(ECalcOutcome::NotCalculated);
    }
    return finish(ECalcOutcome::Calculated);
}

SDocumentRun WritePositionDocument(const std::string& installDir, const std::string& path,
                                   const CPositionLock* held) {
    SDocumentRun run;
    std::unique_ptr<CPositionLock> lock;
    if (!held && !(lock = CPositionLock::Take(path, run.reason))) return run;
    // What a killed run left goes first: its repair would take the document written here for
    // one of the files that run wrote.
    RepairFilesLeftAside(held ? *held : *lock);
    ConvertOlderPosition(installDir, path);
    SModuleDriver driver;
    const ZVHANDLE doc = OpenPosition(installDir, path, true, run, driver);
    if (!doc) return run;
    WriteDocumentOfOpenPosition(driver, doc, run);
    if (run.outcome == EDocumentOutcome::NotCalculated)
        run.reason += "; calculate it first (zevhost calc " + path + ")";
    // The position itself is not saved: documenting leaves it as it was.
    ZVDOM_CloseDoc(doc);
    return run;
}

namespace {

// The connection library's calculation entry for the elements of a position.
using PositionEntry = BYTE (*)(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result);

// The files beside the position whose names begin with its stem and "_" in any letter case, by
// their names, each with its stamp: the documents of the connection positions the converter may
// replace, as they stood before it.
std::map<std::string, SFileStamp> FilesOfStem(const std::string& stem) {
    std::map<std::string, SFileStamp> files;
    const std::string folder = PathFolderPart(stem).empty() ? std::string(".") : PathFolderPart(stem);
    const std::string prefix = PathNamePart(stem) + "_";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() >= prefix.size() &&
            EqualsNoCase(std::string_view(name).substr(0, prefix.size()), prefix))
            files[name] = StampOf(it->path().string());
    }
    return files;
}

// Whether a file the document store saved is one the converter writes beside the source: in
// its folder, its name beginning with the source's stem and "_" in any letter case.
bool IsConvertedFile(const std::string& saved, const std::string& stem) {
    struct stat file, folder;
    const std::string stemFolder = PathFolderPart(stem).empty() ? std::string(".") : PathFolderPart(stem);
    const std::string name = PathNamePart(saved), prefix = PathNamePart(stem) + "_";
    return ::stat(PathFolderPart(saved).c_str(), &file) == 0 && ::stat(stemFolder.c_str(), &folder) == 0 &&
           file.st_dev == folder.st_dev && file.st_ino == folder.st_ino && name.size() > prefix.size() &&
           EqualsNoCase(std::string_view(name).substr(0, prefix.size()), prefix);
}

// A converted position replaces the one of its name: the document that stood beside that one
// (`before`, by name) shows results the new one does not hold and is removed, under the converted
// position's lock, where it still stands as it was. What became of it ("" when none stood).
std::string RemoveConvertedPositionsDocument(const std::string& converted,
                                             const std::map<std::string, SFileStamp>& before) {
    const std::string document = DocumentPathOf(converted);
    const auto stood = before.find(PathNamePart(ResolveExistingPath(document)));
    if (stood == before.end() || !stood->second.exists || !(StampOf(document) == stood->second)) return {};
    std::string reason;
    const std::unique_ptr<CPositionLock> lock = CPositionLock::Take(converted, reason);
    if (!lock)
        return "the earlier document " + document + " shows results the converted position does not hold (" +
               reason + ")";
    if (IsReadOnlyFile(document))
        return "the earlier document " + document +
               " is read-only and kept; it shows results the converted position does not hold";
    return RemoveEarlierDocument(document, stood->second);
}

}  // namespace

SConvertRun ConvertForeignPosition(const std::string& path) {
    SConvertRun run;
    const ZVHANDLE doc = OpenPositionDocument(path, false, run.reason);
    if (!doc) return run;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    run.program = ZVDOM_GetString(input != 0 ? input : root, "progname");
    run.module = ZVDOM_GetString(input != 0 ? input : root, "modulename");
    const auto done = [&](EConvertOutcome outcome, std::string reason) {
        ZVDOM_CloseDoc(doc);
        run.outcome = outcome;
        run.reason = std::move(reason);
        return run;
    };
    if (input == 0) return done(EConvertOutcome::NotForeign, "the position has no input element");
    if (run.program != "VOZU" && run.program != "KOLB" && run.program != "DOZO")
        return done(EConvertOutcome::NotForeign, "a position of program \"" + run.program +
                                                     "\", not of the roof, column or frame program "
                                                     "(VOZU, KOLB, DOZO)");
    if (ZVDOM_GetInt(input, "Pos") != 1)
        return done(EConvertOutcome::NotForeign,
                    "the position does not ask for a connection document (its \"Pos\" is not 1)");
    const auto entry =
        reinterpret_cast<PositionEntry>(GetProcAddress(LoadModule(kConnectionLibrary), "CalculatePosition1"));
    if (!entry)
        return done(EConvertOutcome::FileError,
                    std::string("the connection library ") + kConnectionLibrary + " is not built");
    // the position's own elements; a calculation result stays in memory
    ZVHANDLE loads = ZVDOM_FindFirstChild(root, "loads");
    if (loads == 0) loads = input;
    ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (result == 0) result = ZVDOM_AddChildElement(root, "result");
    const std::string stem = PositionFileStem(ZVDOM_GetCompleteFileName(doc));
    const std::map<std::string, SFileStamp> before = FilesOfStem(stem);
    std::vector<std::string> messages;
    const MessageBoxHandler shown = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        messages.push_back(request.text);
        return DefaultMessageBoxAnswer(request.type);
    });
    // what the library saved tells what it wrote: a file that came to a name meanwhile (another
    // run's conversion, a link) is none of its
    ZVDOM_TakeSavedFiles();
    entry(input, loads, result);
    const std::vector<std::string> saved = ZVDOM_TakeSavedFiles();
    SetMessageBoxHandler(shown);
    for (const std::string& file : saved)
        if (IsConvertedFile(file, stem) &&
            std::find(run.documents.begin(), run.documents.end(), file) == run.documents.end())
            run.documents.push_back(file);
    for (const std::string& file : run.documents)
        if (std::string removed = RemoveConvertedPositionsDocument(file, before); !removed.empty())
            messages.push_back(std::move(removed));
    if (run.documents.empty()) {
        // the library's own reason when it gave one, else what is known
        std::string why;
        for (const std::string& m : messages) why += (why.empty() ? "" : "; ") + m;
        if (why.empty())
            why =
                "the connection library wrote no connection document for it (a calculation code, "
                "type or service class it does not convert, or a template it cannot find)";
        return done(EConvertOutcome::NotConverted, why);
    }
    run.messages = std::move(messages);
    return done(EConvertOutcome::Converted, {});
}
