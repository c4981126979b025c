#include "host/edit_session.h"

#include "host/careful_save.h"
#include "host/module_routines.h"
#include "host/writes_beside.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The host's windows: the input dialog's and the preview's (sizes of a usual screen's share).
constexpr RECT kInputFrame{0, 0, 1120, 640};
constexpr RECT kPreviewFrame{1130, 0, 1730, 480};

std::int64_t Address(const CWnd* window) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(window));
}

CWnd* WindowAt(std::int64_t address) {
    return reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(address));
}

std::unique_ptr<CWnd> MakeFrame(const RECT& rect, const char* title) {
    auto frame = std::make_unique<CWnd>();
    if (!frame->CreateEx(0, "#32770", title, WS_POPUP | WS_VISIBLE, rect, nullptr, 0)) return nullptr;
    return frame;
}

// Fills the frame with the module's window, as the host lays out its panes.
void FitInto(CWnd* window, const CWnd& frame) {
    RECT client;
    frame.GetClientRect(&client);
    if (window && window->GetSafeHwnd())
        MoveWindow(window->GetSafeHwnd(), 0, 0, client.right - client.left, client.bottom - client.top, TRUE);
}

void DestroyModuleWindow(CWnd*& window) {
    if (!window) return;
    if (window->GetSafeHwnd()) window->DestroyWindow();
    delete window;
    window = nullptr;
}

}  // namespace

CEditSession::CEditSession() = default;

CEditSession::~CEditSession() {
    DropUnsaved();
    DestroyModuleWindow(m_preview);
    DestroyModuleWindow(m_dialog);
    m_previewFrame.reset();
    m_inputFrame.reset();
    if (m_doc) ZVDOM_CloseDoc(m_doc);
}

std::int64_t CEditSession::Call(const char* action,
                                std::initializer_list<std::pair<const char*, std::int64_t>> params) {
    return CallInterface(m_interface, action, params);
}

bool CEditSession::Open(const std::string& installDir, const std::string& path, std::string& reason) {
    m_installDir = installDir;
    m_path = path;
    m_lock = CPositionLock::Take(path, reason);
    if (!m_lock) return false;
    // Taken before the file is read: a file replaced from here on is not saved over.
    ConvertOlderPosition(installDir, path);
    m_read = StampOf(path);
    m_doc = OpenPositionDocument(path, true, reason);
    if (!m_doc) return false;
    const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
    m_program = ZVDOM_GetString(root, "progname");
    m_module = ZVDOM_GetString(root, "modulename");
    const auto routines = FindModuleRoutines(installDir, m_program, m_module);
    m_newer = NewerThanItsModule(routines, m_doc);
    if (!routines || routines->interfaceDLLName.empty() || routines->interfaceProcName.empty()) {
        reason = "the module descriptor of " + m_program + " " + m_module + " names no interface entry";
        return false;
    }
    const HMODULE library = LoadLibraryA(routines->interfaceDLLName);
    m_interface =
        library ? reinterpret_cast<HostInterfaceRoutine>(GetProcAddress(library, routines->interfaceProcName))
                : nullptr;
    if (!m_interface) {
        reason = routines->interfaceProcName + " not found in " + routines->interfaceDLLName;
        return false;
    }
    m_inputFrame = MakeFrame(kInputFrame, "Eingabe");
    m_previewFrame = MakeFrame(kPreviewFrame, "Vorschau");
    if (!m_inputFrame || !m_previewFrame) {
        reason = "the host's windows could not be made";
        return false;
    }
    // In the order a host goes: the dialog, the preview bound to it, then the document.
    m_dialog = WindowAt(Call("CreateInputDlg", {{"CWnd*", Address(m_inputFrame.get())}}));
    if (!m_dialog || !m_dialog->GetSafeHwnd()) {
        m_dialog = nullptr;
        reason = "the module library makes no input dialog for " + m_program + " " + m_module;
        return false;
    }
    FitInto(m_dialog, *m_inputFrame);
    m_preview =
        WindowAt(Call("CreatePreviewDlg",
                      {{"CWnd*", Address(m_previewFrame.get())}, {"CWnd*", Address(m_dialog)}, {"BOOL", 0}}));
    if (m_preview && !m_preview->GetSafeHwnd()) m_preview = nullptr;
    FitInto(m_preview, *m_previewFrame);
    Call("SetData", {{"CWnd*", Address(m_dialog)}, {"int", static_cast<std::int64_t>(m_doc)}});
    return true;
}

