// The roof's notch and anchorage section: a rafter notched onto a purlin and anchored to it
// against uplift (a notched support, or either rafter of a ridge point on a ridge purlin). It
// writes the notch depth or its check, the bearing pressure on rafter and purlin (the flange of
// a steel purlin instead), the net section of the notched rafter, the anchor by screws or by a
// formed part and its approval, the tension perpendicular to the grain the anchor causes and
// the torsion moments of the purlin.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

class CAnschlussOutput;

// The cells the roof's verification tables share.
namespace roof_cells {
// "\ql <translated text>:"
std::string Label(const char* text);
// The word between a utilisation and its bound 1.00: less or equal below 1.0, a red greater
// sign from 1.0 on (and for a value that is no number).
std::string Compared(double rel);
// A row of the four-column tables: label, left cell, an empty cell, right cell.
void Row(const std::string& label, const std::string& left, const std::string& right);
}  // namespace roof_cells

class CRoofAnchorageSection {
public:
    // The writer's members 0 (rafter) and 1 or 3 (purlin) are read; `verification` is the
    // roof's verification flag (design mode when clear).
    CRoofAnchorageSection(CAnschlussOutput& writer, bool verification)
        : m_w(writer), m_verification(verification) {}

    // Side 0 notched support k, 1 and 2 the left and right rafter of ridge point k. True when
    // the purlin needs a reinforcement against tension perpendicular to the grain. A native
    // item without its anchorage input or result, or another side, writes nothing.
    bool Write(long k, bool noCrackFactor, int side);

private:
    void Notch(bool noCrackFactor);
    void Bearing();
    void SteelFlange();
    void NetSection();
    void NetSectionStrengths(ZVHANDLE set);
    // The anchorage up to the tension checks; false when they are not reached.
    bool Anchorage();
    void Screws();
    void ScrewModes();
    // False when the formed part cannot hold (the tension checks are then left out).
    bool FormedPart();
    void PartTable(bool nails, bool hor);
    bool Tension();
    void Torsion();
    // A load value of the load case with that number (from 1) of the section's item.
    double LoadValue(long loadCase, const char* nativeKey, const char* flatKey) const;
    ZVHANDLE CaseSet(long loadCase) const;
    std::string CaseLabel(long loadCase) const;

    CAnschlussOutput& m_w;
    bool m_verification;
    int m_side = 0;
    // input item, result item, anchorage input and result child, side element S
    ZVHANDLE m_item = 0, m_result = 0, m_anchorInput = 0, m_anchorResult = 0, m_set = 0;
    bool m_steelPurlin = false;
    std::string m_art;
};
