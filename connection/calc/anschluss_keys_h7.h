// The connection keys of a beam support H7 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include <vector>

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The beam support's two members by their index in the calculation, the order of their elements.
inline constexpr int kSupportBeam = 0;  // "balken_0": the beam supported (absent from a notch)
inline constexpr int kSupportMain = 1;  // "balken_1": the main beam, the sill, the notched beam

// The page of compression on a support (kind 1, arrangement "TypC" 4): a post on a beam.
inline constexpr int kPostOnBeam = 4;

// The members of each kind ("Art") with the titles their pages head their grids with; the page
// of a post on a beam heads the same members otherwise. Another program's position gives the
// size of the supported beam, or of the notched beam where the notch is the support.
inline constexpr SMemberEntry kBeamSupportMembers[] = {
    {"balken_0", "Nebenträger", kSupportBeam, kSupportBeam, 0, true},
    {"balken_1", "Hauptträger", kSupportMain, kSupportMain, 0},
    {"balken_0", "Balken", kSupportBeam, kSupportBeam, 1, true},
    {"balken_1", "Schwelle", kSupportMain, kSupportMain, 1},
    {"balken_1", "Hauptträger", kSupportMain, kSupportMain, 2, true},
    {"balken_0", "Nebenträger", kSupportBeam, kSupportBeam, 3, true},
    {"balken_1", "Hauptträger", kSupportMain, kSupportMain, 3},
    {"balken_0", "Stütze", kSupportBeam, kSupportBeam, kPostOnBeam, true},
    {"balken_1", "Balken", kSupportMain, kSupportMain, kPostOnBeam},
};

// The kinds ("Art") as the settings page lists them.
inline constexpr const char* kBeamSupportKindNames[] = {"mit Stahlformteil", "über Querpressung",
                                                        "mit Ausklinkung", "mit Zapfen"};
// The kinds a design code offers, in the order of the settings page's list: the old code and
// SIA 265 the tenon only, DIN 1052 compression and the tenon, EN 1995 the formed part,
// compression and the notch, and with the German annex the tenon too.
std::vector<int> BeamSupportKindsOffered(int norm, int nad);
bool BeamSupportKindOffered(int norm, int nad, int art);
// The kinds the calculation takes under a code: those offered, and under EN 1995 the tenon with
// every annex, as the frame program's nodes convert to it.
bool BeamSupportKindCalculated(int norm, int nad, int art);

// The page the members stand on, by which the pages title them and the check names them: the
// kind, or the page of a post on a beam.
constexpr int BeamSupportPage(int art, int typC) {
    return art == 1 && typC == 4 ? kPostOnBeam : art;
}
// A member's title on that page; "" where the page shows no such member.
const char* BeamSupportMemberTitle(int page, int calc);
// The first rows, of the formed part, give each member's element by its index.
static_assert(kBeamSupportMembers[kSupportBeam].calc == kSupportBeam &&
              kBeamSupportMembers[kSupportMain].calc == kSupportMain);

struct SBeamSupportKeys {
    int art = 0;         // 0 steel formed part, 1 compression on a sill, 2 notched end, 3 tenon
    int typC = 0;        // the sill's arrangement 0-3 (edge or middle beam, middle or end support), 4 a post
    int typN = 0;        // 1: the notch at the beam's top
    bool eine = false;   // one beam on the sill
    double abst = 0;     // the beams' spacing, or the post's distance from the support [cm]
    double sAbst = 0;    // the sill's axis to the load on the beam [cm]
    double zaB = 0;      // the post's tenon width [cm]
    double aufT = 0;     // the support's depth [cm]
    double anteilG = 0;  // the share of permanent loads
    int keinKCR = 0;     // 1: the crack factor is left out of the shear check

    // The kinds 0 to 3; another one calculates nothing.
    bool KnownKind() const { return art >= 0 && art <= 3; }
    // A post standing on the sill, not beams lying on it.
    bool Post() const { return typC == 4; }
    bool NotchAtTop() const { return typN != 0; }
    // The page the members stand on.
    int Page() const { return BeamSupportPage(art, typC); }
    // The engine's press type: the arrangements 0 and 1 one up, the others two up (3 is none).
    int PressType() const;
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SBeamSupportKeys ReadBeamSupportKeys(ZVHANDLE anschluss);
