// The column base of a column position of the column program: the position names it by its
// places in the catalogue's lists ("SFArt", "SFReihe", "SFTyp" of the column bases) and says
// which forces it has to take (an "H1" column all four forces and, unless its base is hinged
// ("gele" 1), both moments; an "H2" column each of "F1" … "M2" that is not 0).
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

class CFormedPart;
class CFormedPartChoice;

// The directions into the choice's flags and the catalogue's required forces, then the part by
// its places, selected in the catalogue and named in the choice; the catalogue holds the
// column as its second member already. False, with nothing selected, when a place lies outside
// its list.
bool ChooseColumnBase(ZVHANDLE input, const std::string& modulename, CFormedPart& part,
                      CFormedPartChoice& choice);
