/*
 * Lets the user edit the walls of a storey in three grids, for materials, rib layout and
 * fasteners, where row n stands for wall n. UpdateGridData(FALSE) carries the walls into the cells
 * after fitting the row count to them; edits go back through the handlers for choices and changed
 * values, which write into the wall. In the material and fastener grids a change is then copied to
 * the walls named in the row's last column, and that copy ends in a refill. Rows of solid walls
 * show blank choices.
 */
#include "modules/tramvel/pages/wall_grids_t2.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

// Also the context of the messages in TakeAlsoFor, whichever grid calls it.
constexpr const char* kMateContext = "T2MateGrid";
constexpr const char* kTafelContext = "T2TafelGrid";
constexpr const char* kVerbContext = "T2VerbGrid";

std::string WallTr(const char* context, const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", context, text);
}

std::vector<std::string> WallTranslated(const char* context, const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& text : texts) out.push_back(WallTr(context, text));
    return out;
}

// Indices count from 0: in a list of 3 entries 0 to 2 pass, while 3 and -1 do not. An empty list
// holds no index.
bool InList(int index, const std::vector<std::string>& list) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// A value typed into a wall field: the field keeps the storey's parser.
void Store(CDouble& field, const CDouble& value) {
    // Read before the assignment, which may overwrite it with the parser of the value.
    CZEVParser* parser = field.m_pParser;
    field = value;
    field.SetParser(parser);
}

// Used for field lengths, rib widths and fastener spacings alike, so that they share one display
// in cm with one decimal.
void SetFormulaCell(CZEVGridCtrl& grid, int row, int col) {
    grid.SetCellType(row, col, CZEVGridCtrl::typeCDouble);
    grid.SetCellFormat(row, col, "%lf", "%.1lf cm", 1.0);
}

}  // namespace

// ---- shared -----------------------------------------------------------------------------------

CHOLZT2_Waende* CT2WallGrid::WallOf(int row) const {
    // Row 0 is the header and walls count from 1, so row and wall number are the same. Null covers
    // the header, rows beyond the last wall and a grid without a storey.
    if (!m_pT2 || row < 1 || row > m_pT2->WallCount()) return nullptr;
    return &m_pT2->Wall(row);
}

// Looks at the construction alone: an inactive timber wall passes too, so a handler that writes
// has to ask IsEditableRow as well.
bool CT2WallGrid::IsTimberRow(int row) const {
    const CHOLZT2_Waende* w = WallOf(row);
    return w && w->Massiv == 0;
}

bool CT2WallGrid::IsEditableRow(int row) const {
    const CHOLZT2_Waende* w = WallOf(row);
    return w && w->aktiv != 0 && w->Massiv != 1;
}

void CT2WallGrid::SizeToWalls() {
    // One row for the header and one for each wall: 4 walls give 5 rows. Without a storey the
    // header row stays alone.
    SetRowCount(std::max(1, m_pT2 ? m_pT2->WallCount() + 1 : 1));
    for (int row = 1; row < GetRowCount(); ++row) SetItemText(row, 0, Format("%i", row));
}

// Changes the cell types along with the content. The rib and fastener grids therefore run InitRow
// again before they show a timber wall; the material grid has choices in these columns anyway.
void CT2WallGrid::ShowSolidRow(int row, int firstCol, int lastCol) {
    for (int col = firstCol; col <= lastCol; ++col) {
        SetCellType(row, col, typeChoice);
        SetComboOptions(row, col, {" "});
        SetChoiceIndex(row, col, 0);
    }
}

// The three lists run in parallel, one entry for each column. The number of titles sets the column
// count, and the other two lists are indexed by it unchecked, so they must not be shorter.
void CT2WallGrid::BuildLayout(const char* context, const std::vector<const char*>& titles,
                              const std::vector<const char*>& headers, const std::vector<int>& weights) {
    const int columns = static_cast<int>(titles.size());
    SetHeaderGridWanted(TRUE);
    InitGrid(2, columns, 1, 1);
    for (int col = 0; col < columns; ++col) {
        const std::size_t c = static_cast<std::size_t>(col);
        SetCenteredText(0, col, WallTr(context, titles[c]));
        SetColumnWeight(col, weights[c]);
        if (*headers[c]) SetHeaderTitle(col, WallTr(context, headers[c]));
    }
    SetItemText(1, 0, "1");
    AdjustColumnWidths();
    RemoveAllMenuItems();
}

void CT2WallGrid::ShowChoice(int row, int col, const std::vector<std::string>& options, int choice) {
    SetComboOptions(row, col, options);
    // a stored index beyond its list shows no entry and stays as it is stored
    SetChoiceIndex(row, col, InList(choice, options) ? choice : -1);
}

// Returns -1 when nothing is selected or the index does not fit the options the cell holds now.
// The callers then leave the wall as it is.
int CT2WallGrid::ChosenEntry(int row, int col) {
    std::vector<std::string> options;
    GetComboOptions(row, col, options);
    const int chosen = GetChoiceIndex(row, col);
    return InList(chosen, options) ? chosen : -1;
}

