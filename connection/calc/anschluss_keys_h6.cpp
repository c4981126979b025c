#include "connection/calc/anschluss_keys_h6.h"

#include <string>

SStepJointKeys ReadStepJointKeys(ZVHANDLE anschluss) {
    SStepJointKeys k;
    k.verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    k.oneSided = ZVDOM_GetInt(anschluss, "Einseitig") != 0;
    const std::string art = ZVDOM_GetString(anschluss, "Art");
    for (int i = 0; i < kStepJointKindCount; ++i)
        if (art == kStepJointKinds[i]) k.kind = i;
    k.shear = ZVDOM_GetInt(anschluss, "Q") != 0;
    return k;
}
