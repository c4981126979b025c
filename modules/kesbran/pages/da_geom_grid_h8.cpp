/*
 * Shows and edits one member of a roof detail, or the cleat of a rafter foot, as rows of a grid.
 * The code m_nCode, 81 to 91, fixes which one, and Bind turns it into pointers to the detail now
 * selected. FillRoofGrid lays the rows down on spare variables; UpdateRoofGridData binds them to
 * the roof, saves or shows them, and then hides those that do not apply. Edits arrive by
 * OnComboSelected and OnCellValueChanged, which change the roof, adjust what depends on the edit,
 * derive values and redraw the preview.
 */
#include "modules/kesbran/pages/da_geom_grid_h8.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/profiles/std_profile.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace roof_geometry {

// Gives the first match, or -1. ShowRoofPurlinProfiles raises that -1 to 0, so an unknown series
// shows the first folder.
int IndexNoCase(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsNoCase(list[i], text)) return static_cast<int>(i);
    return -1;
}

// Items of the roof rows (the item codes of the geometry grid).
enum : int {
    // These numbers are also written out in the FocusPicked tables of the pages, such as 45 for
    // the purlin's height and 47 and 48 for the two notches. A code changed here has to be changed
    // there.
    kNotch = 1,
    kRidgeWith = 2,
    kA1 = 7,
    kA2 = 8,
    kPieces = 9,
    kCleatTop = 10,
    kCleatDepth = 11,
    kCleatLength = 13,
    kTransfer = 15,
    kSafetyBolt = 18,
    kDiameter = 22,
    kKind = 23,
    kKindType = 24,
    kAlignment = 43,
    kPurlinWidth = 44,
    kPurlinHeight = 45,
    kNotchLeft = 47,
    kNotchRight = 48,
    kSeries = 49,
    kProfile = 50,
    kPurlinOf = 51,
};

// A choice list shows one blank entry where it has none.
std::vector<std::string> NonEmpty(const std::vector<std::string>& list) {
    return list.empty() ? std::vector<std::string>{" "} : list;
}

void ToRadians(CBauteil& m) {
    // The grid edits the degrees in WinkG, and the radians in WinkR have to follow each edit. 45
    // degrees become about 0.785.
    m.WinkR = m.WinkG.GetValue() * std::numbers::pi / 180.0;
}

const std::vector<std::string> kCleatSteel = {"S235", "S275", "S355"};
// The cleat's bolts are graded by strength class; the display offers these in place of the
// steels of the build.
const std::vector<std::string> kBoltGrades = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};

// The "Verb.-mittelart" row is left out where the kind has one type of its own name.
bool IsFastenerTypeRowNeeded(const CVerbind& g) {
    // In doubt the row stays: with no type, with several, or with a kind index outside the list.
    // It goes only if the single type has the same text as the chosen kind.
    if (g.m_Types.size() != 1 || g.m_Kinds.empty()) return true;
    const int kind = g.m_nKind;
    return kind < 0 || kind >= static_cast<int>(g.m_Kinds.size()) ||
           g.m_Types.front() != g.m_Kinds[static_cast<std::size_t>(kind)];
}

// The detail a roof code edits, and the member it binds.
struct SRoofBinding {
    // At most one of the four detail pointers is set, and none of them without a roof or with an
    // index outside the list. They point into the roof's own lists, so a binding is meant for use
    // at once and not for keeping.
    CFirst* ridge = nullptr;
    CKehlb* joint = nullptr;
    CFuss* foot = nullptr;
    CAuskl* notch = nullptr;
    CBauteil* member = nullptr;
};

// The member each code 81 to 91 shows: its detail's kind and its index in the detail (the
// ridge's straps stand for its purlin while it has none; the cleat is no member).
struct SRoofCode {
    int kind;
    int member;
};
// Marks a code that shows the detail itself. Bind then leaves the member null while the detail
// pointer is set.
constexpr int kNoMember = -1;
constexpr SRoofCode kRoofCodes[] = {
    {kRoofRidgeDetail, 0},  {kRoofRidgeDetail, 1},  {kRoofRidgeDetail, 2},       {kRoofCollarDetail, 0},
    {kRoofCollarDetail, 1}, {kRoofCollarDetail, 2}, {kRoofFootDetail, 0},        {kRoofFootDetail, 1},
    {kRoofNotchDetail, 0},  {kRoofNotchDetail, 1},  {kRoofFootDetail, kNoMember}};

SRoofCode RoofCode(int code) {
    // Code 83 is entry 2, the ridge's third member; code 91 is entry 10, the foot without a
    // member. Any other number gives kind -1, which Bind answers with an empty binding.
    constexpr int first = 81, count = static_cast<int>(std::size(kRoofCodes));
    return code >= first && code < first + count ? kRoofCodes[code - first] : SRoofCode{-1, kNoMember};
}

SRoofBinding Bind(CDach* roof, int code) {
    SRoofBinding b;
    if (!roof) return b;
    // Looks up the selected detail, or gives null if the index is outside the list. The return
    // type is spelled out because the two results, a pointer and nullptr, would not give one
    // deduced type.
    const auto at = [](auto& list, int i) -> decltype(&list[0]) {
        return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
    };
    const auto member = [](auto* detail, int k) -> CBauteil* {
        return detail && k != kNoMember ? &detail->Bauteile[static_cast<std::size_t>(k)] : nullptr;
    };
    // The index used is the one the roof holds for that kind of detail, so the same grid shows
    // another detail as soon as the selection moves.
    const SRoofCode c = RoofCode(code);
    switch (c.kind) {
        case kRoofRidgeDetail:
            b.ridge = at(roof->m_first, roof->IFi);
            // the ridge's third grid shows its straps, or its purlin where it rests on one
            b.member =
                member(b.ridge, c.member == 2 && b.ridge && b.ridge->Bauteile[2].Exist == 0 ? kRoofRidgePurlin
                                                                                            : c.member);
            break;
        case kRoofCollarDetail:
            b.joint = at(roof->m_kehlb, roof->IKb);
            b.member = member(b.joint, c.member);
            break;
        case kRoofFootDetail:
            b.foot = at(roof->m_fuss, roof->IFu);
            b.member = member(b.foot, c.member);
            break;
        case kRoofNotchDetail:
            b.notch = at(roof->m_auskl, roof->IAk);
            b.member = member(b.notch, c.member);
            break;
        default:
            break;
    }
    return b;
}

}  // namespace roof_geometry

using namespace roof_geometry;

CBasis* CRoofGeomGrid::TypeObject() const {
    return m_pDach;
}

void CRoofGeomGrid::SelectMember() {
    SelectRoofMember();
}

void CRoofGeomGrid::FillGrid() {
    FillRoofGrid();
}

int CRoofGeomGrid::UpdateGridData(BOOL save) {
    return UpdateRoofGridData(save);
}

