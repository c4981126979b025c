// The choice of a cross-section profile stored in a position document and read back: the
// series and name of the global catalogue and the profile type as attributes named with a
// caller's prefix ("<P>_reihe", "<P>_name", "<P>_typ"), and the profile's full reference in
// a child named by the prefix.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

// Throws std::out_of_range, before writing anything, for a series the catalogue does not
// hold.
void WriteProfileKeys(ZVHANDLE element, const std::string& prefix, const std::string& reihe,
                      const std::string& name);
// Each stored text is put in front of the output's current content; null outputs are
// skipped.
void ReadProfileKeys(ZVHANDLE element, const std::string& prefix, std::string* reihe, std::string* name);
