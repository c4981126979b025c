// The routines of the module libraries as the host binds and runs them: loaded once for the
// life of the program, and the document routine run on a position that is open.
#pragma once

#include <optional>
#include <string>

#include "host/module_driver.h"
#include "platform/win/loader.h"

// The library of that name, loaded once and kept loaded, as the host keeps them; null when
// it does not load.
HMODULE LoadModule(const std::string& name);

// The calculation (or, with `document`, document) routine a descriptor names, or null with
// the reason.
HostCalcRoutine BindRoutine(const std::optional<SModuleRoutines>& routines, bool document,
                            const std::string& program, const std::string& module, std::string& reason);

// Runs the routine with output on the open position; the document path when it wrote the
// position's document, else "" (and in `failure` why the document writer could not write it,
// with the system's reason, where it tried).
std::string RunWritingDocument(HostCalcRoutine routine, ZVHANDLE doc, int& answer,
                               std::string* failure = nullptr);

// The document routine (null: none) run on the open position when the results it holds were
// calculated from its input as it stands and its document's name is free to write; the
// outcome and reason in `run`.
void WriteDocumentOfOpenPosition(HostCalcRoutine routine, ZVHANDLE doc, SDocumentRun& run);

// Writes the calculation document of an open position from the results it holds (calculated
// from its input as it stands), as WritePositionDocument does from its file; the position is
// not saved. The caller holds the position's lock.
SDocumentRun WriteOpenPositionDocument(const std::string& installDir, ZVHANDLE doc);