void CRoofGeomGrid::OnCheckToggled(int row, int col) {
    // The base class flips the box first, and then the save can store the new state. Among these
    // grids, code 83 is the one with a check row.
    CSimpleGrid::OnCheckToggled(row, col);
    if (m_nCode == 83) {
        UpdateGridData(TRUE);
        DeriveFromInput();
        UpdatePreview();
    }
}

void CRoofGeomGrid::OnComboSelected(int row, int col, int /*index*/) {
    // The choice is read from the cell, and the row is turned into its item code, because the same
    // item can stand in different rows from code to code.
    const int choice = GetChoiceIndex(row, col);
    OnRoofComboSelected(ItemOfRow(row), choice);
}

void CRoofGeomGrid::OnCellValueChanged(int row, int /*col*/, int type) {
    // Choices are handled by OnComboSelected; going on here would treat them twice.
    if (type == typeChoice) return;
    OnRoofCellValueChanged(ItemOfRow(row));
    LoadMaterials();
}

void CRoofGeomGrid::SelectRoofMember() {
    // each grid is titled by its member, the cleat's by its geometry
    const SRoofCode c = RoofCode(m_nCode);
    const SMemberEntry* member =
        c.member != kNoMember ? MemberOfIndex(kRoofMembers, c.kind, c.member) : nullptr;
    // Binds again on every call, since the selected detail may have changed. The cleat has no
    // member, so m_pMember is null there and the title falls back to the fixed text.
    m_pMember = Bind(m_pDach, m_nCode).member;
    m_strMemberTitle = Text(member != nullptr ? member->title : "Geometrie der Knagge");
    m_strTypeName = "H8";
}

CBauteil* CRoofGeomGrid::RoofPurlin() const {
    const SRoofBinding b = Bind(m_pDach, m_nCode);
    // The ridge's purlin is returned while straps are shown as well, so a caller that wants it
    // only in the purlin view has to test that itself. For code 90 the member shown is the purlin;
    // other codes have none.
    if (m_nCode == 83 && b.ridge) return &b.ridge->Bauteile[kRoofRidgePurlin];
    if (m_nCode == 90) return b.member;
    return nullptr;
}

std::vector<std::string> CRoofGeomGrid::RoofMaterials(const CBauteil* purlin) const {
    std::vector<std::string> list;
    if (!m_pDach) return list;
    // No purlin means the plain timber list. With one, its category decides, so a steel purlin
    // gets steel grades. Without a roof the list stays empty.
    if (!purlin) {
        m_pDach->FillTimberList(list, "H8");
    } else {
        m_pDach->FillMaterialList(purlin->Category(), purlin->Subcategory(), list, "H8", false);
    }
    return list;
}

void CRoofGeomGrid::FillRoofGrid() {
    SelectRoofMember();
    // -1 marks an item without a row. The methods below ask RowOfItem and skip negative results,
    // so one body can serve all codes.
    m_rows.assign(kItemCount, -1);
    RemoveAllEntries();
    SetTitle(std::string());
    CBauteil& m = m_spareMember;
    CDouble& v = m_spareValue;
    int& n = m_spareInt;
    const std::vector<std::string> holzStahl = {Text("Holz"), Text("Stahl")};
    // the rows are bound to stand-ins here; every exchange binds them to the current detail
    if (m_nCode == 83) {
        Register(kRidgeWith, AddChoice(Text("First mit"), &n, {Text("Pfette"), Text("Lasche")}));
        Register(kPurlinOf, AddChoice(Text("Pfette aus"), &n, holzStahl));
        Register(kPurlinWidth, AddCDouble(Text("Breite"), &v, "%.1lf cm"));
        Register(kPurlinHeight, AddCDouble(Text("Höhe"), &v, "%.1lf cm"));
        Register(kSeries, AddChoice(Text("Profilreihe"), &m_nProfileFolder, {" "}));
        Register(kProfile, AddChoice(Text("Profil"), &m_nProfile, {" "}));
    }
    if (m_nCode == 85) {
        Register(kPieces, AddChoice(Text("Kehlbalken"), &n, {Text("einteilig"), Text("zweiteilig")}));
    }
    if (m_nCode == 90) Register(kPurlinOf, AddChoice(Text("Pfette aus"), &n, holzStahl));
    // The cleat has rows of its own and returns before the member rows. Its blank lists are filled
    // by ShowRoofCleatChoices, which needs the current foot for them.
    if (m_nCode == 91) {
        Register(kTransfer, AddChoice(Text("Normalkraftübertrag."), &m_nRoofTransfer,
                                      {Text("über Versatz"), Text("über Verbindungsmittel")}));
        Register(kCleatLength, AddCDouble(Text("Länge"), &v, "%.1lf cm"));
        Register(kCleatDepth, AddCDouble(Text("Einschnitttiefe"), &v, "%.1lf cm"));
        Register(kCleatTop, AddCDouble(Text("Höhe der Knagge oben"), &v, "%.1lf cm"));
        Register(kA1, AddCDouble(Text("Abst. Pfette - unt. VM"), &v, "%.1lf cm"));
        Register(kA2, AddCDouble(Text("Abstand der VM"), &v, "%.1lf cm"));
        Register(kKind, AddChoice(Text("Verb.-mitteltyp"), &n, {" "}));
        Register(kKindType, AddChoice(Text("Verb.-mittelart"), &n, {" "}));
        Register(kDiameter, AddChoice(Text("Durchmesser"), &n, {" "}));
        Register(kSafetyBolt, AddChoice(Text("Sicherungsbolzen"), &n, {" "}));
        Register(kItemMaterial, AddChoice(Text("Material"), &n, kCleatSteel));
        SetTitle(m_strMemberTitle);
        CSimpleGrid::FillGrid();
        return;
    }
    Register(kItemWidth, AddCDouble(Text(m_nCode == 85 ? "Breite" : "Breite"), &m.b, "%.1lf cm"));
    Register(kItemHeight, AddCDouble(Text("Höhe"), &m.h, "%.1lf cm"));
    if (m_nCode == 90) {
        Register(kSeries, AddChoice(Text("Profilreihe"), &m_nProfileFolder, {" "}));
        Register(kProfile, AddChoice(Text("Profil"), &m_nProfile, {" "}));
    }
    // Set to 0 before the rows are added, as the one-entry lists used here have just that index.
    m_nMaterial = m_nMaterial2 = 0;
    Register(kItemMaterial, AddChoice(Text("Material"), &m_nMaterial, {" "}));
    if (m_nCode == 83 || m_nCode == 90)
        Register(kItemSecondMaterial, AddChoice(Text("Material"), &m_nMaterial2, {" "}));
    // Codes with a sloping member get the angle row: the two ridge rafters and the rafters of the
    // collar joint, the foot and the notch.
    if (m_nCode == 81 || m_nCode == 82 || m_nCode == 84 || m_nCode == 87 || m_nCode == 89)
        Register(kItemAngle, AddCDouble(Text("Neigung"), &m.WinkG, "%.1lf°"));
    if (m_nCode == 83) {
        Register(kNotchLeft, AddCDouble(Text("Ausklinkung links"), &v, "%.1lf cm"));
        Register(kNotchRight, AddCDouble(Text("Ausklinkung rechts"), &v, "%.1lf cm"));
        Register(kAlignment, AddCheck(Text("Richtholz"), &n));
    }
    if (m_nCode == 90) Register(kNotch, AddCDouble(Text("Ausklinkung"), &v, "%.1lf cm"));
    SetTitle(m_strMemberTitle);
    CSimpleGrid::FillGrid();
}

