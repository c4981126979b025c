#include "host/module_routines.h"

#include <map>

#include "host/careful_save.h"
#include "host/edit_controls.h"
#include "host/result_fingerprint.h"
#include "host/writes_beside.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/dialog.h"
#include "platform/win/files.h"

HMODULE LoadModule(const std::string& name) {
    static std::map<std::string, HMODULE> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    HMODULE library = LoadLibraryA(name);
    if (library) loaded.emplace(name, library);
    return library;
}

SModuleDriver BindDriver(const std::optional<SModuleRoutines>& routines, const std::string& program,
                         const std::string& module, std::string& reason) {
    if (!routines) {
        reason = "no module descriptor for " + program + " " + module;
        return {};
    }
    const bool driven = !routines->interfaceDLLName.empty() && !routines->interfaceProcName.empty();
    const std::string& dll = driven ? routines->interfaceDLLName : routines->calcDLLName;
    const std::string& proc = driven ? routines->interfaceProcName : routines->calcProcName;
    HMODULE library = LoadModule(dll);
    if (!library) {
        reason = "module library " + dll + " is not built";
        return {};
    }
    SModuleDriver driver;
    if (driven) {
        driver.entry = reinterpret_cast<HostInterfaceRoutine>(GetProcAddress(library, proc));
    } else {
        driver.routine = reinterpret_cast<HostCalcRoutine>(GetProcAddress(library, proc));
        if (HMODULE own = routines->rtfDLLName.empty() ? nullptr : LoadModule(routines->rtfDLLName))
            driver.document = reinterpret_cast<HostCalcRoutine>(GetProcAddress(own, routines->rtfProcName));
    }
    if (!driver) reason = proc + " not found in " + dll;
    return driver;
}

std::int64_t CallInterface(HostInterfaceRoutine entry, const char* action,
                           std::initializer_list<std::pair<const char*, std::int64_t>> params) {
    const ZVHANDLE call = ZVDOM_CreateDoc("dummy");
    const ZVHANDLE root = ZVDOM_GetRootElement(call);
    ZVDOM_SetString(root, "action", action);
    ZVDOM_SetInt(root, "NotImplementedWarning", 1);
    std::int64_t count = 0;
    for (const auto& [type, value] : params) {
        const ZVHANDLE param = ZVDOM_AddChildElement(root, "param");
        ZVDOM_SetInt(param, "num", count++);
        ZVDOM_SetString(param, "type", type);
        ZVDOM_SetInt(param, "value", value);
    }
    ZVDOM_SetInt(root, "numOfParams", count);
    std::int64_t result = 0;
    try {
        result = entry(static_cast<std::int64_t>(call));
    } catch (...) {
        // the module's entry must not take the host down; the call counts as failed
        result = 0;
    }
    ZVDOM_CloseDoc(call);
    return result;
}

namespace {

// The controls of the plausibility dialog the host reads and presses.
constexpr int kPlausibilityTree = 10098;
constexpr int kStartCalculation = 3;
// The list of imported values that could not be read again from their source.
constexpr int kStaleImportsDialog = 562;
constexpr int kStaleImportsTree = 11159;

// Without a script's answer the host answers as a batch run should: the calculation goes on
// where the dialog offers it (notes only), else it is cancelled; the messages are kept.
void AnswerPlausibility(CDialog& dialog, std::vector<std::string>& seen) {
    const HWND window = dialog.GetSafeHwnd();
    for (std::string& line : PlausibilityMessages(window)) seen.push_back(std::move(line));
    const HWND start = GetDlgItem(window, kStartCalculation);
    if (start && IsWindowVisible(start) && IsWindowEnabled(start)) {
        seen.push_back("-> Berechnung starten");
        SendMessage(window, WM_COMMAND, kStartCalculation, 0);
    } else {
        seen.push_back("-> Abbrechen");
        dialog.EndDialog(IDCANCEL);
    }
}

}  // namespace

std::vector<std::string> PlausibilityMessages(HWND dialog) {
    std::vector<std::string> lines;
    for (const STreeLine& line : TreeLines(GetDlgItem(dialog, kPlausibilityTree)))
        lines.push_back(std::string(static_cast<std::size_t>(line.depth) * 2, ' ') + line.text);
    return lines;
}

SDriverRun RunDriver(const SModuleDriver& driver, ZVHANDLE doc, bool output, bool recalculate) {
    SDriverRun run;
    if (!driver) return run;
    if (!driver.entry) {
        // a document of the results that stand comes from the document routine where there is one
        const HostCalcRoutine routine =
            output && !recalculate && driver.document ? driver.document : driver.routine;
        run.answer = routine(doc, output ? 1 : 0);
        return run;
    }
    // a script's block for the dialog, registered before, comes first
    const int fallback = AddModalScript({kPlausibilityDialog, "CPlauDlg"}, [&run](CDialog& dialog) {
        AnswerPlausibility(dialog, run.plausibility);
    });
    // imported values whose source is gone keep their stored value, as the suite keeps them
    // when the list is closed: said, never used without a word
    const int stale = AddModalScript({kStaleImportsDialog, "CDlgImpValWarning"}, [&run](CDialog& dialog) {
        for (const STreeLine& line : TreeLines(GetDlgItem(dialog.GetSafeHwnd(), kStaleImportsTree)))
            run.staleImports.push_back(std::string(static_cast<std::size_t>(line.depth) * 2, ' ') +
                                       line.text);
        dialog.EndDialog(IDCANCEL);
    });
    run.answer = static_cast<int>(CallInterface(
        driver.entry, "SilentCalc",
        {{"int", static_cast<std::int64_t>(doc)}, {"BOOL", output ? 1 : 0}, {"BOOL", recalculate ? 1 : 0}}));
    RemoveModalScript(fallback);
    RemoveModalScript(stale);
    return run;
}

std::string RunWritingDocument(const SModuleDriver& driver, ZVHANDLE doc, bool recalculate, SDriverRun& run,
                               std::string* failure) {
    const std::string document = DocumentPathOf(ZVDOM_GetCompleteFileName(doc));
    // the file at the name, not through a link planted there (a link is no document written)
    const SFileStamp before = EntryStampOf(document);
    RtfTakeWriteFailure();  // one of an earlier run says nothing of this one
    run = RunDriver(driver, doc, true, recalculate);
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

void WriteDocumentOfOpenPosition(const SModuleDriver& driver, ZVHANDLE doc, SDocumentRun& run) {
    const std::string blocked =
        FileInTheWay(DocumentPathOf(ZVDOM_GetCompleteFileName(doc)), "calculation document");
    if (!driver) {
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
        SDriverRun driven;
        std::string failure;
        run.document = RunWritingDocument(driver, doc, false, driven, &failure);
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
    const SModuleDriver driver = BindDriver(FindModuleRoutines(installDir, run.program, run.module),
                                            run.program, run.module, run.reason);
    WriteDocumentOfOpenPosition(driver, doc, run);
    return run;
}
