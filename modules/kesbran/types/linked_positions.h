// Linked positions: the lap joint, the splice plate and the slotted-in steel plate describe
// joints of the same member in three ways, and each of them writes itself as a new position
// of one of the other two types beside the position (members, loads, code and fastener group
// taken over). The position that owns the three type objects writes the new document.
#pragma once

#include <functional>
#include <string>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CBlatt;
class CLasche;
class CSchlitz;

// What the owner of the type objects gives their export.
class CLinkedPositionOwner {
public:
    virtual ~CLinkedPositionOwner() = default;
    virtual CBlatt& LapJointData() = 0;
    virtual CLasche& SplicePlateData() = 0;
    virtual CSchlitz& SlottedPlateData() = 0;
    // Writes the whole position as a position of type `code` into the document; the
    // position's own type code holds again afterwards.
    virtual BOOL WritePositionAs(ZVHANDLE document, const std::string& code) = 0;
};

// The file of a linked position: the output name without its last four characters followed
// by `suffix`, found and kept in the position's folder as every file beside a position is
// (FileInPositionFolder). Empty, with the reason in `problem`, when the name is too short or
// that rule refuses it.
// With `look`, what stood at the name as checked, for SaveLinkedPosition.
std::string LinkedPositionPath(const std::string& outputFile, const std::string& positionFile,
                               const std::string& suffix, std::string* problem, SNameLook* look = nullptr);
// Saves a new document at `path`, filled by `write`, replacing only what `checked` found at
// the name: a link or another program's file put there since is kept. The caller holds the
// position's lock. "" when saved, otherwise why not, to follow the file's quoted name.
std::string SaveLinkedPosition(const std::string& path, const SNameLook& checked,
                               const std::function<bool(ZVHANDLE document)>& write);