void CRoofGeomGrid::BindRoofEntries() {
    const SRoofBinding b = Bind(m_pDach, m_nCode);
    // Without a member the rows are bound to the spare one, so no entry is left pointing at a
    // detail that is no longer selected.
    CBauteil& m = b.member ? *b.member : m_spareMember;
    const auto bindDouble = [&](int item, const char* title, CDouble* value) {
        // Rows the code does not have are skipped, and a null value binds the row to the spare
        // variable. What is typed or saved there does not reach the roof.
        if (const int e = RowOfItem(item); e >= 0) ChangeEntry(e, Text(title), value ? value : &m_spareValue);
    };
    const auto bindInt = [&](int item, const char* title, int* value) {
        if (const int e = RowOfItem(item); e >= 0) ChangeEntry(e, Text(title), value ? value : &m_spareInt);
    };
    // The ridge shows its straps' sizes or its timber purlin's, never both: a hidden row is
    // bound to nothing, so that its stale cell is not saved over the row shown.
    CFirst* r = m_nCode == 83 ? b.ridge : nullptr;
    // The third member's Exist decides the view: 0 shows the purlin, anything else the straps. A
    // steel purlin leaves timberPurlin null, so the sizes that come from its profile are not
    // overwritten by the hidden width and height cells.
    const bool purlinView = r && r->Bauteile[2].Exist == 0;
    CBauteil* timberPurlin =
        purlinView && r->Bauteile[kRoofRidgePurlin].Kat == 0 ? &r->Bauteile[kRoofRidgePurlin] : nullptr;
    if (m_nCode != 91) {
        // Code 85 is the collar beam. With two parts its width is meant for each side, and the
        // title says so.
        const bool perSide = m_nCode == 85 && b.joint && b.joint->Teile != 0;
        bindDouble(kItemWidth, perSide ? "Breite je Seite" : "Breite", purlinView ? nullptr : &m.b);
        bindDouble(kItemHeight, "Höhe", purlinView ? nullptr : &m.h);
        bindDouble(kItemAngle, "Neigung", &m.WinkG);
    }
    if (m_nCode == 83) {
        // The choice index is stored directly in Exist: 0 is the purlin, 1 the strap. The order of
        // the two texts in FillRoofGrid therefore carries meaning. The same holds for timber 0 and
        // steel 1 in Kat.
        bindInt(kRidgeWith, "First mit", r ? &r->Bauteile[2].Exist : nullptr);
        bindInt(kPurlinOf, "Pfette aus", r ? &r->Bauteile[kRoofRidgePurlin].Kat : nullptr);
        bindDouble(kPurlinWidth, "Breite", timberPurlin ? &timberPurlin->b : nullptr);
        bindDouble(kPurlinHeight, "Höhe", timberPurlin ? &timberPurlin->h : nullptr);
        bindDouble(kNotchLeft, "Ausklinkung links", r ? &r->Ausklink[0] : nullptr);
        bindDouble(kNotchRight, "Ausklinkung rechts", r ? &r->Ausklink[1] : nullptr);
        bindInt(kAlignment, "Richtholz", r ? &r->Bauteile[kRoofRidgeBoard].Exist : nullptr);
    }
    if (m_nCode == 85) bindInt(kPieces, "Kehlbalken", b.joint ? &b.joint->Teile : nullptr);
    if (m_nCode == 90) {
        bindInt(kPurlinOf, "Pfette aus", b.member ? &b.member->Kat : nullptr);
        bindDouble(kNotch, "Ausklinkung", b.notch ? &b.notch->Ausklink : nullptr);
    }
    if (m_nCode == 91) {
        CFuss* f = b.foot;
        bindDouble(kCleatLength, "Länge", f ? &f->l : nullptr);
        bindDouble(kCleatDepth, "Einschnitttiefe", f ? &f->tv : nullptr);
        bindDouble(kCleatTop, "Höhe der Knagge oben", f ? &f->ho : nullptr);
        bindDouble(kA1, "Abst. Pfette - unt. VM", f ? &f->a1 : nullptr);
        bindDouble(kA2, "Abstand der VM", f ? &f->a2 : nullptr);
        bindInt(kKind, "Verb.-mitteltyp", f ? &f->Gruppe.m_nKind : nullptr);
        bindInt(kKindType, "Verb.-mittelart", f ? &f->Gruppe.m_nType : nullptr);
        bindInt(kDiameter, "Durchmesser", f ? &f->Gruppe.m_nDiameter : nullptr);
        bindInt(kSafetyBolt, "Sicherungsbolzen", f ? &f->Gruppe.m_nConnectorBolt : nullptr);
        // For the cleat this row holds an index into the grades offered, not the name of a
        // material as in the other grids.
        bindInt(kItemMaterial, "Material", f ? &f->Gruppe.m_nSteelGrade : nullptr);
    }
}

int CRoofGeomGrid::UpdateRoofGridData(BOOL save) {
    SelectRoofMember();
    // Nothing can be exchanged until the rows have been laid down.
    if (GetEntryCount() == 0 || GetRowCount() == 0) return 1;
    const SRoofBinding b = Bind(m_pDach, m_nCode);
    // a kind without details shows and stores nothing
    if (!b.member && !b.foot) return 1;
    // Has to come before both directions. The entries may still point at the spare variables or at
    // the detail selected before.
    BindRoofEntries();
    InvalidateGrid(FALSE);
    if (save) {
        CSimpleGrid::UpdateGridData(TRUE);
        // The cells must have been read first, because this step turns the chosen series and
        // profile indexes into the names stored with the purlin.
        StoreRoofPurlinProfile();
    } else {
        // Comes before the cells are shown, since it fills the lists and works out
        // m_nRoofTransfer, which a row is bound to. The materials follow after the cells.
        if (m_nCode == 91 && b.foot) ShowRoofCleatChoices(*b.foot);
        CSimpleGrid::UpdateGridData(FALSE);
        if (m_nCode != 91 && b.member) ShowRoofMaterials(*b.member);
    }
    // The visible rows depend on stored values such as Exist, Kat and the transfer, so they are
    // settled after the exchange.
    ShowRoofRows();
    InvalidateGrid(FALSE);
    for (int row = 0; row < GetRowCount(); ++row) SetCellReadOnly(row, 0, TRUE);
    return 1;
}

