// The range tables of the modules' numeric inputs (one per connection type, the roof and
// its details, the composite cross-sections) and the elements whose material names a check
// looks up.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "connection/calc/member_table.h"
#include "framework/position/input_ranges.h"
#include "platform/zvdom/zvdom.h"

// The details a roof holds of each kind.
inline constexpr double kRoofMaxDetails = 100;

// The table of a native connection type's inputs under the code (the load-duration classes
// differ); a roof detail's for "H8"; empty for a type without one.
std::vector<SInputRange> ConnectionInputRanges(const std::string& type, int norm);
// The roof's own inputs (the detail's parent element): the code, the counts of its details,
// its switches.
std::vector<SInputRange> RoofInputRanges();
// The composite cross-sections Q1/Q2 under the code and annex.
std::vector<SInputRange> CompositeInputRanges(int norm, int nad);

// An element holding a material name ("Mat"): its path as in the tables, the kind of the
// material (0 timber, 1 steel, -1 by the member's category).
struct SMaterialInput {
    const char* element;
    int kind;
};
// The elements of a connection type (a roof detail's for "H8") that hold material names.
std::vector<SMaterialInput> ConnectionMaterialInputs(const std::string& type);

// The words of a type's pages for a value the checks name: its element ("" for the load cases,
// "." for the input itself) and key, the kind of the type whose page gives them (-1 every
// kind), and the member (its index in the calculation) whose grid shows the value, whose title
// on the kind's page heads the words (-1 none: the words say it all).
struct SPageWords {
    const char* element;
    const char* key;
    const char* words;
    int kind = -1;
    int member = -1;
};

// A kind of detail a position is made of: the beginning of its elements' names, the key of
// its count of load cases and how its pages head a detail of the kind ("%s" the element).
struct SInputDetail {
    const char* prefix;
    const char* loadCount;
    const char* title = "%s";
};

// The row titles of a group's spacing grid: along and across the grain, along and across a
// collar beam, the two directions across a glued-in rod's axis.
enum class ESpacingTitles { Grain, CollarBeam, RodAxes };

// A fastener group a type's pages edit: its element, the title of its fastener grid and the
// titles of its spacing grid's rows.
struct SInputGroup {
    const char* element;
    const char* title;
    ESpacingTitles spacing = ESpacingTitles::Grain;
};

// How a type's check names its inputs: the elements holding material names, its pages' words,
// the element and key whose value picks the kind of its pages (none where the pages do not
// follow a kind), the kinds of detail its position is made of (none for a position that
// is one connection), and the members of its keys record, whose sizes its pages name by the
// member's title ("<title>, Breite", "<title>, Höhe"), and its fastener groups, whose values
// its pages name by the group's grids ("<title>, Durchmesser"); where more than the kind
// picks the page its members stand on (the beam support's post on a beam), the page of the
// kind's element.
struct SInputNames {
    std::span<const SMaterialInput> materials = {};
    std::span<const SPageWords> words = {};
    const char* kindElement = nullptr;
    const char* kindKey = nullptr;
    std::span<const SInputDetail> details = {};
    std::span<const SMemberEntry> members = {};
    std::span<const SInputGroup> groups = {};
    int (*pageOf)(ZVHANDLE kindElement) = nullptr;
    // A value ("anschluss/AufT") that the page of the position's kind hides and its calculation
    // does not take: it is not range-checked, as no user could find it.
    bool (*unused)(ZVHANDLE kindElement, std::string_view name) = nullptr;
};

// How the check of a connection type names its inputs; empty for any other token.
SInputNames ConnectionInputNames(std::string_view type);

// A value of a connection type as its check names it ("balken_0/b", "lasten_0/Nb") in the words
// of its page ("Aufgehängter Balken, Breite", "Lastfall 1, Aufgehängter Balken, N") where the
// type's pages give them, else the name itself; `kind` picks the page of a type whose pages
// differ by its kind (the beam support's "Art"), -1 a kind not known (the words of the first
// kind that has them).
std::string FieldName(const std::string& type, const std::string& name, int kind = -1);

// The refusal of a material name the database does not hold.
std::string UnknownMaterialText(const std::string& name);
