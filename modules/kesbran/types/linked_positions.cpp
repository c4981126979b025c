#include "modules/kesbran/types/linked_positions.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "framework/position_data/base_data.h"
#include "framework/system/position_folder.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/nocase.h"
#include "platform/win/position_lock.h"

// named: the type files share one unity build
namespace linked_detail {

// St 37 by its old name, which only the old code lists; under the others the plate takes the
// code's first structural steel (S235 under EC 3), as its input check reads no other name
constexpr const char* kLinkedPlateSteel = "Stahl St37";

int IndexOf(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsNoCase(list[i], text)) return static_cast<int>(i);
    return -1;
}

// The fastener of `from` chosen by its names from the target group's catalogues: the three
// types offer different kinds, so the same index would name another fastener. False when the
// target does not offer it. The group's code and system must be set before.
bool TakeFastener(const CVerbind& from, CVerbind& to, int groupCode, bool withDiameter) {
    to.FillKindList(groupCode);
    const int kind = IndexOf(to.m_Kinds, from.KindText());
    if (kind < 0) return false;
    to.m_nKind = kind;
    to.FillTypeList(false);
    const int type = IndexOf(to.m_Types, from.TypeText());
    if (type < 0) return false;
    to.m_nType = type;
    to.FillDiameterList(withDiameter, false);
    const int diameter = IndexOf(to.m_Diameters, from.DiameterText());
    if (diameter < 0 && withDiameter) return false;
    to.m_nDiameter = diameter < 0 ? 0 : diameter;
    to.AnzF = from.AnzF;
    to.AnzS = from.AnzS;
    // the count of the layout, as the target's check derives it
    to.Anz = to.AnzF * to.AnzS;
    return true;
}

// The loads sized to the source's and every case copied; a target's earlier cases never stay.
template <class Result>
void TakeLoads(const std::vector<CH245Load>& from, std::vector<CH245Load>& loads,
               std::vector<Result>& results) {
    loads.assign(from.size(), CH245Load{});
    results.assign(from.size(), Result{});
    for (std::size_t i = 1; i < from.size(); ++i) {
        loads[i].Nb = from[i].Nb;
        loads[i].Qz = from[i].Qz;
        loads[i].My = from[i].My;
        loads[i].HZ = from[i].HZ;
    }
}

// The code, page, moisture class and choice of verification or design every target takes.
template <class Source, class Target>
void TakeSettings(const Source& from, Target& to) {
    to.SetCode(from.Norm, from.NAD);
    to.pageNr = from.pageNr;
    to.Feuchte = from.Feuchte;
    to.Nachweis = from.Nachweis;
    to.BemAuf = from.BemAuf;
}

void TakeMemberSize(const CBauteil& from, CBauteil& to) {
    to.b = from.b;
    to.h = from.h;
    to.Mat = from.Mat;
}

// A slotted-in plate as thick [mm] as the member is wide [cm], as high as the member.
void TakeMemberAsSlotted(const CBauteil& member, CSchlitz& to) {
    TakeMemberSize(member, to.balken);
    to.SetPlate(member.b.GetValue(), 10 * member.h.GetValue(), to.Norm == 0 ? kLinkedPlateSteel : "");
    to.Anz_Bleche = false;
    to.Mittig = 0;
}