// A steel purlin keeps its profile by the names chosen.
void CRoofGeomGrid::StoreRoofPurlinProfile() {
    CBauteil* purlin = RoofPurlin();
    // An empty folder list ends the step, so names stored earlier survive a catalogue that offers
    // nothing.
    if (!purlin || purlin->Kat != 1 || m_roofFolders.empty()) return;
    // Keeps the index inside the list: with 5 folders an index of 7 becomes 4. Index and name are
    // stored together so that the two agree.
    const int f = std::clamp(m_nProfileFolder, 0, static_cast<int>(m_roofFolders.size()) - 1);
    purlin->ProfF = f;
    purlin->Pfami = m_roofFolders[static_cast<std::size_t>(f)];
    if (!m_roofProfiles.empty()) {
        const int p = std::clamp(m_nProfile, 0, static_cast<int>(m_roofProfiles.size()) - 1);
        purlin->ProfN = p;
        purlin->PName = m_roofProfiles[static_cast<std::size_t>(p)];
    }
}

void CRoofGeomGrid::ShowRoofCleatChoices(CFuss& foot) {
    CVerbind& g = foot.Gruppe;
    // Nachweis not 0 means a verification of given values, 0 a design.
    const bool verification = m_pDach->Nachweis != 0;
    // a design has the cleat let in and the first kind of fastener
    const bool firstKind = !verification && g.m_nKind != 0;
    if (firstKind) g.m_nKind = 0;
    // The order matters: the types depend on the kind and the diameters on both. The diameter is
    // reset after the lists are filled, and only if the kind had to be changed.
    g.FillKindList(83);
    g.FillTypeList(false);
    g.FillDiameterList(verification, false);
    if (firstKind) g.m_nDiameter = 0;
    // over the notch while the cleat is let in (always without a verification), or while the
    // user chose so and has not typed the cut yet: the save refuses that, by name
    const bool overCut = !verification || foot.tv.GetValue() != 0 || foot.Knagge;
    // In a verification a cut of 2 cm gives transfer 0, over the notch. A cut of 0 with Knagge
    // unset gives 1, by the fasteners; with Knagge set it stays 0.
    m_nRoofTransfer = overCut ? 0 : 1;
    if (verification) foot.Knagge = overCut;
    SetComboOptions(RowOfItem(kKind), 1, NonEmpty(g.m_Kinds));
    SetComboOptions(RowOfItem(kKindType), 1, NonEmpty(g.m_Types));
    SetComboOptions(RowOfItem(kDiameter), 1, NonEmpty(g.m_Diameters));
    SetComboOptions(RowOfItem(kSafetyBolt), 1, NonEmpty(g.m_ConnectorBolts));
    SetComboOptions(RowOfItem(kItemMaterial), 1, kBoltGrades);
}

void CRoofGeomGrid::ShowRoofMaterials(const CBauteil& member) {
    // the material shown is the material stored, one the list lacks too
    const CBauteil* purlin = m_nCode == 90 && member.Kat != 0 ? &member : nullptr;
    // For code 83 this row is the straps' timber, as the purlin has the second material row. For
    // code 90 it follows the purlin's own kind.
    const std::vector<std::string> list = NonEmpty(RoofMaterials(purlin));
    m_materialShown = list;
    m_nMaterial = ShowStoredChoice(RowOfItem(kItemMaterial), list, member.Mat);
    CBauteil* second = RoofPurlin();
    if (!second) return;
    // The lists shown are kept, because OnRoofComboSelected turns the chosen index back into a
    // grade by them.
    m_roofSecondMaterials = NonEmpty(RoofMaterials(second));
    m_nMaterial2 = ShowStoredChoice(RowOfItem(kItemSecondMaterial), m_roofSecondMaterials, second->Mat);
    ShowRoofPurlinProfiles(*second);
}

// The purlin's profile rows: the folders and the profiles of the one chosen; a catalogue
// without them leaves the stored names alone.
void CRoofGeomGrid::ShowRoofPurlinProfiles(CBauteil& purlin) {
    // Refills the two lists from the purlin's catalogue. Only display values change here; the
    // names in the purlin are written by the save or by a choice.
    m_roofFolders.clear();
    m_roofProfiles.clear();
    purlin.ProfilKatalog().GetFolders(m_roofFolders, 0, TRUE);
    m_nProfileFolder = std::max(IndexNoCase(m_roofFolders, purlin.Pfami), 0);
    if (!m_roofFolders.empty())
        purlin.ProfilKatalog().GetProfileNames(m_roofFolders[static_cast<std::size_t>(m_nProfileFolder)],
                                               m_roofProfiles, 0);
    // The profile is found by its stored index, held inside the list: with 12 profiles an index of
    // 20 shows entry 11. An empty list gives 0.
    m_nProfile =
        m_roofProfiles.empty() ? 0 : std::clamp(purlin.ProfN, 0, static_cast<int>(m_roofProfiles.size()) - 1);
    SetComboOptions(RowOfItem(kSeries), 1, NonEmpty(m_roofFolders));
    SetChoiceIndex(RowOfItem(kSeries), 1, m_nProfileFolder);
    SetComboOptions(RowOfItem(kProfile), 1, NonEmpty(m_roofProfiles));
    SetChoiceIndex(RowOfItem(kProfile), 1, m_nProfile);
}

