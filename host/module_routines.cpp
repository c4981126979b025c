#include "host/module_routines.h"

#include <map>

#include "host/careful_save.h"
#include "host/result_fingerprint.h"
#include "host/writes_beside.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/files.h"

HMODULE LoadModule(const std::string& name) {
    static std::map<std::string, HMODULE> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    HMODULE library = LoadLibraryA(name);
    if (library) loaded.emplace(name, library);
    return library;
}

HostCalcRoutine BindRoutine(const std::optional<SModuleRoutines>& routines, bool document,
                            const std::string& program, const std::string& module, std::string& reason) {
    if (!routines) {
        reason = "no module descriptor for " + program + " " + module;
        return nullptr;
    }
    // A module without a document routine writes its document from its calculation routine
    // with output on (the position is not saved by a document run).
    const bool own = document && !routines->rtfDLLName.empty() && !routines->rtfProcName.empty();
    const std::string& dll = own ? routines->rtfDLLName : routines->calcDLLName;
    const std::string& proc = own ? routines->rtfProcName : routines->calcProcName;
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

std::string RunWritingDocument(HostCalcRoutine routine, ZVHANDLE doc, int& answer, std::string* failure) {
    const std::string document = DocumentPathOf(ZVDOM_GetCompleteFileName(doc));
    // the file at the name, not through a link planted there (a link is no document written)
    const SFileStamp before = EntryStampOf(document);
    RtfTakeWriteFailure();  // one of an earlier run says nothing of this one
    answer = routine(doc, 1);
    const SFileStamp after = EntryStampOf(document);
    const std::string why = RtfTakeWriteFailure();
    // a file another program put at the name while the writer failed is no document written
    const bool failed =
        why.rfind(document + ":", 0) == 0 || why.rfind(ResolveExistingPath(document) + ":", 0) == 0;
    const bool written = after.exists && !(after == before) && !failed;
    if (failure && !written) *failure = why;
    // named as it stands (the writer found the name in any letter case)
    return written ? ResolveExistingPath(document) : std::string();
}

void WriteDocumentOfOpenPosition(HostCalcRoutine routine, ZVHANDLE doc, SDocumentRun& run) {
    const std::string blocked =
        FileInTheWay(DocumentPathOf(ZVDOM_GetCompleteFileName(doc)), "calculation document");
    if (!routine) {
        run.outcome = EDocumentOutcome::NoRoutine;
    } else if (!blocked.empty()) {
        run.reason = blocked + "; nothing was written";
    } else if (!ReadCalcReport(doc).calculated) {
        run.outcome = EDocumentOutcome::NotCalculated;
        run.reason = "the position holds no results";
    } else if (!ResultsBelongToInput(doc)) {
        run.outcome = EDocumentOutcome::NotCalculated;
        run.reason = "its results were not calculated from its input as it stands";
    } else {
        int answer = 0;
        std::string failure;
        run.document = RunWritingDocument(routine, doc, answer, &failure);
        run.outcome = run.document.empty() ? EDocumentOutcome::NotWritten : EDocumentOutcome::Written;
        if (run.document.empty())
            run.reason = "the module wrote no calculation document" + (failure.empty() ? "" : ": " + failure);
    }
}

SDocumentRun WriteOpenPositionDocument(const std::string& installDir, ZVHANDLE doc) {
    SDocumentRun run;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    run.program = ZVDOM_GetString(root, "progname");
    run.module = ZVDOM_GetString(root, "modulename");
    const HostCalcRoutine routine = BindRoutine(FindModuleRoutines(installDir, run.program, run.module), true,
                                                run.program, run.module, run.reason);
    WriteDocumentOfOpenPosition(routine, doc, run);
    return run;
}
