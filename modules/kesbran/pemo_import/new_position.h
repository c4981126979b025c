// New connection positions from the type's template: the filled type object written into a
// copy of "vorlagen/ZV-ZARN_H<n> Vorbelegung.zvx" of the common folder and saved beside the
// space-frame position as "<position>_ZARN_KN<node>.zvx", stamped with the module's program
// version. A file that exists is replaced only when the user says so; a template that is
// missing or is no position of its type writes nothing and says why.
#pragma once

#include <string>

class CBasis;

struct SNewPosition {
    bool written = false;
    std::string file;
    // why nothing was written (a refused replacement included); empty when written
    std::string error;
};

// The suite's common folder with "/" separators and a trailing "/" ("" when unknown).
std::string PemoCommonFolder();
// "vorlagen/ZV-ZARN_H<family> Vorbelegung.zvx" below the folder.
std::string PemoTemplatePath(const std::string& folder, int family);
// "<position>_ZARN_KN<node>.zvx".
std::string PemoNewPositionPath(const std::string& position, int node);
// The "progVersion" of the module's descriptor "pi/ZARN_H<family>.pi"; 0 when unreadable.
double PemoModuleVersion(const std::string& folder, int family);

// Reads the family's template into the object: the start values of a run, so that whatever
// a node's transfer does not set is what the template presets (its formed part, its output
// switches), never an undefined value. Why it could not ("" when it did).
std::string ReadPemoTemplate(CBasis& object, int family);

// Writes the object of connection family 1 to 10 as the node's new position.
SNewPosition WritePemoNewPosition(CBasis& object, int family, const std::string& position, int node,
                                  double version);
