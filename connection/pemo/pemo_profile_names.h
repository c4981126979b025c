// The profile names of a model's cross-sections ("IPE 200", "2HEA 300", "MSHr 200x100x5",
// "D/t=168.3/8", "BT 300/20/200/15/500/10"): the prefix that a name matches, the member path
// under which a rolled shape is looked up, the wall lines of built rectangles, circles and
// plate girders, and the doubled and halved shapes made from a rolled one. Dimensions in a
// name are in mm, those of the wall lines in cm.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kvr/kvr.h"

enum class EPemoProfileGroup { None, Rolled, Doubled, Halved, Rectangle, Circular, PlateGirder };

inline constexpr int kPemoProfilePrefixes = 41;

// The prefix a name matches: the last of the table whose characters begin the name
// (case-sensitive); -1 when none does.
int PemoProfilePrefix(std::string_view name);
const char* PemoProfilePrefixText(int prefix);
EPemoProfileGroup PemoProfileGroupOf(int prefix);

// The numbers of the rest of a name: tokens between blanks, "/", "*", "x", "X" and "m", each
// read as a decimal number (a token that is no number reads as 0).
std::vector<double> PemoProfileNumbers(std::string_view rest);

// Where a rolled, doubled or halved shape is looked up in the global database: a backslash,
// the base prefix as folder, a backslash and the base name ("IPE 200" and "2IPE 200":
// "\IPE\IPE 200"); empty for the other groups.
std::string PemoRolledMemberPath(std::string_view name);

// A built profile: its kind (100 thin-walled, 200 solid) and wall lines.
struct SPemoBuiltProfile {
    int kind = 0;
    std::vector<KVRWLine> lines;
};
// Builds a rectangle, circle or plate girder from the name; false for the other groups, a
// name that matches no prefix, or dimensions that are not finite and positive.
bool PemoBuildProfile(std::string_view name, SPemoBuiltProfile& built);
// The canonical name of a built profile made from a name of that prefix, read back from its
// wall lines; empty when the lines are not of that prefix's form.
std::string PemoNameOfBuilt(int prefix, const SPemoBuiltProfile& built);

// A doubled shape: every wall line shifted so the profile starts at its thickest wall, then
// mirrored about the second axis, joined by two connecting lines at the lowest and highest
// second coordinate.
std::vector<KVRWLine> PemoDoubleProfile(const std::vector<KVRWLine>& lines);
// A halved shape: the lines cut at the middle of the second coordinates; lines above it
// collapse onto (0, middle).
std::vector<KVRWLine> PemoHalveProfile(const std::vector<KVRWLine>& lines);
