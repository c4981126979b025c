/*
 * Turns a design code number into its display name by searching a fixed table, and builds the path
 * of a template file from program and module names. The two functions share nothing. Neither
 * reports a failure: an unlisted code gets a fixed name, and the path is plain text joining.
 */
#include "framework/materials/norm_names.h"

#include "framework/system/file_system.h"

namespace {

struct SNormName {
    int code;
    const char* name;
    const char* shortName;
};

// The search goes by the code column, so the numbers may have gaps. Code 30 gives "EC2 NA (DE)",
// or "EC2" in short form.
constexpr SNormName kNormNames[] = {
    {0, "EC2", "EC2"},
    {2, "SIA 162", "SIA 162"},
    {3, "EC5", "EC5"},
    {4, "DIN 1052 Neu", "DIN 1052 Neu"},
    {5, "DIN 1052", "DIN 1052"},
    {6, "DIN 1045", "DIN 1045"},
    {7, "DIN 18800", "DIN 18800"},
    {8, "EC 3", "EC 3"},
    {9, "DIN 1053", "DIN 1053"},
    {10, "DIN 1053 100", "DIN 1053 100"},
    {11, "SIA 161", "SIA 161"},
    {12, "SIA 262:2003", "SIA 262:2003"},
    {13, "SIA 263:2003", "SIA 263:2003"},
    {14, "SIA 265:2003", "SIA 265:2003"},
    {15, "SIA 266:2003", "SIA 266:2003"},
    {16, "SIA 264:2003", "SIA 264:2003"},
    {17, "SIA 267:2003", "SIA 267:2003"},
    {18, "DIN 1054", "DIN 1054"},
    {19, "DIN 1054-1", "DIN 1054-1"},
    {20, "DIN 4017", "DIN 4017"},
    {21, "DIN 4017-1", "DIN 4017-1"},
    {22, "SIA 163", "SIA 163"},
    {23, "SIA 164", "SIA 164"},
    {24, "SIA 165", "SIA 165"},
    {25, "SIA 166", "SIA 166"},
    {26, "SIA 167", "SIA 167"},
    {27, "SIA 261:2003", "SIA 261:2003"},
    {28, "EC7", "EC7"},
    {30, "EC2 NA (DE)", "EC2"},
    {31, "EC3 NA (DE)", "EC 3"},
    {32, "EC5 NA (DE)", "EC5"},
};

}  // namespace

std::string GetNormName(int code, BOOL bShort) {
    for (const SNormName& n : kNormNames) {
        if (n.code == code) return bShort ? n.shortName : n.name;
    }
    // Codes without a row end here, for example 1, 29 and -1.
    return "DIN 1045-1";
}

std::string GetTemplatePath(const std::string& program, const std::string& module) {
    std::string path = GetSharedDataDir() + "/Vorlagen/ZV-" + program;
    // Program "A" with module "B" gives "ZV-A_B Vorbelegung.zvx"; without a module the underscore
    // is dropped too.
    if (!module.empty()) path += "_" + module;
    return path + " Vorbelegung.zvx";
}
