// The input check of a connection position: selects the check of the connection type
// (native "ZARN" positions by their type, "DOZO" positions by their calculation code,
// "VOZU" positions the roof check) and lets it append one message per finding, each a
// numbered text of the design base's table with the input it points at. It writes no
// document and shows nothing; the calculation and the connection dialogs use the list.
//
// Built so far: the hanger H1. A type whose check is not built yet answers like an
// unknown type (FALSE, no message).
#pragma once

#include "connection/calc/anschluss.h"
#include "connection/calc/plausi_messages.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CAnschlussPlausi : public CAnschluss {
public:
    CAnschlussPlausi();
    ~CAnschlussPlausi();

    // TRUE when the list is empty after the type's check; FALSE when no check ran.
    BOOL Check(ZVHANDLE input, ZVHANDLE loads, CPlausiMessageList* messages, BOOL bWithLoads);

    BOOL CheckH1(CPlausiMessageList& messages, BOOL bWithLoads);

    // Bits telling whether the full-thread screw product of group g may join members a and
    // b: 1 service class 3, 2 a material kind not admitted, 4 fewer than 2 active
    // fasteners, 8 density above 590, 16 not predrilled, 32 "NH C45"/"NH C50".
    int CheckScrewProduct(int a, int b, int g);
    // How many rows across the grain fit beside a slotted-in plate; above and below in cm.
    int GetMaxRowsBesidePlate(int g, double& above, double& below);
    // Step depths against the code limit (stored in `limit`): bits 1, 2, 4, 8, or 16 in
    // design mode; 0 when an element is missing.
    int CheckStepDepth(double& limit);

private:
    void Add(CPlausiMessageList& messages, BYTE error, int number, int page, int grid, int item,
             int column) const;
    // The material record of the group's connector (type text and diameter text without its
    // unit); a record without properties when none is chosen.
    CMateObj ConnectorRecord(const CVerbind& group) const;
    void CheckH1Fasteners(CPlausiMessageList& messages, int bohrung, double strapH);
    void CheckH1Loads(CPlausiMessageList& messages, int bohrung);
};

// The adapter the calculation takes as its `InputChecker`.
void RunInputCheck(ZVHANDLE input, ZVHANDLE loads, CPlausiMessageList& messages);
