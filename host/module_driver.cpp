#include "host/module_driver.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "host/result_fingerprint.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/loader.h"

namespace {

// Loaded module libraries stay loaded for the life of the program, as the host keeps them.
HMODULE LoadModule(const std::string& name) {
    static std::map<std::string, HMODULE> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    HMODULE library = LoadLibraryA(name);
    if (library) loaded.emplace(name, library);
    return library;
}

// The routine a descriptor names, or null with the reason.
HostCalcRoutine BindRoutine(const std::optional<SModuleRoutines>& routines, bool document,
                            const std::string& program, const std::string& module, std::string& reason) {
    if (!routines) {
        reason = "no module descriptor for " + program + " " + module;
        return nullptr;
    }
    const std::string& dll = document ? routines->rtfDLLName : routines->calcDLLName;
    const std::string& proc = document ? routines->rtfProcName : routines->calcProcName;
    if (dll.empty() || proc.empty()) {
        reason = "the module descriptor of " + program + " " + module + " names no " +
                 (document ? "document" : "calculation") + " routine";
        return nullptr;
    }
    HMODULE library = LoadModule(dll);
    if (!library) {
        reason = "module library " + dll + " is not built";
        return nullptr;
    }
    const auto routine = reinterpret_cast<HostCalcRoutine>(GetProcAddress(library, proc));
    if (!routine) reason = proc + " not found in " + dll;
    return routine;
}

// Opens the position and binds its module's calculation or document routine, filling the
// run's program, module and, where either fails, reason. 0 when the file does not open.
template <class Run>
ZVHANDLE OpenPosition(const std::string& installDir, const std::string& path, bool document, Run& run,
                      HostCalcRoutine& routine) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    if (!doc) {
        run.reason = "cannot open " + path + " as a position document";
        return 0;
    }
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    run.program = ZVDOM_GetString(root, "progname");
    run.module = ZVDOM_GetString(root, "modulename");
    routine = BindRoutine(FindModuleRoutines(installDir, run.program, run.module), document, run.program,
                          run.module, run.reason);
    return doc;
}

// What tells a file that was written anew from the one that stood there before: the
// writer replaces a document by renaming a new file over it.
struct SFileStamp {
    bool exists = false;
    ino_t inode = 0;
    std::int64_t modified = 0;
    off_t size = 0;
    bool operator==(const SFileStamp& o) const {
        return std::tie(exists, inode, modified, size) == std::tie(o.exists, o.inode, o.modified, o.size);
    }
};

SFileStamp StampOf(const std::string& path) {
    SFileStamp stamp;
    struct stat st;
    // Found as the document store finds it; through a link, the file the link names.
    const std::string file = ResolveExistingPath(path);
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    stamp.exists = true;
    stamp.inode = st.st_ino;
    stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.size = st.st_size;
    return stamp;
}

// Runs the routine on the open position; the document path when it wrote the document.
std::string RunWritingDocument(HostCalcRoutine routine, ZVHANDLE doc, int& answer) {
    const std::string document = DocumentPathOf(ZVDOM_GetCompleteFileName(doc));
    const SFileStamp before = StampOf(document);
    answer = routine(doc, 1);
    const SFileStamp after = StampOf(document);
    return after.exists && !(after == before) ? document : std::string();
}

}  // namespace

std::string DocumentPathOf(const std::string& positionFile) {
    if (positionFile.empty()) return {};
    return PositionFileStem(positionFile) + ".rtf";
}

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
    SModuleRoutines routines{ZVDOM_GetString(iface, "calcDLLName"), ZVDOM_GetString(iface, "calcProcName"),
                             ZVDOM_GetString(iface, "rtfDLLName"), ZVDOM_GetString(iface, "rtfProcName")};
    ZVDOM_CloseDoc(descriptor);
    if (routines.calcDLLName.empty() || routines.calcProcName.empty()) return std::nullopt;
    return routines;
}

