// The choice of a material stored in a position document and read back: the four names of
// the material database ("kategorie", "gruppe", "spez", "din") in a child element, with a
// copy of the material's properties so that another installation can take it over; and
// the repair of a choice whose object no longer exists.
#pragma once

#include <string>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// Empty names are filled with the first category, group and object; normCode -1 takes
// normText as the norm, any other the name of that design code.
void WriteMaterialKeys(ZVHANDLE element, const std::string& childName, std::string kategorie,
                       std::string gruppe, std::string spez, int normCode, const std::string& normText);
// Null outputs are skipped; with takeOverObject the carried material is offered to the
// user database when it is missing there or differs.
void ReadMaterialKeys(ZVHANDLE element, const std::string& childName, std::string* kategorie,
                      std::string* gruppe, std::string* spez, std::string* din, bool takeOverObject);
// A missing object becomes the first of its norm; TRUE when *spez was replaced.
BOOL ReplaceMissingMaterialObject(int normCode, const std::string& kategorie, const std::string& gruppe,
                                  std::string* spez);
// A missing object becomes the default object of its norm; TRUE when *spez was replaced.
BOOL ReplaceWithDefaultMaterialObject(const std::string& norm, const std::string& kategorie,
                                      const std::string& gruppe, std::string* spez);