void CRoofGeomGrid::ShowRoofRows() {
    const SRoofBinding b = Bind(m_pDach, m_nCode);
    // A code without the item, or a grid whose rows are not there yet, is passed over.
    const auto show = [this](int item, bool on) {
        if (const int row = RowOfItem(item); row >= 0 && row < GetRowCount()) ShowRow(row, on ? TRUE : FALSE);
    };
    const auto readOnly = [this](int item, bool on) {
        if (const int row = RowOfItem(item); row >= 0 && row < GetRowCount())
            SetCellReadOnly(row, 1, on ? TRUE : FALSE);
    };
    const bool en1995 = m_pDach && m_pDach->Norm == 2;
    if (m_nCode == 83 && b.ridge) {
        const bool purlinView = b.ridge->Bauteile[2].Exist == 0;
        const bool steel = b.ridge->Bauteile[kRoofRidgePurlin].Kat != 0;
        // The ridge's notches belong to a verification with a purlin; a design or a ridge with
        // straps hides both rows.
        show(kNotchLeft, purlinView && m_pDach->Nachweis);
        show(kNotchRight, purlinView && m_pDach->Nachweis);
        for (const int item : {int(kItemWidth), int(kItemHeight), int(kItemMaterial)})
            show(item, !purlinView);
        show(kPurlinWidth, purlinView && !steel);
        show(kPurlinHeight, purlinView && !steel);
        // The purlin's material row stands for timber and steel alike. Its width and height show
        // for timber, its series and profile for steel.
        show(kItemSecondMaterial, purlinView);
        show(kSeries, purlinView && steel);
        show(kProfile, purlinView && steel);
        // The choice between timber and steel is offered under EN 1995 only.
        show(kPurlinOf, purlinView && en1995);
    }
    if (m_nCode == 90 && b.member) {
        const bool steel = b.member->Kat != 0;
        show(kPurlinOf, en1995);
        // Here the first material row serves a timber notch purlin and the second a steel one, so
        // just one of them is visible.
        for (const int item : {int(kItemWidth), int(kItemHeight), int(kItemMaterial)}) show(item, !steel);
        for (const int item : {int(kItemSecondMaterial), int(kSeries), int(kProfile)}) show(item, steel);
        readOnly(kNotch, !m_pDach->Nachweis);
    }
    // a two-part collar beam has one piece each side of the rafter
    if ((m_nCode == 84 || m_nCode == 85) && b.joint)
        if (const int row = RowOfItem(kItemWidth); row >= 0 && row < GetRowCount())
            SetText(row, 0, Text(b.joint->Teile == 0 ? "Breite" : "Breite je Seite"));
    // Plates join a one-part collar beam. With two parts the beam itself lies beside the rafter,
    // so the plate values stay visible but cannot be edited.
    if (m_nCode == 86 && b.joint)
        for (const int item : {int(kItemWidth), int(kItemHeight), int(kItemMaterial)})
            readOnly(item, b.joint->Teile != 0);
    if (m_nCode == 91 && b.foot) ShowRoofCleatRows(b.foot->Gruppe);
}

// The cleat's rows: a design has its cut and diameter only, fixed; a verification its transfer
// by the cut or by the fasteners, the securing bolt with a connector of special design.
void CRoofGeomGrid::ShowRoofCleatRows(const CVerbind& g) {
    const auto show = [this](int item, bool on) {
        if (const int row = RowOfItem(item); row >= 0 && row < GetRowCount()) ShowRow(row, on ? TRUE : FALSE);
    };
    const bool verification = m_pDach->Nachweis != 0;
    // The transfer counts in a verification only. By fasteners the grid shows the height at the
    // top of the cleat and the fastener's kind; over the notch it shows the depth of the cut
    // instead.
    const bool byFasteners = verification && m_nRoofTransfer != 0;
    show(kTransfer, verification);
    show(kCleatDepth, !byFasteners);
    show(kCleatTop, byFasteners);
    show(kKind, byFasteners);
    show(kKindType, byFasteners && IsFastenerTypeRowNeeded(g));
    show(kDiameter, verification);
    show(kSafetyBolt, byFasteners && g.IsConnector());
    for (const int item : {int(kCleatDepth), int(kKind), int(kDiameter)})
        if (const int row = RowOfItem(item); row >= 0 && row < GetRowCount())
            SetCellReadOnly(row, 1, verification ? FALSE : TRUE);
}

void CRoofGeomGrid::OnRoofComboSelected(int item, int choice) {
    const SRoofBinding b = Bind(m_pDach, m_nCode);
    // A detail deleted or not selected leaves nothing to change.
    if (!b.member && !b.foot) return;
    // A row without a choice reports a negative index, which is taken as the first entry.
    const int pick = std::max(choice, 0);
    // The cleat's material row is left to ChooseRoofCleat, since it stores a grade index and the
    // cleat has no member to hold a name.
    if (item == kItemMaterial && m_nCode != 91) {
        if (pick < static_cast<int>(m_materialShown.size()))
            b.member->Mat = m_materialShown[static_cast<std::size_t>(pick)];
    } else if (item == kItemSecondMaterial) {
        if (CBauteil* purlin = RoofPurlin(); purlin && pick < static_cast<int>(m_roofSecondMaterials.size()))
            purlin->Mat = m_roofSecondMaterials[static_cast<std::size_t>(pick)];
    } else if (item == kRidgeWith && b.ridge) {
        // Read before Exist is overwritten, because the board below changes only when the view
        // really switches. From straps to purlin its Exist becomes 0; from purlin to straps it
        // takes that of the purlin. Choosing the same entry again leaves it alone.
        const bool strapsBefore = b.ridge->Bauteile[2].Exist != 0;
        b.ridge->Bauteile[2].Exist = pick;
        // the alignment timber goes with the purlin
        CBauteil& board = b.ridge->Bauteile[kRoofRidgeBoard];
        if (strapsBefore && pick == 0) board.Exist = 0;
        if (!strapsBefore && pick == 1) board.Exist = b.ridge->Bauteile[kRoofRidgePurlin].Exist;
        // Shows rather than saves: the cells still hold the values of the former view.
        UpdateGridData(FALSE);
    } else if (item == kPurlinOf) {
        CBauteil* purlin = RoofPurlin();
        if (!purlin) return;
        ChooseRoofPurlinKind(*purlin, pick);
        // the page's anchorage grids offer what a purlin of this kind holds
        ReloadPage();
        UpdateGridData(FALSE);
    } else if (item == kSeries || item == kProfile) {
        // Saves first, so that Pfami and ProfN hold the series and profile just chosen. The names
        // below are then read for the new series, the profile's sizes are loaded, and the grid is
        // shown again.
        UpdateGridData(TRUE);
        CBauteil* purlin = RoofPurlin();
        if (purlin && item == kSeries) {
            // a new series starts at its own first profile
            std::vector<std::string> names;
            purlin->ProfilKatalog().GetProfileNames(purlin->Pfami, names, 0);
            purlin->ProfN = 0;
            purlin->PName = names.empty() ? std::string() : names.front();
        }
        if (purlin && !purlin->PName.empty()) purlin->LoadSteelProfile();
        UpdateGridData(FALSE);
    } else if (item == kPieces && b.joint) {
        ChooseRoofCollarPieces(*b.joint, pick);
        ReloadPage();
    } else if (m_nCode == 91 && b.foot) {
        ChooseRoofCleat(*b.foot, item, pick);
    }
    // a material, a purlin's kind or profile, or a collar beam's width chosen
    LoadMaterials();
    // The branches that do not return early end here, so values derived from the input and the
    // drawing follow the choice.
    DeriveFromInput();
    UpdatePreview();
}