SCalcReport ReadCalcReport(ZVHANDLE document) {
    SCalcReport report;
    const ZVHANDLE result = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "result");
    report.calculated = ZVDOM_DoesAttributeExist(result, "maxLF") != 0;
    report.loadCases =
        static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(result, "maxLF"), 0, INT32_MAX));
    // The governing set "LF_0" holds the utilisations: keys beginning with "rel" and those a
    // type names otherwise (the beam support's checks); its children hold more of them (per
    // fastener group "Erg_0/relF", the tension perpendicular to the grain "Querzug/…"), and a
    // formed part keeps its own in "Formteil": an utilisation left out would let the position
    // pass unchecked.
    static const char* const kOtherKeys[] = {"rTd", "rsc90d", "rtefd", "rst0d", "rRad",
                                             "v09", "v10",    "v11",   "v12"};
    const auto isUtilisation = [](const std::string& key, const char* keyPrefix) {
        if (key.rfind(keyPrefix, 0) == 0) return true;
        return std::any_of(std::begin(kOtherKeys), std::end(kOtherKeys),
                           [&](const char* k) { return key == k; });
    };
    const auto take = [&](ZVHANDLE element, const std::string& prefix, const char* keyPrefix) {
        for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a)) {
            const std::string key = ZVDOM_GetAttrNameByHandle(a);
            if (!isUtilisation(key, keyPrefix)) continue;
            const double value = ZVDOM_GetDouble(element, key);
            report.utilisations.push_back({prefix + key, value});
            // a value that is not a number is no verdict: it must not drop out of the largest
            if (!std::isnan(report.governing) && !(value <= report.governing)) report.governing = value;
        }
    };
    const ZVHANDLE governing = ZVDOM_FindFirstChild(result, "LF_0");
    take(governing, "", "rel");
    for (ZVHANDLE c = ZVDOM_GetFirstChild(governing); c; c = ZVDOM_GetNextChild(c))
        take(c, ZVDOM_GetElementName(c) + "/", "rel");
    take(ZVDOM_FindFirstChild(result, "Formteil"), "Formteil/", "rRd");
    for (ZVHANDLE e = ZVDOM_FindFirstChild(result, "error"); e; e = ZVDOM_FindNextChild(e, "error"))
        report.messages.push_back(ZVDOM_GetString(e, "Message"));
    return report;
}

bool IsVerified(const SCalcReport& report) {
    return std::isfinite(report.governing) && report.governing <= 1.0;
}

void PrintCalcReport(std::ostream& out, const SCalcReport& report) {
    out << "load cases: " << report.loadCases << '\n';
    out << "utilisations (governing values):\n";
    for (const SUtilisation& u : report.utilisations)
        out << "  " << u.key << " = " << Format("%.3f", u.value) << '\n';
    out << "governing utilisation: " << Format("%.3f", report.governing)
        << (IsVerified(report) ? " (verified)" : " (exceeded)") << '\n';
    for (const std::string& m : report.messages) out << "message: " << m << '\n';
}

SCalcRun CalculatePositionFile(const std::string& installDir, const std::string& path, bool withDocument) {
    SCalcRun run;
    // Taken before the file is read: a file replaced from here on is not saved over.
    const SFileStamp read = StampOf(path);
    HostCalcRoutine routine = nullptr;
    const ZVHANDLE doc = OpenPosition(installDir, path, false, run, routine);
    if (!doc) return run;
    if (!routine) {
        run.outcome = ECalcOutcome::NotCalculated;
        ZVDOM_CloseDoc(doc);
        return run;
    }
    // Results that cannot be saved are not calculated, nor is their document written.
    if (IsReadOnlyFile(path)) {
        run.reason = "the position is read-only; nothing was calculated or saved";
        ZVDOM_CloseDoc(doc);
        return run;
    }
    int answer = 0;
    if (withDocument) {
        run.document = RunWritingDocument(routine, doc, answer);
    } else {
        answer = routine(doc, 0);
    }
    if (answer == 1) {
        run.report = ReadCalcReport(doc);
        StoreResultsInputFingerprint(doc);
        if (!(StampOf(path) == read)) {
            run.reason =
                "the position was changed by another program while it was calculated; nothing "
                "was saved";
            if (!run.document.empty())
                run.reason += " (the document " + run.document + " shows the input as it was read)";
            run.document.clear();
        } else if (ZVDOM_SaveDoc(doc)) {
            run.outcome = ECalcOutcome::Calculated;
        } else {
            run.reason = "cannot save " + path;
        }
    } else {
        run.outcome = ECalcOutcome::Refused;
        run.reason = "the module refused the position; the file is unchanged";
    }
    ZVDOM_CloseDoc(doc);
    return run;
}

SDocumentRun WritePositionDocument(const std::string& installDir, const std::string& path) {
    SDocumentRun run;
    HostCalcRoutine routine = nullptr;
    const ZVHANDLE doc = OpenPosition(installDir, path, true, run, routine);
    if (!doc) return run;
    if (!routine) {
        run.outcome = EDocumentOutcome::NoRoutine;
    } else if (!ReadCalcReport(doc).calculated) {
        run.outcome = EDocumentOutcome::NotCalculated;
        run.reason = "the position holds no results; calculate it first (zevhost calc " + path + ")";
    } else if (!ResultsBelongToInput(doc)) {
        run.outcome = EDocumentOutcome::NotCalculated;
        run.reason =
            "its results were not calculated from its input as it stands; calculate it first (zevhost calc " +
            path + ")";
    } else {
        int answer = 0;
        run.document = RunWritingDocument(routine, doc, answer);
        if (!run.document.empty()) {
            run.outcome = EDocumentOutcome::Written;
        } else {
            run.outcome = EDocumentOutcome::NotWritten;
            run.reason = "the module wrote no calculation document";
        }
    }
    // The position itself is not saved: documenting leaves it as it was.
    ZVDOM_CloseDoc(doc);
    return run;
}
