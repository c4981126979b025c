// A connection type that stands on a steel formed part of the catalogue (the beam support, the
// column foot): its choice, the catalogue built on first use for the code and the type's
// members, and the choice's lists in it by the type's list rule. Copies share the catalogue.
#pragma once

#include <memory>

#include "connection/design/formed_part_choice.h"
#include "modules/kesbran/type_base/basis.h"

class CFormedPart;

class CFormedPartType : public CBasis {
public:
    CFormedPartChoice m_choice;
    // The formed-part catalogue for the current code and members (built on first use).
    CFormedPart& FormedParts();
    // The choice's lists in the catalogue: by the stored names, or by the places chosen.
    void FillFormedPartLists(SFormedPartLists& lists);
    // The same lists, the stored choice left as it is.
    void ListFormedParts(SFormedPartLists& lists);
    bool ChooseFormedPart(SFormedPartLists& lists);
    // A part the members fit, by the lists the page offers: the stored choice while the
    // catalogue offers it, else the first type of the first sort and series that offer one.
    // False when none fits; the choice is left as it was then.
    bool ChooseFittingFormedPart();

protected:
    // The type's list rule: the parts of the program `program`, with `presentFilter` only those
    // present.
    CFormedPartType(int program, bool presentFilter) {
        m_rule.program = program;
        m_rule.presentFilter = presentFilter;
    }
    // The type's members the catalogue offers its parts for.
    virtual void SetFormedPartMembers(CFormedPart& parts) const = 0;

private:
    SFormedPartListRule m_rule;
    std::shared_ptr<CFormedPart> m_catalogue;  // copies share it
};