// A purlin's categories are timber and steel; steel starts at the first profile of the first
// folder, with its sizes. A kind chosen back takes what the purlin held as that kind.
void CRoofGeomGrid::ChooseRoofPurlinKind(CBauteil& purlin, int pick) {
    // Choosing the kind already held must change nothing; otherwise the values would be stored and
    // replaced for no reason.
    if (pick == purlin.Kat) return;
    // What the purlin holds is put aside under the purlin and the kind being left. This has to
    // happen before Kat and the sizes change.
    m_purlinByKind[{&purlin, purlin.Kat}] = {purlin.Mat,  purlin.Pfami, purlin.PName,
                                             purlin.UKat, purlin.ProfF, purlin.ProfN,
                                             purlin.b,    purlin.h,     purlin.t};
    const std::string grade = purlin.Mat;
    // Kat indexes the categories of the roof's code, so these are filled first. The subcategories
    // depend on Kat and are filled after it.
    purlin.FillCategoryList(1, m_pDach->Norm, m_pDach->NAD);
    purlin.Kat = pick;
    purlin.FillSubcategoryList();
    const auto held = m_purlinByKind.find({&purlin, pick});
    if (held != m_purlinByKind.end()) {
        const SPurlinKind& k = held->second;
        purlin.UKat = k.subcategory;
        purlin.Pfami = k.series;
        purlin.PName = k.profile;
        purlin.ProfF = k.folder;
        purlin.ProfN = k.index;
        // The profile is loaded before the sizes are put back, so the sizes held earlier have the
        // last word.
        if (pick == 1 && !purlin.PName.empty()) purlin.LoadSteelProfile();
        purlin.b = k.b;
        purlin.h = k.h;
        purlin.t = k.t;
    } else if (pick == 1) {
        // Steel chosen for the first time. With an empty catalogue the names become empty, and no
        // profile is loaded.
        std::vector<std::string> folders, names;
        purlin.ProfilKatalog().GetFolders(folders, 0, TRUE);
        if (!folders.empty()) purlin.ProfilKatalog().GetProfileNames(folders.front(), names, 0);
        purlin.ProfF = purlin.ProfN = 0;
        purlin.Pfami = folders.empty() ? std::string() : folders.front();
        purlin.PName = names.empty() ? std::string() : names.front();
        if (!purlin.PName.empty()) purlin.LoadSteelProfile();
    } else {
        // timber has no profile
        purlin.UKat = 0;
        purlin.t = 0.0;
        purlin.Pfami.clear();
        purlin.PName.clear();
        purlin.ProfF = purlin.ProfN = 0;
    }
    // The list is read after the kind and subcategory are set, as they decide which grades it
    // holds. An empty list leaves the grade as it was.
    const std::vector<std::string> list = RoofMaterials(&purlin);
    if (list.empty()) return;
    // timber grades and steel grades are two lists: the other kind's grade goes with the kind
    std::vector<CVerbind::SReplaced> implied;
    // The grade held for this kind goes in first and the grade of the kind being left second. The
    // replacements collected in the local list are not shown to the user.
    purlin.Mat = list[static_cast<std::size_t>(KeptChoiceIndex(
        list, held != m_purlinByKind.end() ? held->second.mat : std::string(), grade, implied))];
}

void CRoofGeomGrid::ChooseRoofCollarPieces(CKehlb& j, int pick) {
    j.Teile = pick;
    CBauteil &rafter = j.Bauteile[0], &collar = j.Bauteile[1], &plates = j.Bauteile[2];
    // a one-part collar beam is as wide as its rafter
    if (j.Teile == 0) collar.b = rafter.b;
    // The side member that meets the rafter: the plates for a one-part beam, the collar beam
    // itself for a two-part one. In SetMemberSize true stands for this side and false for the
    // other member.
    const CBauteil& side1 = j.Teile == 0 ? plates : collar;
    j.Gruppen[0].SetMemberSize(true, side1.b, side1.h);
    j.Gruppen[0].SetMemberSize(false, rafter.b, rafter.h);
    // The diameters are filled once both sizes are set, since the list may depend on them.
    j.Gruppen[0].FillDiameterList(m_pDach->Nachweis, false);
    // The second group joins the plates to the collar beam, so it has sizes to take over for a
    // one-part beam only.
    if (j.Teile == 0) {
        j.Gruppen[1].SetMemberSize(true, plates.b, plates.h);
        j.Gruppen[1].SetMemberSize(false, collar.b, collar.h);
        j.Gruppen[1].FillDiameterList(m_pDach->Nachweis, false);
    }
}

void CRoofGeomGrid::ChooseRoofCleat(CFuss& foot, int item, int pick) {
    CVerbind& g = foot.Gruppe;
    // the transfer and the fastener rows choose the fastener anew
    if (item == kTransfer || item == kKind || item == kKindType || item == kDiameter) g.ForgetUnreadChoice();
    if (item == kTransfer) {
        // the transfer held as the page read it from the cut
        const int before = m_pDach->Nachweis == 0 || foot.tv.GetValue() != 0 ? 0 : 1;
        // The fastener and the cut are put aside only when the transfer really changes, under the
        // foot and the transfer being left. With a cut of 2 cm they are stored under 0 and come
        // back when 0 is chosen again.
        if (pick != before)
            m_cleatByTransfer[{&foot, before}] = {foot.tv,   foot.ho,       g.m_nKind,
                                                  g.m_nType, g.m_nDiameter, g.m_nConnectorBolt};
        foot.Knagge = pick == 0;
        const auto held = m_cleatByTransfer.find({&foot, pick});
        if (pick != before && held != m_cleatByTransfer.end()) {
            const SCleatTransfer& c = held->second;
            foot.tv = c.tv;
            foot.ho = c.ho;
            // Kind, type and diameter are put back in this order, with each list refilled before
            // an index into it is set.
            g.m_nKind = c.kind;
            g.FillTypeList(false);
            g.m_nType = c.type;
            g.FillDiameterList(m_pDach->Nachweis, false);
            g.m_nDiameter = c.diameter;
            g.m_nConnectorBolt = c.bolt;
        } else {
            // The old values are read before the reset, as the message has to name them.
            const double depth = foot.tv.GetValue(), top = foot.ho.GetValue();
            const std::string diameter = g.DiameterText();
            foot.tv = 0.0;
            foot.ho = 0.0;
            g.m_nKind = 0;
            g.m_nDiameter = 0;
            g.m_nConnectorBolt = 0;
            // Choosing the same transfer again resets the values too, but without a message.
            if (pick != before) SayCleatReplaced(depth, top, diameter, g);
        }
        m_nRoofTransfer = pick;
        // the rows follow the choice at once, not the cleat's depth of the next display
        UpdateGridData(FALSE);
        // The display above works the transfer out anew from the cut, so the user's choice is set
        // once more, together with its cell and the visible rows.
        m_nRoofTransfer = pick;
        SetChoiceIndex(RowOfItem(kTransfer), 1, pick);
        ShowRoofRows();
        return;
    }
    if (item == kKind) {
        // A new kind starts at its first type and diameter, since the old indexes mean something
        // else in the new lists.
        g.m_nKind = pick;
        g.FillTypeList(false);
        g.m_nType = 0;
        g.m_nDiameter = 0;
    } else if (item == kKindType) {
        g.m_nType = pick;
        // The diameters belong to the type, so they are listed anew and start at the first.
        g.FillDiameterList(m_pDach->Nachweis, false);
        g.m_nDiameter = 0;
    } else if (item == kDiameter) {
        g.m_nDiameter = pick;
    } else if (item == kItemMaterial) {
        g.m_nSteelGrade = pick;
    } else if (item == kSafetyBolt) {
        g.m_nConnectorBolt = pick;
    }
    UpdateGridData(FALSE);
}

