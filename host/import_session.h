// `zevhost import`: the connection library's import of a space-frame position, its import
// dialog opened through the library's export "PemoToZarn" (all-types mode) and driven with
// the lines of `zevhost edit` inside it: choose a position, result kind, load case, axis and
// module, pick a node in the 3D view, "Hinzufügen", "Entfernen", answer its messages, show
// and dump it; "ok" and "cancel" close it.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "host/edit_runner.h"
#include "host/edit_script.h"

// The import dialog's template, as the connection library registers it.
inline constexpr int kImportDialogTemplate = 3503;

// Runs the import of `path`; the transcript goes to `out`. The exit status of the lines (as
// `zevhost edit`), 2 when the library or its import cannot be reached (why goes to `out`).
int RunImport(const std::string& installDir, const std::string& path, const EditLineSource& lines,
              bool interactive, CEditButtonAsker* asker, const std::string& pictures, std::ostream& out);
