// What a roof detail keeps of the anchoring of a rafter on its purlin: the anchor chosen (a
// rafter-purlin anchor or screws, whether it is verified, the largest number of fasteners) and
// the screws of a screw anchor. Side 0 is the notched support's anchoring, 1 and 2 the ridge
// point's left and right one. The design of the anchor itself belongs to the calculation.
#pragma once

#include "connection/design/formed_part_choice.h"
#include "connection/design/verbind.h"
#include "platform/zvdom/zvdom.h"

class SRoofAnchoringInput {
public:
    explicit SRoofAnchoringInput(int side) : m_side(side) { Reset(); }

    void Reset();
    int Side() const { return m_side; }
    // The child of the detail that holds the choice, and the child of the detail's result that
    // holds the anchor's result.
    const char* ChoiceName() const;
    const char* ResultName() const;
    // The choice from the detail element: documents before 2013.11, or whose detail says
    // "eipu", hold a rafter-purlin anchor of the standard series. Then the screws' group.
    void ReadData(ZVHANDLE detail, double version);
    void WriteData(ZVHANDLE detail);
    // The anchor's result, read from the detail's result element.
    void ReadResult(ZVHANDLE detailResult);

    CFormedPartChoice choice;
    CVerbind group;

private:
    int GroupCode() const { return m_side + 87; }

    int m_side;
};
