// What zevhost does as the host program with a position: finds the module library that
// calculates it from the module descriptor of its program and type, loads the library
// from the program folder, calls its calculation routine or its document routine and
// reads what the calculation left in the position's "result" element.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/calc_report.h"
#include "platform/zvdom/zvdom.h"

class CPositionLock;

// The routines a module descriptor ("pi/<program>_<module>.pi") names.
struct SModuleRoutines {
    std::string calcDLLName;
    std::string calcProcName;
    std::string rtfDLLName;  // the document routine; empty when the module has none
    std::string rtfProcName;
    std::string interfaceDLLName;  // the interface entry of the input dialog and preview
    std::string interfaceProcName;
    // "progVersion": the version the module writes its positions with; 0 when not named
    double version = 0.0;
};

// The descriptor's routines; nothing when the descriptor is missing or names none.
std::optional<SModuleRoutines> FindModuleRoutines(const std::string& installDir, const std::string& program,
                                                  const std::string& module);

// Why a position is neither calculated nor saved here: its root names a version above its
// module's, whose keys this version may not know (saving would store them as this version and
// lose them); empty otherwise.
std::string NewerThanItsModule(const std::optional<SModuleRoutines>& routines, ZVHANDLE doc);

// A position file whose program and type bind no module is handed to the libraries' lookup
// of position files, which converts a position of an older module scheme in place (a lap
// joint "ZARN DK" becomes "H3"); nothing happens to a file whose module is installed.
void ConvertOlderPosition(const std::string& installDir, const std::string& path);

// The module types of the installation, as "program type" pairs named by their descriptors
// ("pi/<program>_<module>.pi"), sorted by program, then by type as a person counts (H2
// before H10).
std::vector<std::pair<std::string, std::string>> InstalledModuleTypes(const std::string& installDir);

// Opens a file as a position document; 0 with the reason when it does not open: the file
// is missing, a folder, not XML, or (with `position`) XML whose root names no program and
// module type.
ZVHANDLE OpenPositionDocument(const std::string& path, bool position, std::string& reason);

// The outcome of one calculation run.
enum class ECalcOutcome {
    Calculated,     // the routine calculated and the position was saved
    Refused,        // the routine refused the position; the file is unchanged
    NotCalculated,  // no routine for the position's program and type
    FileError,      // the file could not be read or written, is read-only, or was
                    // changed by another program while it was calculated (nothing saved)
};

struct SCalcRun {
    ECalcOutcome outcome = ECalcOutcome::FileError;
    std::string program, module;
    std::string reason;  // why a position was not calculated
    SCalcReport report;
    std::string document;  // the calculation document written by this run; empty for none
    // Why no document stands beside the saved results when one was asked for ("" otherwise);
    // without one asked for, what became of the earlier document that stood there.
    std::string noDocument;
    bool stored = false;  // listed: the results the file holds, not calculated again
    // What the run found beside the position and left as it was, to be said (another user's
    // run's mark).
    std::vector<std::string> notes;
    // The plausibility dialog the host answered (its messages, then the button taken); empty
    // when none came or a script answered it.
    std::vector<std::string> plausibility;
    // The imported values the driver could not read again (RunDriver's staleImports).
    std::vector<std::string> staleImports;
};

// The input check's messages as a reason names them ("Fehler: …; Hinweis: …"), from the lines
// of its dialog.
std::string CheckMessagesText(const std::vector<std::string>& lines);

// Opens the position, calculates it through its module's routine (with output on when a
// document is wanted: the routine then writes the calculation document beside the
// position) and saves it when the routine calculated it and the file is still the one
// that was read. A read-only position is neither calculated nor saved. The whole run holds
// the position's lock: while another run holds it, nothing is done (FileError, the reason
// naming the position).
SCalcRun CalculatePositionFile(const std::string& installDir, const std::string& path,
                               bool withDocument = false);

// Calculates an open position through its module's routine, without a document, and keeps
// the results in it with the fingerprint of the input they belong to; nothing is saved.
// Calculated, Refused or NotCalculated.
SCalcRun CalculateOpenPosition(const std::string& installDir, ZVHANDLE doc);

// What a listing shows of a position, writing no file: the results it holds when they
// were calculated from its input as it stands, else those of a copy calculated in a
// temporary folder of the run's own (nothing saved, no document written).
SCalcRun ListPositionFile(const std::string& installDir, const std::string& path);

// The outcome of writing the document of a calculated position.
enum class EDocumentOutcome {
    Written,        // the document stands beside the position
    NotCalculated,  // the position holds no results of its input as it stands; nothing was written
    NoRoutine,      // no document routine for the position's program and type
    NotWritten,     // the routine ran but wrote no document
    FileError,      // the position could not be read
};

struct SDocumentRun {
    EDocumentOutcome outcome = EDocumentOutcome::FileError;
    std::string program, module;
    std::string reason;
    std::string document;  // the document written
};

// Writes the calculation document of a position that was calculated before, from the
// results it holds, through its module's document routine; the position is not changed.
// Under the position's lock: `held` where the caller holds it, else taken here (refused,
// FileError, while another run holds it).
SDocumentRun WritePositionDocument(const std::string& installDir, const std::string& path,
                                   const CPositionLock* held = nullptr);

// The outcome of converting a position of another program into a connection position.
enum class EConvertOutcome {
    Converted,     // the connection library wrote one or more connection documents
    NotConverted,  // the library ran on the position but wrote none
    NotForeign,    // no position of the roof, column or frame program, or one that does not
                   // ask for a connection document ("Pos" not 1)
    FileError,     // the file could not be read, or the connection library is not there
};

struct SConvertRun {
    EConvertOutcome outcome = EConvertOutcome::FileError;
    std::string program, module;
    std::string reason;
    std::vector<std::string> documents;  // the connection documents written beside the position
    std::vector<std::string> messages;   // the library's messages of a conversion that wrote
};

// Hands the position's elements to the connection library's calculation entry, as the
// program that owns the position does; the entry writes the connection document beside the
// position before it calculates. The position itself is read, never saved. The library's
// message boxes are kept: one that refused the conversion is its reason, the only one given.
SConvertRun ConvertForeignPosition(const std::string& path);