// The frame of every direction: the target takes the source's values, the owner writes the
// whole position as the target type into a new document beside the position, and saves it.
BOOL WriteLinkedPosition(const CBasis& source, const char* targetCode, const char* suffix,
                         const std::function<bool(CLinkedPositionOwner&)>& take) {
    auto* owner = dynamic_cast<CLinkedPositionOwner*>(source.GetOwner());
    if (owner == nullptr) {
        AfxMessageBox(
            "Die verknüpfte Position kann nicht geschrieben werden: die Position ist nicht geöffnet.",
            MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    std::string problem;
    SNameLook checked;
    const std::string path =
        LinkedPositionPath(source.GetOutputFileName(), ZVDOM_GetCompleteFileName(source.GetDocument()),
                           suffix, &problem, &checked);
    if (path.empty()) {
        AfxMessageBox("Die verknüpfte Position wird nicht geschrieben: " + problem, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // one run per position: the linked position is checked and written under its lock
    const std::unique_ptr<CPositionLock> lock = CPositionLock::Take(path, problem);
    if (!lock) {
        AfxMessageBox("Die verknüpfte Position \"" + path + "\" wird nicht geschrieben: " + problem,
                      MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // a linked position written earlier may hold input of its own
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)) &&
        AfxMessageBox("Die Datei \"" + path + "\" ist bereits vorhanden.\nSoll sie ersetzt werden?",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (!take(*owner)) {
        AfxMessageBox(
            "Die verknüpfte Position wird nicht geschrieben: der Verbindungstyp bietet das "
            "Verbindungsmittel dieser Position nicht an.",
            MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    const std::string failed = SaveLinkedPosition(path, checked, [&](ZVHANDLE document) {
        return owner->WritePositionAs(document, targetCode) != FALSE;
    });
    if (!failed.empty()) {
        AfxMessageBox("Die verknüpfte Position \"" + path + "\"" + failed, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return TRUE;
}

// What a direction needs of its target type: its code and file suffix, its object at the
// owner, its fastener group with the group's system, catalogue code and whether it takes a
// diameter, and the layout of its groups. The source's spacings fit another joint and the
// target's defaults have none (a spacing of 0 leaves no effective fastener): the groups are laid
// out at the minima of the target's members and loads, as a reader lays out a group stored
// without spacings.
struct STargetGroup {
    CVerbind& group;
    int system, code;
    bool withDiameter;
};
template <class Target>
struct SLinkedTarget;
template <>
struct SLinkedTarget<CBlatt> {
    static constexpr const char* kCode = "H2";
    static constexpr const char* kSuffix = "_Bl.zvx";
    static CBlatt& Of(CLinkedPositionOwner& owner) { return owner.LapJointData(); }
    static constexpr int kGroups = 1;
    static STargetGroup Group(CBlatt& t, int) { return {t.m_group, 10, 20, t.Nachweis || t.BemAuf != 2}; }
    static void LayOut(CBlatt& t) {
        t.DeriveFromInput();
        t.m_group.SetMinimumSpacingsCentred(t.IsUprightLap() ? t.balken.h.GetValue() : t.balken.b.GetValue());
    }
};
template <>
struct SLinkedTarget<CLasche> {
    static constexpr const char* kCode = "H4";
    static constexpr const char* kSuffix = "_La.zvx";
    static CLasche& Of(CLinkedPositionOwner& owner) { return owner.SplicePlateData(); }
    static constexpr int kGroups = 2;
    static STargetGroup Group(CLasche& t, int k) {
        return {t.m_groups[static_cast<std::size_t>(k)], 20, 40 + k, t.Nachweis || t.BemAuf != 2};
    }
    static void LayOut(CLasche& t) {
        t.DeriveFromInput();
        for (CVerbind& g : t.m_groups)
            g.SetMinimumSpacingsCentred(std::min(t.balken.h.GetValue(), t.lasche.h.GetValue()));
    }
};
template <>
struct SLinkedTarget<CSchlitz> {
    static constexpr const char* kCode = "H5";
    static constexpr const char* kSuffix = "_Sb.zvx";
    static CSchlitz& Of(CLinkedPositionOwner& owner) { return owner.SlottedPlateData(); }
    static constexpr int kGroups = 2;
    static STargetGroup Group(CSchlitz& t, int k) {
        return {t.m_groups[static_cast<std::size_t>(k)], 22, 50 + k, t.Nachweis};
    }
    static void LayOut(CSchlitz& t) {
        t.DeriveFromInput();
        for (CVerbind& g : t.m_groups) g.SetMinimumSpacingsForAngle();
        // the rows centred in the member with the row spacing now given
        t.DeriveFromInput();
    }
};

// One direction: the target from its defaults takes the source's settings, loads and group
// distance, then what `fill` sets for the direction, then the fastener of `group`.
template <class Target, class Source, class Fill>
BOOL Export(const Source& from, const CVerbind& group, Fill fill) {
    using T = SLinkedTarget<Target>;
    return WriteLinkedPosition(from, T::kCode, T::kSuffix, [&](CLinkedPositionOwner& owner) {
        Target& to = T::Of(owner);
        to.SetDefaults();
        TakeSettings(from, to);
        TakeLoads(from.m_loads, to.m_loads, to.m_results);
        to.Abstand = from.Abstand;
        fill(to);
        // the members store the strengths of the materials and sizes they took
        to.LoadMaterials();
        // a target of two groups (the hinged and the rigid one of a splice of kind 4 or 5, the
        // two of a slotted plate) joins with the source's fastener in both, not with a default
        for (int k = 0; k < T::kGroups; ++k) {
            const STargetGroup g = T::Group(to, k);
            g.group.SetCode(from.Norm, from.NAD);
            g.group.SetSystem(g.system);
            if (!TakeFastener(group, g.group, g.code, g.withDiameter)) return false;
        }
        T::LayOut(to);
        return true;
    });
}

}  // namespace linked_detail

namespace ld = linked_detail;

std::string LinkedPositionPath(const std::string& outputFile, const std::string& positionFile,
                               const std::string& suffix, std::string* problem, SNameLook* look) {
    if (outputFile.size() <= 4 && !positionFile.empty()) {
        if (problem) *problem = "die Position hat keinen Ausgabenamen.";
        return {};
    }
    const std::string stem =
        outputFile.size() > 4 ? outputFile.substr(0, outputFile.size() - 4) : std::string();
    return FileInPositionFolder(positionFile, stem + suffix, problem, look);
}

std::string SaveLinkedPosition(const std::string& path, const SNameLook& checked,
                               const std::function<bool(ZVHANDLE document)>& write) {
    const ZVHANDLE document = ZVDOM_CreateDoc(path);
    bool saved = write(document);
    // only over what the check found at the name: a link or file put there since is kept
    saved = saved && ZVDOM_SaveDocAsReplacing(document, path, checked) != FALSE;
    const bool planted = !saved && errno == EEXIST;
    ZVDOM_CloseDoc(document);
    if (saved) return {};
    return planted ? std::string(" wird nicht geschrieben: ") + kChangedSinceChecked
                   : std::string(" konnte nicht gespeichert werden.");
}

// Lap joint: kind 1 a splice plate, any other kind a slotted-in plate.
BOOL CBlatt::SaveAsLinkedPosition(int kind) {
    const bool lying = !IsUprightLap();
    if (kind == 1) {
        return ld::Export<CLasche>(*this, m_group, [&](CLasche& to) {
            to.balken.CopyFrom(balken);
            to.lasche.CopyFrom(balken);
            to.lasche.b = balken.b.GetValue() / 2;
            to.Art = lying ? 4 : (Gruppen != 0 ? 1 : 0);
            to.Beidseitig = true;
        });
    }
    return ld::Export<CSchlitz>(*this, m_group, [&](CSchlitz& to) {
        ld::TakeMemberAsSlotted(balken, to);
        to.Gelenkig = lying;
        to.System = lying ? 2 : 0;
    });
}

// Splice plate: kind 1 a lap joint, any other kind a slotted-in plate.
BOOL CLasche::SaveAsLinkedPosition(int kind) {
    const bool pair = Art == 1 || Art == 3;
    if (kind == 1) {
        return ld::Export<CBlatt>(*this, m_groups[0], [&](CBlatt& to) {
            to.balken.CopyFrom(balken);
            to.Schnitt = 10;
            to.Gruppen = pair ? 1 : 0;
            to.m_group.lad = m_groups[0].lad;
        });
    }
    return ld::Export<CSchlitz>(*this, m_groups[0], [&](CSchlitz& to) {
        ld::TakeMemberAsSlotted(balken, to);
        to.Gelenkig = !pair;
        to.System = Art > 3 ? 2 : 0;
    });
}

// Slotted-in plate: kind 1 a lap joint, any other kind a splice plate.
BOOL CSchlitz::SaveAsLinkedPosition(int kind) {
    if (kind == 1) {
        return ld::Export<CBlatt>(*this, m_groups[0], [&](CBlatt& to) {
            ld::TakeMemberSize(balken, to.balken);
            to.Schnitt = Gelenkig ? 20 : 10;
            to.Gruppen = Gelenkig ? 0 : 1;
        });
    }
    return ld::Export<CLasche>(*this, m_groups[0], [&](CLasche& to) {
        ld::TakeMemberSize(balken, to.balken);
        ld::TakeMemberSize(balken, to.lasche);
        to.lasche.b = balken.b.GetValue() / 2;
        to.Art = System == 2 ? (Gelenkig ? 4 : 5) : (Gelenkig ? 0 : 1);
        to.Beidseitig = true;
    });
}
