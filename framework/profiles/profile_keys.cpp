/*
 * Writing resolves a series and name to catalogue indexes, while reading copies the stored texts
 * back without consulting the catalogue.
 */
#include "framework/profiles/profile_keys.h"

#include "framework/profiles/std_profile.h"

void WriteProfileKeys(ZVHANDLE element, const std::string& prefix, const std::string& reihe,
                      const std::string& name) {
    int folder = -1, profile = -1;
    theStdProfile.FindProfile(reihe, name, folder, profile);
    // Fetched before the first write: for an unknown series the folder index is -1 and this call
    // throws, which leaves the element untouched.
    const int type = theStdProfile.GetProfileType(folder, profile);
    ZVDOM_SetString(element, prefix + "_reihe", reihe);
    ZVDOM_SetString(element, prefix + "_name", name);
    ZVDOM_SetInt(element, prefix + "_typ", type);
    theStdProfile.WriteProfile(folder, profile, ZVDOM_AddChildElement(element, prefix));
}

void ReadProfileKeys(ZVHANDLE element, const std::string& prefix, std::string* reihe, std::string* name) {
    if (reihe) reihe->insert(0, ZVDOM_GetString(element, prefix + "_reihe"));
    if (name) name->insert(0, ZVDOM_GetString(element, prefix + "_name"));
}
