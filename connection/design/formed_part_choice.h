// The steel formed part chosen for a support (kind, series, type, which forces it takes)
// together with its design result per force direction: the design force, characteristic
// and design resistance, utilisation, the direction's text and load-duration class, and the
// combined utilisation. Stored as a child of the position (as a rule "Formteil"); the
// calculations read the choice and write the result, the documents and drawings read it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

class CFormedPart;
class CFormedPartChoice;

// The three selection lists of a formed-part choice (sorts, series of the chosen sort, types of
// the chosen series) and the places chosen in them. An empty level holds the one entry " ".
struct SFormedPartLists {
    std::vector<std::string> sorts, series, types;
    int sort = 0, serie = 0, type = 0;
    // The chosen series offers a type.
    bool HasTypes() const { return !types.empty() && types.front() != " "; }
};

// How a type asks the catalogue for its lists: the catalogue's program index, whether the
// choice's present directions filter the parts, the catalogue's vertical flag of the type
// list, and which sorts it leaves out (none: it offers all of them).
struct SFormedPartListRule {
    int program = 0;
    bool presentFilter = false;
    bool verticalTypes = false;
    std::vector<std::string> sortsLeftOut;
};

// The place of `name` in `list` without regard to case, 0 when it is not there (or empty);
// the name then becomes the list's own text. A list of the one blank entry empties it.
int ChooseCatalogueEntry(const std::vector<std::string>& list, std::string& name);

// The lists for the places chosen in them, each place outside its list moved to the first entry;
// the present directions of `choice` filter them when the rule says so.
void FillFormedPartListsAt(CFormedPart& part, const SFormedPartListRule& rule,
                           const CFormedPartChoice& choice, SFormedPartLists& lists);

class CFormedPartChoice {
public:
    // The twelve force directions: 0-5 the positive parts of F1, H1, H2, Mx, My, Mz, 6-11
    // the magnitudes of their negative parts.
    static constexpr int kDirections = 12;

    CFormedPartChoice() { Reset(); }

    void Reset();
    // A missing child leaves the record unchanged.
    void ReadData(ZVHANDLE element, const std::string& childName);
    void WriteData(ZVHANDLE parent, const std::string& childName) const;
    void ReadResult(ZVHANDLE element, const std::string& childName);
    void WriteResult(ZVHANDLE element, const std::string& childName) const;
    // The catalogue's design result after its load cases: resistances, utilisations,
    // directions, fasteners, design forces and the type; the largest utilisation (at least 0).
    double TakeResults(const CFormedPart& part);
    // The catalogue's lists for the stored names, each name kept while its level offers it and
    // otherwise the level's first entry; a found type is selected in the catalogue.
    void FillFormedPartLists(CFormedPart& part, const SFormedPartListRule& rule, SFormedPartLists& lists);
    // The lists for the places chosen in them (a place outside its list is the first entry):
    // with a type the choice takes the three names and the catalogue selects the part.
    // False when the chosen series offers no type; the names are left as they were then.
    bool ChooseFormedPart(CFormedPart& part, const SFormedPartListRule& rule, SFormedPartLists& lists);
    // The series of example values that ship with the program: no maker's approval stands
    // behind them, and the documents say so.
    bool ExampleValues() const { return Herst == "Beispielwerte"; }

    std::string Art;
    std::string Herst;
    std::string Reihe;
    std::string Typ;
    std::string VM;
    std::string VM2;
    bool hor = false;
    bool nach = true;
    bool konst = true;
    bool Teil = false;
    bool WithPartial = false;
    int F1vorh = 1, F2vorh = 1, H1vorh = 1, H2vorh = 1;
    int M1vorh = 0, M2vorh = 0;
    std::array<int, kDirections> KLED{};
    int KLED_Rdv = 0;
    int Anz1 = 0, Anz2 = 0;
    int Geom = 0;
    int max = 0;
    int nurH = 0;
    std::array<double, kDirections> Fd{}, Rk{}, Rd{}, rRd{};
    // How each R_d follows from its R_k (CFormedPartResult::Rule), the k_mod of the timber rule
    // and γ_M of connections: 0 where a stored result holds none.
    std::array<double, kDirections> kmod{};
    std::array<int, kDirections> RdRule{};
    double gammaM = 0;
    double rRdv = 0;
    std::array<std::string, kDirections> DN;
};