// The cleat's values a transfer chosen for the first time replaced, each with what it is now.
void CRoofGeomGrid::SayCleatReplaced(double depth, double top, const std::string& diameter, CVerbind& group) {
    // The lists are refilled first, so that the new diameter's text is taken from the kind now
    // set.
    group.FillTypeList(false);
    group.FillDiameterList(m_pDach->Nachweis, false);
    const std::string now = group.DiameterText();
    std::string lines;
    // Old and new are compared as the texts shown. A cut of 2.5 cm gives a line from \"2.5 cm\" to
    // \"0.0 cm\", while 0.04 cm prints as \"0.0 cm\" and gives none.
    const auto add = [&](const char* row, const std::string& was, const std::string& is) {
        if (was != is)
            lines += "\n" + Text(row) + ": \"" + was + "\" " + Text("ersetzt durch") + " \"" + is + "\"";
    };
    add("Einschnitttiefe", Format("%.1lf cm", depth), Format("%.1lf cm", 0.0));
    add("Höhe der Knagge oben", Format("%.1lf cm", top), Format("%.1lf cm", 0.0));
    if (!diameter.empty() && !now.empty()) add("Durchmesser", diameter, now);
    if (!lines.empty())
        AfxMessageBox(Text("Die gewählte Normalkraftübertragung ersetzt:") + lines,
                      MB_OK | MB_ICONINFORMATION);
}

// Cuts a notch down to half the rafter height and tells the user; the result says whether it did.
// With a height of 18 cm a depth of 10 becomes 9, because 18 is less than 20; a depth of 9 stays.
bool CRoofGeomGrid::LimitNotch(CDouble& depth, double rafterHeight, const char* depthTitle) {
    // a height of no size limits nothing: the input check names it, and a cut of 0 would
    // turn the rafter foot's transfer over the cut into one by its fasteners
    if (!(rafterHeight > 0) || !(rafterHeight < 2 * depth.GetValue())) return false;
    depth = 0.5 * rafterHeight;
    AfxMessageBox(Text("Eine Ausklinkung von mehr als der halben Sparrenhöhe ist nicht erlaubt!") + "\n" +
                      Text(depthTitle) + Format(Text(" ist jetzt %.1f cm.").c_str(), depth.GetValue()),
                  MB_OK);
    return true;
}

std::string CRoofGeomGrid::RefusalOfTyped(int row, int col, const std::string& text,
                                          const std::string& typed) {
    // over the cut the cleat is let in: a cut of 0 would be the transfer by the fasteners
    const std::string refusal = CGeomBasisGrid::RefusalOfTyped(row, col, text, typed);
    // A refusal by the base class stands. The further test concerns the depth of the cut, and only
    // while the transfer goes over the notch.
    if (!refusal.empty() || m_nCode != 91 || ItemOfRow(row) != kCleatDepth || m_nRoofTransfer != 0)
        return refusal;
    // The text is tried on a separate value with the cell's own parser, so the foot stays
    // untouched. An input that cannot be evaluated is not refused here; 0 or a negative depth is,
    // and 1.5 passes.
    CDouble value(0.0, GetCDouble(row, col).m_pParser);
    value = text.c_str();
    if (!value.Evaluates() || value.GetValue() > 0.0) return refusal;
    return CellWordsOf(row, col) +
           Format(Text("Die Eingabe „%s“ ist keine Einschnitttiefe: über Versatz muss sie größer als 0 "
                       "sein (ohne Einschnitt: „über Verbindungsmittel“).")
                      .c_str(),
                  typed.c_str());
}

void CRoofGeomGrid::OnRoofCellValueChanged(int item) {
    // The typed value is stored first, as all the branches below read it from the roof and not
    // from the cell.
    UpdateGridData(TRUE);
    const SRoofBinding b = Bind(m_pDach, m_nCode);
    bool reload = false;
    if (b.ridge && (m_nCode == 81 || m_nCode == 82)) {
        reload = RoofRafterEdited(*b.ridge, item);
    } else if (b.ridge && m_nCode == 83) {
        reload = RoofRidgeMemberEdited(*b.ridge, *b.member, item);
    } else if (b.joint) {
        // Three answers are possible: no value means that only the derivation is left to do, false
        // that the other grids stay as they are, true that they are loaded again.
        const std::optional<bool> joint = RoofCollarJointEdited(*b.joint, item);
        // nothing checked, nothing redrawn
        if (!joint) {
            DeriveFromInput();
            return;
        }
        reload = *joint;
    } else if (b.foot) {
        CFuss& f = *b.foot;
        // A lower rafter can make the existing cut too deep, so its height is checked as well as
        // the cut itself. The page reloads only if the cut was reduced.
        if ((m_nCode == 87 && item == kItemHeight) || (m_nCode == 91 && item == kCleatDepth))
            reload = LimitNotch(f.tv, f.Bauteile[0].h.GetValue(), "Die Einschnitttiefe");
        if (m_nCode == 87 && item == kItemAngle) ToRadians(f.Bauteile[0]);
    } else if (b.notch) {
        CAuskl& a = *b.notch;
        if ((m_nCode == 89 && item == kItemHeight) || (m_nCode == 90 && item == kNotch)) {
            // The notch is checked from both sides, the rafter's height and the depth typed. The
            // page is reloaded even if the depth was within the limit.
            LimitNotch(a.Ausklink, a.Bauteile[0].h.GetValue(), "Die Ausklinkung");
            reload = true;
        } else if (item == kItemWidth || item == kItemHeight) {
            reload = true;
        } else if (m_nCode == 89 && item == kItemAngle) {
            ToRadians(a.Bauteile[0]);
        }
    }
    // what a read derives from the edited sizes, before the other grids show it
    DeriveFromInput();
    // the other grids of the page show what changed
    if (reload) ReloadPage();
    UpdatePreview();
}

void CRoofGeomGrid::RefillRoofDiameters(CVerbind& g) const {
    // a new size keeps the diameter chosen while the new list offers it
    CVerbBasisGrid::RefillDiameters(g, m_pDach && m_pDach->Nachweis, false);
}

void CRoofGeomGrid::CheckRoofCount(CVerbind& g, int& count, double length, int target, const char* message) {
    // A design with target 1 leaves the count alone; a verification checks it for every target.
    if (!(m_pDach && m_pDach->Nachweis) && target == 1) return;
    // the engine's minima are worked out on a copy: a size edit keeps the group's stored
    // minima, as a read of the same input does
    CVerbind probe = g;
    // The copy answers how many fasteners fit in a row of the given length. If 6 are set and 4
    // fit, the count becomes 4 and the message says so. The count passed in is a field of the
    // group itself, so UpdateCount works with the new number.
    const int fits = probe.GetMaxNumberInRow(CDouble(length), false, false);
    if (count <= fits) return;
    count = fits;
    AfxMessageBox(Text(message) + "\n" + Format(Text("Die Anzahl ist jetzt %i.").c_str(), count), MB_OK);
    g.UpdateCount();
}

