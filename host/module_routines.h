// The routines of the module libraries as the host binds and runs them: loaded once for the
// life of the program, and the document routine run on a position that is open.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/module_driver.h"
#include "platform/ui/ui_types.h"
#include "platform/win/loader.h"

// The library of that name, loaded once and kept loaded, as the host keeps them; null when
// it does not load.
HMODULE LoadModule(const std::string& name);

// The module's calculation driver, reached through its interface entry: the silent
// calculation ("SilentCalc" in the host's longer form), which refreshes the position's imported
// values, runs the input check (the plausibility dialog), the calculation routine and, with
// output, the document with the variable sheet and the calculation document.
// A module library whose descriptor names no interface entry has no driver: its calculation
// routine (and its document routine, where it has one) is called as it stands.
struct SModuleDriver {
    HostInterfaceRoutine entry = nullptr;
    HostCalcRoutine routine = nullptr;
    HostCalcRoutine document = nullptr;
    explicit operator bool() const { return entry != nullptr || routine != nullptr; }
};

// One interface call of a module's entry; the parameters as (type text, value). 0 when the
// entry threw.
std::int64_t CallInterface(HostInterfaceRoutine entry, const char* action,
                           std::initializer_list<std::pair<const char*, std::int64_t>> params);

// The driver of the module a descriptor names, or none with the reason.
SModuleDriver BindDriver(const std::optional<SModuleRoutines>& routines, const std::string& program,
                         const std::string& module, std::string& reason);

// What one run of the driver gave.
struct SDriverRun {
    int answer = 0;  // 1: the position holds results of its input as it stands
    // The plausibility dialog where it came without a script's answer: its messages, then the
    // button taken for them ("-> Berechnung starten" when only notes stand, else "-> Abbrechen").
    std::vector<std::string> plausibility;
    // The imported values that could not be read again, as their list shows them where no
    // script answered it (their stored values are used).
    std::vector<std::string> staleImports;
};

// The input check's dialog ("Plausibilitätskontrolle"), which a script may answer.
inline constexpr int kPlausibilityDialog = 518;
// Its messages as it lists them, each indented by its depth in the list.
std::vector<std::string> PlausibilityMessages(HWND dialog);

// Runs the driver on the open position: with `output` its document is written; with
// `recalculate` the imported values are refreshed and the position calculated even when its
// results stand. A plausibility dialog no script answers takes "Berechnung starten" where it
// offers it, else "Abbrechen".
SDriverRun RunDriver(const SModuleDriver& driver, ZVHANDLE doc, bool output, bool recalculate);

// Runs the driver with output on the open position; the document path when it wrote the
// position's document, else "" (and in `failure` why the document writer could not write it,
// with the system's reason, where it tried).
std::string RunWritingDocument(const SModuleDriver& driver, ZVHANDLE doc, bool recalculate, SDriverRun& run,
                               std::string* failure = nullptr);

// The driver (none: no routine) run with output on the open position when the results it holds
// were calculated from its input as it stands and its document's name is free to write; the
// outcome and reason in `run`.
void WriteDocumentOfOpenPosition(const SModuleDriver& driver, ZVHANDLE doc, SDocumentRun& run);

// Writes the calculation document of an open position from the results it holds (calculated
// from its input as it stands), as WritePositionDocument does from its file; the position is
// not saved. The caller holds the position's lock.
SDocumentRun WriteOpenPositionDocument(const std::string& installDir, ZVHANDLE doc);
