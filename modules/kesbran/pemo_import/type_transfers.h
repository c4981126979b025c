// The transfer of a node into each connection type's data object: members, cross-sections,
// materials, fasteners and the loads taken over at the node. Each returns why it could not
// take the node ("" when it did); the object is then not to be written. Beside each transfer,
// what the import dialog offers its type (kPemoImport<token>).
#pragma once

#include <string>

#include "modules/kesbran/pemo_import/transfer_common.h"

class CAufh;
class CBlatt;
class CDKreis;
class CLasche;
class CSchlitz;
class CPressung;
class CVersatz;
class CZapfen;
class CDach;
class CKlebung;

// The bending axes the import dialog offers a type's loads about once a node is chosen; before,
// a page offers "y-Achse", and "z-Achse" in a spatial system unless its type takes y alone.
enum class EPemoAxes {
    kY,      // "y-Achse"
    kYZ,     // "y-Achse", and "z-Achse" in a spatial system
    kPlate,  // by the slotted plate's arrangement at its support
    kBoth,   // "beide Achsen"
    // none of its own: "y-Achse" on its page, and before a node is chosen also "z-Achse" in a
    // spatial system; nothing for its module in the all-types mode
    kNone,
};

// What the import dialog offers a connection type besides its codes.
struct SPemoTypeImport {
    EPemoAxes axes = EPemoAxes::kY;
    // it takes the results of the nonlinear calculation only
    bool nonlinearOnly = false;
};

#define ZEV_PEMO_TYPE_IMPORT(token, number, name, loads, verdict) \
    extern const SPemoTypeImport kPemoImport##token;
ZEV_CONNECTION_TYPES(ZEV_PEMO_TYPE_IMPORT)
#undef ZEV_PEMO_TYPE_IMPORT

// That of connection family 1 … 10, or null.
const SPemoTypeImport* PemoTypeImport(int family);

std::string PemoTransferH1(CAufh& aufh, const SPemoTransferInput& in);
std::string PemoTransferH2(CBlatt& blatt, const SPemoTransferInput& in);
std::string PemoTransferH3(CDKreis& dkreis, const SPemoTransferInput& in);
std::string PemoTransferH4(CLasche& lasche, const SPemoTransferInput& in);
std::string PemoTransferH5(CSchlitz& schlitz, const SPemoTransferInput& in);
std::string PemoTransferH6(CVersatz& versatz, const SPemoTransferInput& in);
std::string PemoTransferH7(CZapfen& zapfen, const SPemoTransferInput& in);
std::string PemoTransferH8(CDach& dach, const SPemoTransferInput& in);
std::string PemoTransferH9(CPressung& pressung, const SPemoTransferInput& in);
std::string PemoTransferH10(CKlebung& klebung, const SPemoTransferInput& in);