// Returns whether the page's other grids have to show the change. Code 81 edits the left rafter,
// 82 the right one.
bool CRoofGeomGrid::RoofRafterEdited(CFirst& r, int item) {
    CBauteil &left = r.Bauteile[0], &right = r.Bauteile[1];
    CBauteil& own = m_nCode == 81 ? left : right;
    if (item == kItemWidth) {
        // both rafters of a ridge have one width
        (m_nCode == 81 ? right : left).b = own.b;
        // (a size that is no number gives none: the smaller is -1 then too)
        r.Gruppe.SetMemberSize(false, CVerbind::SizeGiven(left.b),
                               std::min(CVerbind::SizeGiven(left.h), CVerbind::SizeGiven(right.h)));
        // Refilled after the sizes are set. The connection is given the smaller of the two rafter
        // heights: 16 for rafters of 16 and 18 cm.
        RefillRoofDiameters(r.Gruppe);
        return true;
    }
    if (item == kItemHeight) {
        r.Gruppe.SetMemberSize(false, CVerbind::SizeGiven(left.b),
                               m_nCode == 81
                                   ? CVerbind::SizeGiven(own.h)
                                   : std::min(CVerbind::SizeGiven(left.h), CVerbind::SizeGiven(own.h)));
        CheckRoofCount(r.Gruppe, r.Gruppe.AnzF, own.h.GetValue(), r.BemAuf,
                       "Die Anzahl kann nicht untergebracht werden!");
        return true;
    }
    // An angle changes just its own radians, so no reload is asked for.
    if (item == kItemAngle) ToRadians(own);
    return false;
}

bool CRoofGeomGrid::RoofRidgeMemberEdited(CFirst& r, CBauteil& member, int item) {
    // Other items, such as the notches, do not bear on the connection.
    if (item != kItemWidth && item != kItemHeight) return false;
    // The ridge member is the side marked true, the rafters the side marked false. Its width then
    // bears on the diameters, its height on the number of fasteners in a row.
    r.Gruppe.SetMemberSize(true, member.b, member.h);
    if (item == kItemWidth)
        RefillRoofDiameters(r.Gruppe);
    else
        CheckRoofCount(r.Gruppe, r.Gruppe.AnzS, member.h.GetValue(), r.BemAuf,
                       "Die Anzahl kann nicht untergebracht werden!");
    return true;
}

std::optional<bool> CRoofGeomGrid::RoofCollarJointEdited(CKehlb& j, int item) {
    CBauteil &rafter = j.Bauteile[0], &collar = j.Bauteile[1], &plates = j.Bauteile[2];
    // The first group joins the rafter, the second the collar beam. Each size edit updates the
    // groups that touch the member before their diameters or counts are checked.
    CVerbind &g0 = j.Gruppen[0], &g1 = j.Gruppen[1];
    if (m_nCode == 84 && item == kItemWidth) {
        g0.SetMemberSize(false, rafter.b, rafter.h);
        if (j.Teile == 0) collar.b = rafter.b;
        RefillRoofDiameters(g0);
    } else if (m_nCode == 84 && item == kItemHeight) {
        g0.SetMemberSize(false, rafter.b, rafter.h);
        CheckRoofCount(g0, g0.AnzS, rafter.h.GetValue(), j.BemAuf[0],
                       "Die Anzahl kann am Sparren nicht untergebracht werden!");
    } else if (m_nCode == 84 && item == kItemAngle) {
        ToRadians(rafter);
        // The fasteners at the rafter take over the new slope in degrees; no other grid has to be
        // reloaded for it.
        g0.SetAngles(0, rafter.WinkG.GetValue(), false);
        return false;
    } else if (m_nCode == 85 && (item == kPieces || item == kItemMaterial)) {
        return std::nullopt;
    } else if (m_nCode == 85 && item == kItemWidth) {
        if (j.Teile == 0) {
            // The width of a one-part beam is kept equal to the rafter's from this side as well,
            // so both groups get new sizes and diameters. With two parts the beam is a side member
            // of the first group, and the rafter keeps its width.
            rafter.b = collar.b;
            g0.SetMemberSize(true, plates.b, plates.h);
            g0.SetMemberSize(false, rafter.b, rafter.h);
            RefillRoofDiameters(g0);
            g1.SetMemberSize(true, plates.b, plates.h);
            g1.SetMemberSize(false, collar.b, collar.h);
            RefillRoofDiameters(g1);
        } else {
            g0.SetMemberSize(true, collar.b, collar.h);
            RefillRoofDiameters(g0);
        }
    } else if (m_nCode == 85 && item == kItemHeight) {
        if (j.Teile == 0) {
            g1.SetMemberSize(false, collar.b, collar.h);
            // The row has to fit both parts it joins, so the lower one counts: plates of 14 cm on
            // a beam of 16 cm leave 14.
            CheckRoofCount(g1, g1.AnzS, std::min(plates.h.GetValue(), collar.h.GetValue()), j.BemAuf[1],
                           "Die Anzahl kann am Kehlbalken nicht untergebracht werden!");
        } else {
            g0.SetMemberSize(true, collar.b, collar.h);
            CheckRoofCount(g0, g0.AnzS, collar.h.GetValue(), j.BemAuf[0],
                           "Die Anzahl kann am Sparrenanschluss nicht untergebracht werden!");
        }
    } else if (m_nCode == 86 && item == kItemWidth) {
        // The plates take part in both connections, so a new width reaches both groups.
        for (CVerbind* g : {&g0, &g1}) {
            g->SetMemberSize(true, plates.b, plates.h);
            RefillRoofDiameters(*g);
        }
    } else if (m_nCode == 86 && item == kItemHeight) {
        g0.SetMemberSize(true, plates.b, plates.h);
        g1.SetMemberSize(true, plates.b, plates.h);
        CheckRoofCount(g0, g0.AnzS, plates.h.GetValue(), j.BemAuf[0],
                       "Die Anzahl kann am Sparrenanschluss nicht untergebracht werden!");
        // At the collar beam the lower of plate and beam limits the row, while at the rafter above
        // the plate's height alone is used. Each check has its own message, so the user may see
        // two.
        CheckRoofCount(g1, g1.AnzS, std::min(plates.h.GetValue(), collar.h.GetValue()), j.BemAuf[1],
                       "Die Anzahl kann am Kehlbalkenanschluss nicht untergebracht werden!");
    } else {
        return false;
    }
    return true;
}
