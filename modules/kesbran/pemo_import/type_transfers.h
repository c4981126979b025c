// The transfer of a node into each connection type's data object: members, cross-sections,
// materials, fasteners and the loads taken over at the node. Each returns why it could not
// take the node ("" when it did); the object is then not to be written.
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
