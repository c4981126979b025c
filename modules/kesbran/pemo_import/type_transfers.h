// The transfer of a node into each connection type's data object: members, cross-sections,
// materials, fasteners and the loads taken over at the node. Each returns why it could not
// take the node ("" when it did); the object is then not to be written. Beside each transfer,
// the type's record that the node transfer and the dialog reach it by (kPemoImport<token>).
#pragma once

#include <memory>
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

class CBasis;

// What the import does for a connection type besides its codes: what the dialog offers it, its
// data object and the transfer of a node into it.
struct SPemoTypeImport {
    EPemoAxes axes = EPemoAxes::kY;
    // it takes the results of the nonlinear calculation only
    bool nonlinearOnly = false;
    // a data object of the type with its defaults
    std::unique_ptr<CBasis> (*create)() = nullptr;
    // the transfer into an object, which is to be of the type
    std::string (*transfer)(CBasis& object, const SPemoTransferInput& in) = nullptr;
};

// The members of a type's record for its data class T and its transfer.
template <class T>
std::unique_ptr<CBasis> PemoCreate() {
    auto object = std::make_unique<T>();
    object->SetDefaults();
    return object;
}
template <class T, std::string (*Transfer)(T&, const SPemoTransferInput&)>
std::string PemoTyped(CBasis& object, const SPemoTransferInput& in) {
    T* typed = dynamic_cast<T*>(&object);
    if (!typed) return "das Objekt der Position ist von einem anderen Verbindungstyp";
    return Transfer(*typed, in);
}

// per type: kPemoImportH1, kPemoImportH2, kPemoImportH3, kPemoImportH4, kPemoImportH5, kPemoImportH6,
// kPemoImportH7, kPemoImportH8, kPemoImportH9, kPemoImportH10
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
