// Session type 4, splice plate H4: the type's set-up call; its results are the generic group
// queries.
#include "platform/velbrack/session.h"
#include "platform/velbrack/velbrack.h"

using namespace vlbk;

extern "C" {

ZEV_API BOOL VLBK_BUTTSTRAP_SetType(VLBKHANDLE session, int kind, int twoPlates, double distance, int verify,
                                    int mode) {
    VLBK_LOG(session, "VLBK_BUTTSTRAP_SetType", kind, twoPlates, distance, verify, mode);
    return Store(session, [&](Session& s) {
        if (s.type != 4) s.Note("VLBK_BUTTSTRAP_SetType belongs to session type 4");
        SpliceSetup& k = s.splice;
        k.set = true;
        if (kind < 0 || kind > 5) {
            s.Note("splice plate kind " + std::to_string(kind) + " unknown: taken as 0");
            kind = 0;
        }
        k.kind = kind;
        k.twoPlates = twoPlates != 0;
        k.distance = Size(s, distance, "Abstand");
        k.verify = verify != 0;
        if (mode < 0 || mode > 2) {
            s.Note("group mode " + std::to_string(mode) + " unknown: taken as 0");
            mode = 0;
        }
        k.mode = mode;
        return true;
    });
}

}  // extern "C"