// Gives the walls a list names, leaving out the row's own. A number out of range clears valid but
// does not end the search: with 4 walls and row 2, the numbers 1, 2 and 7 give wall 1 alone and
// valid false.
std::vector<int> CT2WallGrid::ListedWalls(int row, const std::string& text, bool& valid) const {
    valid = true;
    std::vector<int> walls;
    const int last = m_pT2 ? m_pT2->WallCount() : 0;
    for (const int n : ParseIntList(text)) {
        // numbers below 1 name no wall, as those beyond the last do
        if (n < 1 || n > last) {
            valid = false;
            continue;
        }
        // the row's own wall has its own choices already
        if (n != row) walls.push_back(n);
    }
    return walls;
}

// Shared copying for the grids with a wall list: also says which column and which member hold the
// list, and take says which fields go over. The refill at the end runs even when no wall is
// listed.
void CT2WallGrid::CopyToListed(int row, const SAlsoFor& also,
                               void (*take)(const CHOLZT2_Waende& from, CHOLZT2_Waende& to)) {
    CHOLZT2_Waende* source = WallOf(row);
    if (!source) return;
    // The wall takes the cell's text before the list is read, so the list stored and the list
    // applied are the same.
    source->*also.text = GetText(row, also.col);
    bool valid = true;
    const std::vector<int> walls = ListedWalls(row, source->*also.text, valid);
    // A number without a wall moves the focus but does not stop the copy to the other walls.
    if (!valid) GotoCell(row, also.focusCol);
    // The copy goes one level deep. If wall 1 lists 2 and wall 2 lists 3, a change in row 1
    // reaches wall 2 and clears its list, while wall 3 is not touched.
    for (const int n : walls) {
        CHOLZT2_Waende& target = m_pT2->Wall(n);
        take(*source, target);
        // a wall that takes another's choices passes them on to no other
        if (!(target.*also.text).empty()) {
            (target.*also.text).clear();
            SetText(n, also.col, "");
        }
    }
    // Shows the copied values in the rows of the target walls and sets their read-only cells anew.
    UpdateGridData(FALSE);
}