SEditPages CEditSession::Pages() {
    SEditPages pages;
    pages.inputDialog = m_dialog ? m_dialog->GetSafeHwnd() : nullptr;
    pages.preview = m_preview ? m_preview->GetSafeHwnd() : nullptr;
    pages.document = m_doc;
    pages.position = this;
    return pages;
}

bool CEditSession::GetData() {
    return Call("GetData", {{"CWnd*", Address(m_dialog)}, {"int", static_cast<std::int64_t>(m_doc)}}) == 1;
}

bool CEditSession::DocumentStands() const {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(DocumentPathOf(m_path), error));
}

std::string CEditSession::Save() {
    // A calculation document beside the position shows the results it held before: it is
    // written again from those about to be saved, before them and under the mark of the
    // session's calculations, so that a session ended at any step leaves the document and the
    // results of one save (until the position is saved, the repair puts the earlier one back).
    m_afterSave.clear();
    if (!m_newer.empty()) return m_newer + "; nothing was saved";
    // results that verify nothing are not saved, nor what their calculation wrote beside
    if (!m_noNumber.empty()) return m_noNumber;
    if (m_calculated && m_documentBeside && m_writes) {
        m_writes->Rewriting();
        const SDocumentRun run = WriteOpenPositionDocument(m_installDir, m_doc);
        // the document routine calculates again: a storey's wall positions are written anew
        m_writes->WroteAgain();
        if (run.outcome == EDocumentOutcome::Written) {
            m_writes->Wrote(run.document, "document");
            m_afterSave = "document written again: " + run.document;
        } else {
            m_afterSave = "note: " + DocumentPathOf(m_path) + " shows earlier results (" + run.reason + ")";
        }
    }
    const std::string lost = m_lock->Lost();
    std::string why = !lost.empty()
                          ? lost + "; nothing was saved"
                          : SavePositionCarefully(m_doc, m_path, m_read, "edited",
                                                  m_writes ? m_writes->SaveRecorder() : SaveRecord());
    if (why.empty()) {
        // the file now is the one this session wrote, with the files its calculations wrote
        m_read = StampOf(m_path);
        if (m_writes)
            for (const std::string& removed : m_writes->RemoveReplacedWallDocuments())
                m_afterSave += (m_afterSave.empty() ? "note: " : "; ") + removed;
        m_writes.reset();
        m_calculated = false;
    } else {
        m_afterSave.clear();
    }
    return why;
}

std::string CEditSession::AfterSave() {
    return std::exchange(m_afterSave, {});
}

SCalcRun CEditSession::Calculate() {
    if (!m_newer.empty()) {
        SCalcRun refused;
        refused.outcome = ECalcOutcome::NotCalculated;
        refused.program = m_program;
        refused.module = m_module;
        refused.reason = m_newer;
        return refused;
    }
    // What a calculation writes beside the position (a storey's wall positions; the document,
    // where one stands, written again at the save) is kept only with the save of the results
    // it belongs to.
    if (!m_writes) {
        m_documentBeside = DocumentStands();
        const bool walls = WritesWallPositions(m_module);
        if (m_documentBeside || walls) m_writes.emplace(*m_lock, m_documentBeside, walls);
    }
    // a second calculation writes the storey's wall positions again
    if (m_writes) m_writes->Rewriting();
    SCalcRun run = CalculateOpenPosition(m_installDir, m_doc);
    if (m_writes) m_writes->WroteWallPositions(run.report.wallPositions);
    if (run.outcome == ECalcOutcome::Calculated) m_calculated = true;
    // the document holds results that are no number until a calculation gives numbers again
    if (run.outcome == ECalcOutcome::Calculated) m_noNumber.clear();
    if (run.outcome == ECalcOutcome::NotCalculated && run.report.calculated &&
        !std::isfinite(run.report.governing))
        m_noNumber = run.reason + " (calculate again once the input gives numbers)";
    return run;
}

std::string CEditSession::DropUnsaved() {
    std::string what;
    if (m_writes && m_writes->AnyWritten()) what = m_writes->Restore();
    m_writes.reset();
    return what;
}
