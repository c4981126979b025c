// The names the calculation documents give the checks whose utilisations the host reads,
// one table per module type, so that "zevhost calc" can list the checks as the document a
// user reads names them.
#pragma once

#include <cstddef>
#include <string>

// The label of the check behind a utilisation key of a position of the type ("H1", "T2";
// a storey wall's key without its "W_<i>/"); the key itself when the type's document names
// no such check. A family of keys ("Formteil/*") gives its label to each of its members.
std::string CheckLabel(const std::string& module, const std::string& key);
// How many checks the type's table names (0 for a type without one).
std::size_t CheckLabelCount(const std::string& module);
// The label of a composite cross-section's check for its section type ("Typ"): the symmetric
// types keep their second flange (about z their right-hand flange or web) under partial
// section 3, which their document names by the piece it is, not "Q3".
std::string CompositeCheckLabel(int sectionType, const std::string& key);
// The label of a beam support's check for its arrangement ("TypC"): a support on a post (4)
// presses the beam, not a sill, and its document heads that check so.
std::string BeamSupportCheckLabel(int typC, const std::string& key);