// Checks the form of the list first and its numbers second, and stores it only when both pass.
// False tells the caller not to copy.
bool CT2WallGrid::TakeAlsoFor(int row, const SAlsoFor& also) {
    CHOLZT2_Waende* w = WallOf(row);
    if (!w) return false;
    const std::string typed = GetText(row, also.col);
    if (!IsWallNumberList(typed)) {
        // refused: the cell and the wall keep the list they held
        SetText(row, also.col, w->*also.text);
        AfxMessageBox(Format(WallTr(kMateContext,
                                    "Die Eingabe „%s“ ist keine Liste von Wandnummern: die "
                                    "Nummern werden durch Kommas getrennt (2, 3, 4).")
                                 .c_str(),
                             typed.c_str()),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    bool valid = true;
    // Only valid is of interest here; CopyToListed works the walls out again from the cell.
    ListedWalls(row, typed, valid);
    if (!valid) {
        // a number that names no wall would be stored and apply to nothing
        SetText(row, also.col, w->*also.text);
        const int last = m_pT2 ? m_pT2->WallCount() : 0;
        AfxMessageBox(CellWordsOf(row, also.col) +
                          Format(WallTr(kMateContext,
                                        "Die Eingabe „%s“ nennt eine Wand, die es nicht gibt: die Wände "
                                        "sind von 1 bis %d nummeriert.")
                                     .c_str(),
                                 typed.c_str(), last),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Kept as typed, even with the row's own number in it, since ListedWalls leaves that number
    // out at each use.
    w->*also.text = typed;
    return true;
}

CT2WallGrid::CT2WallGrid(CT2WallGridOwner& owner) : m_owner(owner) {
    SetHeaderGridWanted(TRUE);
}

void CT2WallGrid::OnSelectingCell(int row, int col) {
    CZEVGridCtrl::OnSelectingCell(row, col);
    if (IsTimberRow(row)) Redraw();
}

// ---- materials --------------------------------------------------------------------------------

const CRuntimeClass* CT2MateGrid::GetThisClass() {
    // The chain leads straight to CZEVGridCtrl; the shared CT2WallGrid does not appear in it.
    static const CRuntimeClass c{"CT2MateGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2MateGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2MateGrid::FillGrid() {
    BuildLayout(kMateContext,
                {"Nr.", "Material", "Typ", "Material", "Dicke", "Material", "Dicke", "Wände Nr."},
                {"Wand", "Rippen", "", "Beplankung 1", "", "Beplankung 2", "", "Ebenso für"},
                {1, 5, 2, 5, 2, 5, 2, 2});
}

void CT2MateGrid::InitRow(int row) {
    if (row < 1) return;
    SetItemText(row, kNumber, Format("%i", row));
    for (int col = kRib; col <= kThickness2; ++col) SetCellType(row, col, typeChoice);
    SetCellType(row, kAlso, typeText);
    // Opens all the cells that can be edited. UpdateGridData and SetSidesEditable then lock those
    // the wall does not allow.
    for (int col = kRib; col < kColumns; ++col) SetCellReadOnly(row, col, FALSE);
}

// Needs m_aBeplMat to be filled, which UpdateGridData(FALSE) does. The list is asked for with the
// wall's zwei as well as the material, so an index may mean another thickness once either changes.
// A material outside the sheathing list gives an empty list.
std::vector<std::string> CT2MateGrid::ThicknessList(const CHOLZT2_Waende& w, int material) const {
    std::vector<std::string> list;
    if (m_pT2 && InList(material, m_pT2->m_aBeplMat))
        m_pT2->FillSheathingThicknessList(m_pT2->m_aBeplMat[static_cast<std::size_t>(material)], list,
                                          w.zwei != 0);
    return list;
}

void CT2MateGrid::SetSidesEditable(int row) {
    const CHOLZT2_Waende* w = WallOf(row);
    // IsEditableRow is false without a wall, so w is not read when it is null. The second side
    // opens for zwei 1, the entry "zweiseitig".
    const bool editable = IsEditableRow(row) && w->zwei == 1;
    SetCellReadOnly(row, kMaterial2, editable ? FALSE : TRUE);
    SetCellReadOnly(row, kThickness2, editable ? FALSE : TRUE);
}

// Saving reads back the two thickness columns only; the other choices reach the wall in
// OnComboSelected, the wall list in TakeAlsoFor.
int CT2MateGrid::UpdateGridData(BOOL save) {
    if (!m_pT2) return TRUE;
    CT2& st = *m_pT2;
    if (save) {
        // The row count is from the last refill, so the loop is also held to the walls that exist
        // now.
        for (int row = 1; row < GetRowCount() && row <= st.WallCount(); ++row) {
            // a solid wall's blank cells are no choice of a thickness
            if (!IsTimberRow(row)) continue;
            CHOLZT2_Waende& w = st.Wall(row);
            TakeThickness(row, kThickness1, w.D1, w.Dicke1);
            TakeThickness(row, kThickness2, w.D2, w.Dicke2);
        }
        return TRUE;
    }
    // Both lists must be filled before the rows: ArtR, ArtB1 and ArtB2 are positions in them, and
    // ThicknessList looks its material up in m_aBeplMat.
    st.FillSheathingList(st.m_aBeplMat, false);
    st.FillMaterialList("Holz", "Natur- u. Brettschichtholz", st.m_aRippenMat, "T2", false);
    const std::vector<std::string> boards = WallTranslated(kMateContext, st.m_aBeplMat);
    const std::vector<std::string> sides{WallTr(kMateContext, "einseitig"),
                                         WallTr(kMateContext, "zweiseitig")};
    // From here on each row below the header has a wall, so the loop can take Wall(row) unchecked.
    SizeToWalls();
    for (int row = 1; row < GetRowCount(); ++row) {
        CHOLZT2_Waende& w = st.Wall(row);
        if (w.Massiv != 0) {
            ShowSolidRow(row, kRib, kThickness2);
            SetText(row, kAlso, " ");
        } else {
            ShowChoice(row, kRib, st.m_aRippenMat, w.ArtR);
            ShowChoice(row, kSides, sides, w.zwei);
            ShowChoice(row, kMaterial1, boards, w.ArtB1);
            ShowChoice(row, kThickness1, ThicknessList(w, w.ArtB1), w.D1);
            ShowChoice(row, kMaterial2, boards, w.ArtB2);
            ShowChoice(row, kThickness2, ThicknessList(w, w.ArtB2), w.D2);
            SetTextOrBlank(row, kAlso, &w.AuchAuf, FALSE);
        }
        const BOOL readOnly = IsEditableRow(row) ? FALSE : TRUE;
        for (const int col : {kRib, kSides, kMaterial1, kThickness1, kAlso})
            SetCellReadOnly(row, col, readOnly);
        // The cells of the second side are missing from the loop above because they also depend on
        // zwei.
        SetSidesEditable(row);
    }
    InvalidateGrid(TRUE);
    return TRUE;
}

void CT2MateGrid::TakeThickness(int row, int col, int& index, CDouble& thickness) {
    const int chosen = ChosenEntry(row, col);
    // the thickness follows a thickness chosen; shown, it stays as stored (the calculation
    // takes its entry's)
    if (chosen < 0 || chosen == index) return;
    std::vector<std::string> options;
    GetComboOptions(row, col, options);
    // An entry with the leading number 15 is stored as 1.5.
    index = chosen;
    // the entries are in mm, the wall keeps cm
    Store(thickness, CDouble(LeadingNumber(options[static_cast<std::size_t>(chosen)]) / 10));
}

void CT2MateGrid::OnComboSelected(int row, int col, int) {
    if (!IsTimberRow(row) || !IsEditableRow(row) || col < kRib || col > kThickness2) return;
    // Brings chosen thicknesses into the walls first. A thickness choice has no other way in, and
    // KeepThickness relies on D1 and D2 being current.
    UpdateGridData(TRUE);
    CT2& st = *m_pT2;
    CHOLZT2_Waende& w = st.Wall(row);
    const int chosen = ChosenEntry(row, col);
    if (chosen < 0) return;
    switch (col) {
        case kRib:
            w.ArtR = chosen;
            break;
        case kSides:
            w.zwei = chosen;
            // Reads zwei from the wall, so it must come after the assignment.
            SetSidesEditable(row);
            break;
        case kMaterial1:
            KeepThickness(row, 1, chosen, w.ArtB1, kThickness1, w.D1, w.Dicke1);
            break;
        case kMaterial2:
            KeepThickness(row, 2, chosen, w.ArtB2, kThickness2, w.D2, w.Dicke2);
            break;
        default:
            // the thickness itself was read back above
            break;
    }
    // Also matters when no wall is listed: its refill builds this row's thickness lists again,
    // which depend on the number of sides just chosen.
    CopyToListedWalls(row);
    // a planking other than the fasteners were looked at for asks for another look
    st.PlankingChosen();
    Redraw();
}

// Changes the material of one side and carries the thickness over by its text, because the same
// index can mean another thickness in the new list. What was held under each material is
// remembered by row, side and material. The material, index and thickness passed in are fields of
// the wall itself and are written here.
void CT2MateGrid::KeepThickness(int row, int side, int chosen, int& material, int thicknessCol, int& index,
                                CDouble& thickness) {
    const CHOLZT2_Waende& w = m_pT2->Wall(row);
    // Must be read while the wall still has the old material, as the index belongs to that list.
    const std::vector<std::string> before = ThicknessList(w, material);
    const std::string was = InList(index, before) ? before[static_cast<std::size_t>(index)] : std::string();
    // Written before the lookup below, so that choosing the same material again finds the
    // thickness just held.
    m_thicknessHeld[{row, side, material}] = was;
    std::string wanted = was;
    // Suppose material 0 held "15" and material 1 does not offer it. Material 1 then gets its
    // first entry, and going back to material 0 finds "15" again, not the replacement.
    if (const auto held = m_thicknessHeld.find({row, side, chosen}); held != m_thicknessHeld.end())
        wanted = held->second;
    material = chosen;
    const std::vector<std::string> list = ThicknessList(w, material);
    const auto at = std::find(list.begin(), list.end(), wanted);
    // Falls back to the first entry. With an empty list the index is 0 as well, but the cell shows
    // no entry and the thickness becomes 0.
    index = at == list.end() ? 0 : static_cast<int>(at - list.begin());
    SetComboOptions(row, thicknessCol, list);
    SetChoiceIndex(row, thicknessCol, list.empty() ? -1 : index);
    const std::string now = list.empty() ? std::string() : list[static_cast<std::size_t>(index)];
    // the entries are in mm, the wall keeps cm
    Store(thickness, CDouble(now.empty() ? 0.0 : LeadingNumber(now) / 10));
    // Stays silent when no thickness was held or the new material offers none at all.
    if (!wanted.empty() && !now.empty() && now != wanted)
        AfxMessageBox(
            Format(WallTr(kMateContext, "Wand %i: Die gewählte Beplankung bietet nicht an:").c_str(), row) +
                "\n\"" + wanted + "\" " + WallTr(kMateContext, "ersetzt durch") + " \"" + now + "\"",
            MB_OK | MB_ICONINFORMATION);
}

void CT2MateGrid::CopyToListedWalls(int row) {
    // kThickness2 is the column that gets the focus if the list names a wall that does not exist.
    CopyToListed(row, {kAlso, &CHOLZT2_Waende::AuchAuf, kThickness2},
                 [](const CHOLZT2_Waende& from, CHOLZT2_Waende& to) {
                     to.ArtR = from.ArtR;
                     to.zwei = from.zwei;
                     to.ArtB1 = from.ArtB1;
                     to.D1 = from.D1;
                     to.ArtB2 = from.ArtB2;
                     to.D2 = from.D2;
                 });
}

void CT2MateGrid::OnCellValueChanged(int row, int col, int) {
    // Choices arrive through OnComboSelected, so only the wall list is left to handle here.
    if (!WallOf(row) || col != kAlso || !IsEditableRow(row)) return;
    if (TakeAlsoFor(row, {kAlso, &CHOLZT2_Waende::AuchAuf, kThickness2})) CopyToListedWalls(row);
    Redraw();
}

// ---- ribs -------------------------------------------------------------------------------------

const CRuntimeClass* CT2TafelGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2TafelGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2TafelGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2TafelGrid::FillGrid() {
    BuildLayout(kTafelContext, {" ", " ", "Mittelr.", "1. Feld", "Mittelf.", "Kopf", "Fuß", "Rand", "Mitte"},
                {"Nr.", "Länge", "Anzahl", "Feldlängen", "", "Rippenbreiten", "", "", ""},
                {10, 20, 20, 20, 20, 20, 20, 20, 20});
}

void CT2TafelGrid::InitRow(int row) {
    if (row < 1) return;
    SetItemText(row, kNumber, Format("%i", row));
    SetCellType(row, kLength, typeDouble);
    SetCellFormat(row, kLength, "%lf", "%.1lf cm", 1.0);
    SetCellType(row, kMiddleRibs, typeInt);
    SetCellFormat(row, kMiddleRibs, "%i", "%i", 1.0);
    // a negative count is a typo: refused, not read as no middle rib; more than a panel can
    // have is refused as reading refuses it
    SetCellRange(row, kMiddleRibs, 0, CT1::kMaxRippen);
    for (int col = kFirstField; col < kColumns; ++col) SetFormulaCell(*this, row, col);
    for (int col = kLength; col < kColumns; ++col) SetCellReadOnly(row, col, FALSE);
}

// The first field needs one middle rib, and the middle field, the distance from one middle rib to
// the next, needs two. With MRip 1 only the first opens, with 0 neither. Call it after each change
// of MRip.
void CT2TafelGrid::SetFieldsEditable(int row) {
    const CHOLZT2_Waende* w = WallOf(row);
    const bool editable = IsEditableRow(row);
    SetCellReadOnly(row, kFirstField, editable && w->MRip > 0 ? FALSE : TRUE);
    SetCellReadOnly(row, kMiddleField, editable && w->MRip > 1 ? FALSE : TRUE);
}

int CT2TafelGrid::UpdateGridData(BOOL save) {
    // every cell reaches its wall as it is typed
    if (save || !m_pT2) return TRUE;
    SizeToWalls();
    for (int row = 1; row < GetRowCount(); ++row) {
        const CHOLZT2_Waende& w = m_pT2->Wall(row);
        if (w.Massiv != 0) {
            ShowSolidRow(row, kLength, kMiddle);
        } else {
            InitRow(row);
            SetDouble(row, kLength, w.Laenge);
            SetInt(row, kMiddleRibs, w.MRip);
            SetCDouble(row, kFirstField, w.al);
            SetCDouble(row, kMiddleField, w.am);
            SetCDouble(row, kHead, w.BreiteK);
            SetCDouble(row, kFoot, w.BreiteF);
            SetCDouble(row, kEdge, w.BreiteR);
            SetCDouble(row, kMiddle, w.BreiteM);
        }
        const BOOL readOnly = IsEditableRow(row) ? FALSE : TRUE;
        for (const int col : {kLength, kMiddleRibs, kHead, kFoot, kEdge, kMiddle})
            SetCellReadOnly(row, col, readOnly);
        // The two field columns are left out of the loop above because they depend on the rib
        // count too.
        SetFieldsEditable(row);
    }
    // the length follows from the wall's ends on the storey page
    SetColumnReadOnly(kLength, TRUE);
    InvalidateGrid(TRUE);
    return TRUE;
}

// Tells whether the ribs find room in the wall's length, and shows the message itself when they do
// not. It judges the values already in the wall, so a caller that refuses an entry has to put the
// old ones back.
bool CT2TafelGrid::RibsFit(const CHOLZT2_Waende& w) const {
    const double al = w.al.GetValue(), am = w.am.GetValue(), edge = w.BreiteR.GetValue(),
                 middle = w.BreiteM.GetValue();
    // With one of these values still 0 there is nothing to judge yet, and the entry passes.
    if (al == 0 || am == 0 || w.Laenge == 0 || edge == 0 || middle == 0) return true;
    // The sum is the centre of the last middle rib, half its width and the edge rib. With al 60,
    // am 60, 3 ribs, middle 6 and edge 6 it is 60 + 120 + 3 + 6 = 189, which fits a length of 200
    // but not one of 180.
    if (al + am * (w.MRip - 1) + 0.5 * middle + edge <= w.Laenge) return true;
    AfxMessageBox(
        WallTr(kTafelContext,
               "Die Tafelbreite ist zu klein, um die Anzahl der Rippen mit den vorgegebenen Abständen "
               "unterzubringen."),
        MB_OK);
    return false;
}

void CT2TafelGrid::OnComboSelected(int, int, int) {
    Redraw();
}

void CT2TafelGrid::OnCellEditStart(int row, int col, int type) {
    CZEVGridCtrl::OnCellEditStart(row, col, type);
    Redraw();
}

void CT2TafelGrid::OnCellValueChanged(int row, int col, int type) {
    if (!IsTimberRow(row) || !IsEditableRow(row) || type == typeChoice) return;
    CHOLZT2_Waende& w = m_pT2->Wall(row);
    // Kept because the new value goes into the wall before RibsFit is asked; a refused count or
    // field length is undone from these.
    const int ribs = w.MRip;
    const CDouble al = w.al, am = w.am;
    switch (col) {
        case kMiddleRibs:
            w.MRip = GetInt(row, col);
            SetFieldsEditable(row);
            if (!RibsFit(w)) {
                w.MRip = ribs;
                // Puts the old count back into the cell and sets the field columns to match it.
                UpdateGridData(FALSE);
            }
            break;
        case kFirstField:
        case kMiddleField:
            Store(col == kFirstField ? w.al : w.am, GetCDouble(row, col));
            if (!RibsFit(w)) {
                w.MRip = ribs;
                w.al = al;
                w.am = am;
                UpdateGridData(FALSE);
            }
            break;
        case kHead:
            Store(w.BreiteK, GetCDouble(row, col));
            break;
        case kFoot:
            Store(w.BreiteF, GetCDouble(row, col));
            break;
        case kEdge:
            // a wider edge rib is kept: the message says what no longer fits
            Store(w.BreiteR, GetCDouble(row, col));
            RibsFit(w);
            break;
        case kMiddle:
            Store(w.BreiteM, GetCDouble(row, col));
            if (!RibsFit(w)) UpdateGridData(FALSE);
            break;
        default:
            return;
    }
    InvalidateGrid(TRUE);
    Redraw();
}

// ---- fasteners --------------------------------------------------------------------------------

const CRuntimeClass* CT2VerbGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2VerbGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2VerbGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2VerbGrid::FillGrid() {
    BuildLayout(kVerbContext, {"Nr.", "Typ", "Art", "vorgeb.", "Durchm.", "eK", "eF", "eR", "eM", "Wand Nr."},
                {"Wand", "Verbindungsmittel", "", "", "", "", "", "", "", "Ebenso für"},
                {1, 3, 4, 2, 3, 2, 2, 2, 2, 2});
    // The column stays in the layout, so the numbers of the columns after it hold, but it is not
    // shown.
    ShowColumn(kPredrilled, FALSE, TRUE);
}

void CT2VerbGrid::InitRow(int row) {
    if (row < 1) return;
    SetItemText(row, kNumber, Format("%i", row));
    for (const int col : {kKind, kType, kDiameter}) SetCellType(row, col, typeChoice);
    SetCellType(row, kPredrilled, typeCheck);
    for (int col = kHead; col <= kMiddle; ++col) SetFormulaCell(*this, row, col);
    SetCellType(row, kAlso, typeText);
    for (int col = kKind; col < kColumns; ++col) SetCellReadOnly(row, col, FALSE);
}

// Fills the lists as far as the stored choice reaches: none for a solid wall, kinds alone if the
// kind is not in its list, no diameters if the type is not. The panel is prepared anew in each
// call, so ask again after VMTyp or VMArt has changed; lists fetched earlier belong to the old
// choice.
CT2VerbGrid::SLists CT2VerbGrid::ListsOf(int row) const {
    SLists lists;
    if (!IsTimberRow(row)) return lists;
    const CHOLZT2_Waende& w = m_pT2->Wall(row);
    // the lists the wall's panel reads, so that the choice offered is the one it calculates
    CT1 panel;
    m_pT2->PreparePanel(panel, row);
    const CVerbind& group = panel.m_Verbind;
    lists.kinds = group.m_Kinds;
    // a kind beyond the list has no types and no diameters of its own
    if (!InList(w.VMTyp, lists.kinds)) return lists;
    lists.types = group.m_Types;
    if (InList(w.VMArt, lists.types)) lists.diameters = group.m_Diameters;
    return lists;
}

// Counts the fields after the first one, with a started field counted as whole. SetMiddleEditable
// only asks whether the result is 0, so the doubtful cases return 1 and keep the spacing open.
int CT2VerbGrid::CountMiddleFields(int row) const {
    const CHOLZT2_Waende* w = WallOf(row);
    if (!w) return 0;
    const double length = w->Laenge, first = w->al.GetValue(), middle = w->am.GetValue();
    // A wall exactly as long as its first field has no middle field.
    if (length == first) return 0;
    // The rest is no longer than the first field: length 100 and first 60 leave 40, one field.
    if (2 * first >= length) return 1;
    // without a middle field length the count is taken as not 0
    if (middle == 0) return 1;
    // Adding 0.999 rounds up, except for a remainder under a thousandth of a field. With first and
    // middle 62.5, length 250 gives 3 + 0.999, so 3, and length 260 gives 3.16 + 0.999, so 4.
    const double count = std::floor((length - first) / middle + 0.999);
    if (!std::isfinite(count)) return 1;
    // Converting a double beyond the range of int is undefined, so the count is limited first.
    return static_cast<int>(std::clamp(count, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void CT2VerbGrid::SetMiddleEditable(int row) {
    SetCellReadOnly(row, kMiddle, IsEditableRow(row) && CountMiddleFields(row) != 0 ? FALSE : TRUE);
}

// After a fill the result tells whether at least one timber wall has a diameter to offer. Saving
// has nothing to read back, as the handlers write the wall themselves, and its FALSE says nothing
// about diameters.
int CT2VerbGrid::UpdateGridData(BOOL save) {
    if (save || !m_pT2) {
        ShowColumn(kPredrilled, FALSE, TRUE);
        InvalidateGrid(TRUE);
        return FALSE;
    }
    bool offered = false;
    SizeToWalls();
    for (int row = 1; row < GetRowCount(); ++row) {
        CHOLZT2_Waende& w = m_pT2->Wall(row);
        std::size_t types = 0;
        if (w.Massiv != 0) {
            ShowSolidRow(row, kKind, kMiddle);
        } else {
            InitRow(row);
            const SLists lists = ListsOf(row);
            types = lists.types.size();
            // The entries are translated one by one in their order, so the stored index also fits
            // the list shown.
            ShowChoice(row, kKind, WallTranslated(kVerbContext, lists.kinds), w.VMTyp);
            ShowChoice(row, kType, WallTranslated(kVerbContext, lists.types), w.VMArt);
            ShowChoice(row, kDiameter, WallTranslated(kVerbContext, lists.diameters), w.Durchm);
            // the wall's fasteners are never predrilled
            w.Bohr = 0;
            SetCheck(row, kPredrilled, 0);
            SetCDouble(row, kHead, w.eK);
            SetCDouble(row, kFoot, w.eF);
            SetCDouble(row, kEdge, w.eR);
            SetCDouble(row, kMiddle, w.eM);
            SetTextOrBlank(row, kAlso, &w.AuchAufV, FALSE);
            // Blank entries are no offer; one named diameter in one wall is enough.
            for (const std::string& d : lists.diameters)
                if (!d.empty() && d != " ") offered = true;
        }
        const bool editable = IsEditableRow(row);
        for (int col = kKind; col < kColumns; ++col) SetCellReadOnly(row, col, editable ? FALSE : TRUE);
        // This and the next locks must follow the loop, which opens every column of an editable
        // row.
        SetCellReadOnly(row, kPredrilled, TRUE);
        if (editable && types == 1) SetCellReadOnly(row, kType, TRUE);
        SetMiddleEditable(row);
    }
    ShowColumn(kPredrilled, FALSE, TRUE);
    InvalidateGrid(TRUE);
    return offered ? TRUE : FALSE;
}

void CT2VerbGrid::OnComboSelected(int row, int col, int) {
    if (!IsTimberRow(row) || !IsEditableRow(row)) return;
    if (col != kKind && col != kType && col != kDiameter) return;
    UpdateGridData(TRUE);
    CHOLZT2_Waende& w = m_pT2->Wall(row);
    const int chosen = ChosenEntry(row, col);
    if (chosen < 0) return;
    if (col == kDiameter) {
        w.Durchm = chosen;
    } else {
        // A new kind or type changes the lists that depend on it, so the stored indices have to be
        // found again; a diameter has no list below it.
        KeepFastenerChoice(row, col, chosen);
    }
    CopyToListedWalls(row);
    Redraw();
}

// Writes the new kind or type and then finds the dependent choices again by name, as the old
// indices may mean something else in the new lists. Type and diameter are remembered for each row
// and kind, so that a return to a kind restores them where its lists still offer them.
void CT2VerbGrid::KeepFastenerChoice(int row, int col, int chosen) {
    CHOLZT2_Waende& w = m_pT2->Wall(row);
    const auto entry = [](const std::vector<std::string>& list, int index) {
        return InList(index, list) ? list[static_cast<std::size_t>(index)] : std::string();
    };
    // Taken before the wall changes, since VMArt and Durchm are positions in these lists.
    const SLists before = ListsOf(row);
    const std::string type = entry(before.types, w.VMArt), diameter = entry(before.diameters, w.Durchm);
    std::string wantedType = type, wantedDiameter = diameter;
    if (col == kKind) {
        m_heldByKind[{row, w.VMTyp}] = {type, diameter};
        // Going from kind 0 to 1 and back to 0 asks for the names held when kind 0 was left, not
        // for those found under kind 1.
        if (const auto held = m_heldByKind.find({row, chosen}); held != m_heldByKind.end())
            std::tie(wantedType, wantedDiameter) = held->second;
        w.VMTyp = chosen;
    } else {
        w.VMArt = chosen;
    }
    // a list's entry by name, else its first with the replacement said
    std::string replaced;
    // Writes the index straight into the wall. An empty list gives 0 and no message, as there is
    // no entry to name as the replacement.
    const auto keep = [&](const std::vector<std::string>& list, const std::string& wanted, int& index) {
        const auto at = std::find(list.begin(), list.end(), wanted);
        index = at == list.end() ? 0 : static_cast<int>(at - list.begin());
        const std::string now = entry(list, index);
        if (!wanted.empty() && wanted != " " && !now.empty() && now != wanted)
            replaced += "\n\"" + WallTr(kVerbContext, wanted.c_str()) + "\" " +
                        WallTr(kVerbContext, "ersetzt durch") + " \"" + WallTr(kVerbContext, now.c_str()) +
                        "\"";
    };
    if (col == kKind) {
        // Fetched after VMTyp was written, as the types belong to the kind.
        const SLists lists = ListsOf(row);
        keep(lists.types, wantedType, w.VMArt);
        ShowChoice(row, kType, WallTranslated(kVerbContext, lists.types), w.VMArt);
        // a kind whose only type is the kind itself has nothing to choose
        const bool single = lists.types.size() == 1 && InList(w.VMTyp, lists.kinds) &&
                            lists.types.front() == lists.kinds[static_cast<std::size_t>(w.VMTyp)];
        SetCellReadOnly(row, kType, single ? TRUE : FALSE);
        SetCellReadOnly(row, kPredrilled, TRUE);
    }
    // Fetched once more because keep may have moved VMArt, and the diameters depend on the type.
    const std::vector<std::string> diameters = ListsOf(row).diameters;
    keep(diameters, wantedDiameter, w.Durchm);
    ShowChoice(row, kDiameter, WallTranslated(kVerbContext, diameters), w.Durchm);
    // Replacements of type and diameter are gathered, so the user gets one message for both.
    if (!replaced.empty())
        AfxMessageBox(
            Format(WallTr(kVerbContext, "Wand %i: Die gewählten Verbindungsmittel bieten nicht an:").c_str(),
                   row) +
                replaced,
            MB_OK | MB_ICONINFORMATION);
}

// An empty result accepts the entry. Only the four spacing columns of timber walls are judged: 0
// and -5 are refused, 10 passes, and so does a formula.
std::string CT2VerbGrid::RefusalOfTyped(int row, int col, const std::string& text, const std::string& typed) {
    if (col < kHead || col > kMiddle || !IsTimberRow(row)) return std::string();
    // a plain number; a formula is kept as typed whatever it gives
    CDouble value(0.0, GetCDouble(row, col).m_pParser);
    // Assigned as text, after which m_bNumber tells a plain number from a formula. The cell's
    // parser was handed over when value was built.
    value = text.c_str();
    if (!value.m_bNumber || value.GetValue() > 0.0) return std::string();
    return Format(
        WallTr(kVerbContext,
               "Die Eingabe „%s“ ist kein Abstand der Verbindungsmittel: er muss größer als 0 sein.")
            .c_str(),
        typed.c_str());
}

void CT2VerbGrid::CopyToListedWalls(int row) {
    CopyToListed(row, {kAlso, &CHOLZT2_Waende::AuchAufV, kMiddle},
                 [](const CHOLZT2_Waende& from, CHOLZT2_Waende& to) {
                     to.VMTyp = from.VMTyp;
                     to.VMArt = from.VMArt;
                     to.Bohr = from.Bohr;
                     to.Durchm = from.Durchm;
                     // The spacings go through Store so that the listed wall's fields keep their
                     // own parser; the choices above are plain indices.
                     Store(to.eK, from.eK);
                     Store(to.eF, from.eF);
                     Store(to.eR, from.eR);
                     Store(to.eM, from.eM);
                 });
}

void CT2VerbGrid::OnCellEditStart(int row, int col, int type) {
    CZEVGridCtrl::OnCellEditStart(row, col, type);
    if (IsTimberRow(row)) Redraw();
}

void CT2VerbGrid::OnCellValueChanged(int row, int col, int type) {
    // Choices and check boxes are turned away here, since OnComboSelected handles the choices and
    // the predrilled box is read-only.
    if (!IsTimberRow(row) || !IsEditableRow(row) || type == typeChoice || type == typeCheck) return;
    UpdateGridData(TRUE);
    CHOLZT2_Waende& w = m_pT2->Wall(row);
    switch (col) {
        case kHead:
            Store(w.eK, GetCDouble(row, col));
            // Hands the whole fastener set to the listed walls, not just the spacing that changed.
            CopyToListedWalls(row);
            break;
        case kFoot:
            Store(w.eF, GetCDouble(row, col));
            CopyToListedWalls(row);
            break;
        case kEdge:
            Store(w.eR, GetCDouble(row, col));
            CopyToListedWalls(row);
            break;
        case kMiddle:
            Store(w.eM, GetCDouble(row, col));
            CopyToListedWalls(row);
            break;
        case kAlso:
            // A refused list has been reset to the old one and is not applied again.
            if (TakeAlsoFor(row, {kAlso, &CHOLZT2_Waende::AuchAufV, kMiddle})) CopyToListedWalls(row);
            break;
        default:
            return;
    }
    SetMiddleEditable(row);
    InvalidateGrid(TRUE);
    Redraw();
}
