// Replays a person's actions on a position's input dialog and preview for `zevhost edit`
// and prints the transcript: each action, every message box with its text and the answer
// given, every modal dialog opened, and after a save the input values that changed. The
// actions go through the UI test driver as a user's would: clicks, typing, choices, tree
// and tab selections, grid cells, clicks in the preview's graphs.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/edit_script.h"
#include "host/module_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/zvdom/zvdom.h"

class CDialog;

// What the host does with the module for the open position.
class CEditPosition {
public:
    // "GetData": the pages' input into the document; false when the module refused.
    virtual bool GetData() = 0;
    // The careful save of the document: "" when saved, else why nothing was saved.
    virtual std::string Save() = 0;
    // The calculation of the document as it stands.
    virtual SCalcRun Calculate() = 0;
    // After a save: what became of the files beside the position that show its results (its
    // calculation document); "" when nothing needed doing.
    virtual std::string AfterSave() { return {}; }

protected:
    ~CEditPosition() = default;
};

// The person at the terminal, asked for the button of a message box no answer covered.
class CEditButtonAsker {
public:
    // None: the box's default.
    virtual std::optional<int> AskButton(const MessageBoxRequest& request) = 0;

protected:
    ~CEditButtonAsker() = default;
};

// What the runner acts on: the windows a host holds for the position and what the host
// does with the module for it. Tests give a dialog of their own here.
struct SEditPages {
    HWND inputDialog = nullptr;
    HWND preview = nullptr;  // may be null: the preview's actions then find nothing
    ZVHANDLE document = 0;   // the open position
    // The position as its file holds it, read when the runner starts: the first save lists
    // what it changes against it (0: against the document as the runner finds it).
    ZVHANDLE stored = 0;
    // Not owned; null for a dialog with no position behind it (the import's): it gives no
    // input back, and nothing saves or calculates it.
    CEditPosition* position = nullptr;
    // The input dialog is a modal dialog of its own: "ok" and "cancel" outside a block close it
    // (its default button, "Abbrechen").
    bool modal = false;
};

// Exit statuses.
inline constexpr int kEditRanToEnd = 0;
inline constexpr int kEditActionFailed = 1;  // no such control, or a message box no answer covered
inline constexpr int kEditFileError = 2;     // a line that does not read, a save refused

class CEditRunner {
public:
    // `pictures`: the folder of `show`'s pictures, empty for none.
    CEditRunner(SEditPages pages, std::ostream& out, std::string pictures);
    ~CEditRunner();
    CEditRunner(const CEditRunner&) = delete;
    CEditRunner& operator=(const CEditRunner&) = delete;

    // Runs every action of the source. A script stops at the first failure; a person at the
    // terminal (`interactive`) is told and goes on, and is asked for the button of a box no
    // answer covered (`asker`, not owned; none: the box's default). The exit status: the worst
    // seen.
    int Run(const EditLineSource& source, bool interactive = false, CEditButtonAsker* asker = nullptr);

    // The pictures written so far.
    const std::vector<std::string>& Pictures() const { return m_pictures; }

private:
    struct SFailure {
        int status;
        std::string reason;
    };
    class CDriver;

    std::optional<SFailure> Act(const SEditAction& action, HWND root, int depth);
    void ArmModal(const SEditAction& action, int depth);
    std::optional<SFailure> Dispatch(const SEditAction& action, HWND root);
    void NoteUnsaved(const SEditAction& action, bool failed);
    void DropUnmet(int depth);
    std::optional<SFailure> ActOnControl(const SEditAction& action, HWND root);
    std::optional<SFailure> ActOnCell(const SEditAction& action, HWND root);
    void CloseModal(CDialog& dialog, bool confirm, int depth, int id);
    std::optional<SFailure> ActOnPreview(const SEditAction& action, HWND root);
    // "GetData"; a refusal named by the messages the pages showed for it.
    std::optional<SFailure> GiveInputBack();
    std::optional<SFailure> Save();
    std::optional<SFailure> Calculate();
    std::optional<SFailure> Show(HWND root);
    void PrintDialogsOpened(int depth);
    void PrintChangedInput();
    void Print(int depth, const std::string& text);
    // Said at the end when the page's data differ from the input as read or last saved.
    // `quitting`: the pages close after it, so an open cell editor may be closed to take
    // their data; at the script's end they stay as the script left them.
    void NoteUnsaved(bool quitting);

    SEditPages m_pages;
    std::ostream& m_out;
    std::string m_picturesDir;
    std::unique_ptr<CDriver> m_driver;
    std::vector<std::string> m_pictures;
    int m_shows = 0;
    std::size_t m_eventsSeen = 0;
    // The input as it was read or last saved, by path, to tell what a save changed.
    std::vector<std::pair<std::string, std::string>> m_savedInput;
    std::vector<std::string> m_savedElements;
    // Answers waiting for their box, and the boxes of the running action that no answer covered.
    struct SAnswer {
        std::string prefix;
        int button;
        int depth;
    };
    std::vector<SAnswer> m_answers;
    // Modal blocks waiting for their dialog, by the level of the lines they stand among.
    struct SModal {
        int key;
        int script;
        int id;
        int depth;
    };
    std::vector<SModal> m_modals;
    int m_modalKeys = 0;
    std::optional<SFailure> m_modalFailure;
    std::vector<std::string> m_unanswered;
    // The texts of the message boxes while the pages give their input back, where wanted.
    std::vector<std::string>* m_pBoxesShown = nullptr;
    // The messages of the input check's dialog a script's block answered during a calculation.
    std::optional<std::vector<std::string>> m_checkMessages;
    int m_depth = 0;
    bool m_unsaved = false;
    bool m_interactive = false;
    CEditButtonAsker* m_pAsker = nullptr;
};
