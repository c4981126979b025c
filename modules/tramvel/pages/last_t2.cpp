/*
 * Edits the loads on a storey's walls in the load grid and draws the wall that the focused load
 * lies on. Loading builds m_wallEntries, the walls that may be chosen, and then one grid load per
 * storey record; a load's node is an index into that list. Storing writes load k back into record
 * k, so the two vectors must keep the same order, and the row menu moves both together. Which
 * directions a row offers depends on its load type, so direction choices are translated through
 * DirectionsOf in both ways.
 */
#include "modules/tramvel/pages/last_t2.h"

#include <algorithm>
#include <array>

#include "framework/loads/combinations/lk_data.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/messages.h"
#include "platform/win/format.h"

namespace {

// Indices into the three direction flags; the record's Richtung stores kPanelX as 1 and kPanelZ as
// 2.
constexpr int kPanelX = 0, kPanelZ = 2;

std::string PanelLoadText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2LastGrid", text);
}

// The record's kind and the grid's load type.
int TypeOfKind(int art) {
    // Kinds other than 1 to 3 are shown as line loads, and KindOfType writes those back as 0.
    switch (art) {
        case 1:
            return CT2LastGrid::kPoint;
        case 2:
            return CT2LastGrid::kSelfWeight;
        case 3:
            return CT2LastGrid::kArea;
        default:
            return CT2LastGrid::kLine;
    }
}

int KindOfType(int ltype) {
    switch (ltype) {
        case CT2LastGrid::kPoint:
            return 1;
        case CT2LastGrid::kSelfWeight:
            return 2;
        case CT2LastGrid::kArea:
            return 3;
        default:
            return 0;
    }
}

// The position of a direction in a row's list, and back.
int PositionIn(const std::array<int, 3>& offered, int direction) {
    // Counts the offered directions ahead of the wanted one: in {1, 0, 1} direction 2 is at
    // position 1, while direction 1 is not offered and gives -1.
    int position = 0;
    for (int d = 0; d < 3; ++d) {
        if (!offered[static_cast<std::size_t>(d)]) continue;
        if (d == direction) return position;
        ++position;
    }
    return -1;
}

}  // namespace

const CRuntimeClass* CT2LastGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2LastGrid", CT2LoadGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2LastGrid::GetRuntimeClass() const {
    return GetThisClass();
}

// The row's list, the choice shown in it and the mapping on saving all rest on these flags; a list
// built from other flags would make a choice mean another direction.
std::array<int, 3> CT2LastGrid::DirectionsOf(int ltype) {
    if (ltype == kPoint) return {1, 0, 1};
    if (ltype == kSelfWeight) return {0, 0, 1};
    return {1, 1, 1};
}

void CT2LastGrid::FillGrid() {
    m_typeOffered.fill(0);
    for (const int type : {kLine, kPoint, kSelfWeight, kArea})
        m_typeOffered[static_cast<std::size_t>(type)] = 1;
    m_directionOffered = {1, 1, 1};
    m_bLoadCasesEditable = 1;
    CLoadGrid::FillGrid();
    for (const int col : {0, 7, 8, 9, 12, 13, 14, 15, 16}) ShowColumn(col, FALSE, FALSE);
    TitleColumns();
    AdjustColumnWidths();
}

void CT2LastGrid::TitleColumns() {
    SetItemText(0, 1, PanelLoadText("Einw"));
    SetItemText(0, kWallColumn, PanelLoadText("Tafel"));
    SetItemText(0, 11, PanelLoadText("P"));
}

void CT2LastGrid::SetValueTitles(int load) {
    CLoadGrid::SetValueTitles(load);
    TitleColumns();
}

int CT2LastGrid::GetWallOfRow(int row) const {
    // Goes from the row to its load, from the load's node to the wall list, and from there to the
    // wall number. If wall 2 of three is solid, the list is {1, 3} and node 1 gives wall 3. The
    // header row, a row beyond the loads and a load without a listed wall give -1.
    if (row < 1 || row > static_cast<int>(m_loads.size())) return -1;
    const int entry = m_loads[static_cast<std::size_t>(row - 1)].node;
    if (entry < 0 || entry >= static_cast<int>(m_wallEntries.size())) return -1;
    return m_wallEntries[static_cast<std::size_t>(entry)];
}

void CT2LastGrid::InitLoadRow(int row) {
    CLoadGrid::InitLoadRow(row);
    if (!m_pT2) return;
    // Built in the order of m_wallEntries, so that an option's position equals the load's node.
    // Lengths are divided by 100 for display: wall 3 with length 250 reads "3 (l=2.50 m)".
    std::vector<std::string> walls;
    for (const int wall : m_wallEntries)
        walls.push_back(Format("%d (l=%.2lf m)", wall, m_pT2->Wall(wall).Laenge / 100));
    SetComboOptions(row, kWallColumn, walls);
    // the directions the row's type offers
    const int type = row >= 1 && row <= static_cast<int>(m_loads.size())
                         ? m_loads[static_cast<std::size_t>(row - 1)].ltype
                         : kLine;
    const std::array<int, 3> offered = DirectionsOf(type);
    std::vector<std::string> directions;
    for (int d = 0; d < 3; ++d)
        if (offered[static_cast<std::size_t>(d)]) directions.push_back(CLoad::GetLoadDirectionName(d));
    SetComboOptions(row, kDirectionColumn, directions);
}

void CT2LastGrid::SetRowEnabling(int row) {
    if (row < 1 || row > static_cast<int>(m_loads.size())) return;
    const CLoad& load = m_loads[static_cast<std::size_t>(row - 1)];
    const std::array<int, 3> offered = DirectionsOf(load.ltype);
    const int position = PositionIn(offered, load.direction);
    // A direction the type does not offer has no position in the list, so the cell's choice is
    // left alone.
    if (position >= 0) SetChoiceIndex(row, kDirectionColumn, position);
    const bool point = load.ltype == kPoint;
    SetCellReadOnly(row, kDirectionColumn, point ? FALSE : TRUE);
    // Only a point load that does not act along kPanelX has a position; in other rows the cell is
    // locked and emptied.
    const bool along = point && load.direction != kPanelX;
    SetCellReadOnly(row, kPositionColumn, along ? FALSE : TRUE);
    if (!along) SetText(row, kPositionColumn, "");
}

int CT2LastGrid::UpdateGridData(BOOL save) {
    if (!m_pT2) return 1;
    CT2& st = *m_pT2;
    if (!save) {
        SetStoreyActions();
        // Has to run before the rows are set up, because the wall list prints these lengths.
        st.UpdateWallLengths();
        m_wallEntries.clear();
        // Walls count from 1, and those with Massiv 1 are left out, so a place in the list is not
        // simply the wall number less one.
        for (int wall = 1; wall <= st.WallCount(); ++wall)
            if (st.Wall(wall).Massiv != 1) m_wallEntries.push_back(wall);
        m_loads.clear();
        for (CHOLZT2_Last1Type& r : st.m_aLasten) {
            CLoad load;
            if (st.m_owner.parser) load.SetParser(st.m_owner.parser);
            load.lc = r.einwirkung;
            load.LCGen.strText = std::to_string(r.Lastfall);
            load.LCGen.Parse();
            load.desc = r.Text;
            load.ltype = TypeOfKind(r.art);
            // The record's Tafel counts from 0, the list holds wall numbers from 1: Tafel 2 looks
            // for wall 3 and finds it at node 1 in {1, 3}.
            const auto entry = std::find(m_wallEntries.begin(), m_wallEntries.end(), r.Tafel + 1);
            // a load on a wall the list does not hold (a solid wall) shows none and keeps its wall
            load.node = entry == m_wallEntries.end() ? -1 : static_cast<int>(entry - m_wallEntries.begin());
            load.offset = r.Laenge;
            load.bHasDirection = 1;
            if (r.Richtung == 1) {
                load.direction = kPanelX;
            } else if (r.Richtung == 2) {
                load.direction = kPanelZ;
            } else {
                // an area load: the second entry of the row's list
                const std::array<int, 3> offered = DirectionsOf(load.ltype);
                // Finds the second offered direction: 1 for {1, 1, 1}, 2 for {1, 0, 1}. Self
                // weight offers just one, so it falls back to kPanelZ.
                int second = -1;
                for (int d = 0, seen = 0; d < 3 && second < 0; ++d)
                    if (offered[static_cast<std::size_t>(d)] && seen++ == 1) second = d;
                load.direction = second >= 0 ? second : kPanelZ;
                // Loading writes to the storey here: a Richtung other than 1 or 2 becomes 0 in the
                // record itself.
                r.Richtung = 0;
            }
            load.val[0] = r.art == 2 ? CDouble(0.0) : r.qa;
            m_loads.push_back(load);
        }
        const int filled = CLoadGrid::UpdateGridData(FALSE);
        // The order within a row matters: InitLoadRow sets the lists in which SetRowEnabling then
        // picks the direction.
        for (int row = 1; row <= static_cast<int>(m_loads.size()); ++row) {
            InitLoadRow(row);
            FillRow(row);
            SetRowEnabling(row);
        }
        TitleColumns();
        InvalidateGrid(TRUE);
        return filled;
    }
    // the focus row's own directions map its choice
    const CCellID focus = GetFocusCell();
    // A point load's list has two entries, so choice 1 means direction 2; read against {1, 1, 1}
    // it would be direction 1. The full offer is kept here and put back after the save.
    const std::array<int, 3> all = m_directionOffered;
    if (focus.row >= 1 && focus.row <= static_cast<int>(m_loads.size()))
        m_directionOffered = DirectionsOf(m_loads[static_cast<std::size_t>(focus.row - 1)].ltype);
    CLoadGrid::UpdateGridData(TRUE);
    m_directionOffered = all;
    StoreLoads();
    return 1;
}

void CT2LastGrid::StoreLoads() {
    CT2& st = *m_pT2;
    st.m_aLasten.resize(m_loads.size());
    // Runs after the resize, so that added records are there, and before the loop, which reads
    // each value's parser pointer and sets it again after the assignment.
    st.SetParser();
    for (std::size_t k = 0; k < m_loads.size(); ++k) {
        const CLoad& load = m_loads[k];
        CHOLZT2_Last1Type& r = st.m_aLasten[k];
        r.einwirkung = load.lc;
        r.Lastfall = load.LCGen.numbers.empty() ? 1 : load.LCGen.numbers.front();
        // a load without a wall of the list keeps the wall it has (the input check judges it)
        if (load.node >= 0 && load.node < static_cast<int>(m_wallEntries.size()))
            r.Tafel = m_wallEntries[static_cast<std::size_t>(load.node)] - 1;
        CZEVParser* parser = r.Laenge.m_pParser;
        r.Laenge = load.offset;
        r.Laenge.SetParser(parser);
        r.Text = load.desc;
        r.art = KindOfType(load.ltype);
        parser = r.qa.m_pParser;
        r.qa = r.art == 2 ? CDouble(0.0) : load.val[0];
        r.qa.SetParser(parser);
        // A point load stores 1 or 2 by its direction, an area load 0, line loads and self weight
        // 2, whatever direction the grid load holds.
        if (r.art == 1)
            r.Richtung = load.direction == kPanelX ? 1 : 2;
        else
            r.Richtung = r.art == 3 ? 0 : 2;
    }
    if (CLKData* lk = st.m_owner.lkData) st.RebuildLoadCases(*lk);
}

void CT2LastGrid::InitNewLoad(int load) {
    CLoad* l = InitStoreyLoad(load);
    if (!l) return;
    l->direction = kPanelZ;
    // Node 0 is the first wall of the list; with no wall to choose from, the load starts without
    // one.
    l->node = m_wallEntries.empty() ? -1 : 0;
    l->length = "tl";
}

void CT2LastGrid::OnComboSelected(int row, int col, int index) {
    CLoadGrid::OnComboSelected(row, col, index);
    // a new type or direction changes the row's lists and cells
    UpdateGridData(FALSE);
}

void CT2LastGrid::OnSelectingCell(int row, int col) {
    CLoadGrid::OnSelectingCell(row, col);
    if (row >= 1 && row <= static_cast<int>(m_loads.size())) {
        FillRow(row);
        SetRowEnabling(row);
    }
    TitleColumns();
    // The owner is told last, when the row's cells and titles are already up to date.
    m_owner.WallLoadChosen();
}

void CT2LastGrid::OnRowMenuCommand(int row, int col, int id) {
    // deleting and copying act on the storey's loads: a refill from them keeps the change
    if ((id != 1 && id != 2) || !m_pT2) {
        CLoadGrid::OnRowMenuCommand(row, col, id);
        return;
    }
    if (row < 1 || row > static_cast<int>(m_loads.size())) return;
    // the records move with their loads, so that what a row does not show stays with its load
    std::vector<CHOLZT2_Last1Type>& records = m_pT2->m_aLasten;
    // Gives both vectors the same length, so that row - 1 is valid in each. The iterators are
    // taken afterwards, since a resize may invalidate them.
    records.resize(m_loads.size());
    const auto at = m_loads.begin() + (row - 1);
    const auto record = records.begin() + (row - 1);
    if (id == 1) {
        m_loads.erase(at);
        records.erase(record);
    } else {
        // The copy goes directly below its source, in both vectors. Copying the whole record also
        // keeps the wall of a load with node -1, which StoreLoads leaves untouched.
        m_loads.insert(at + 1, CLoad(*at));
        records.insert(record + 1, CHOLZT2_Last1Type(*record));
    }
    RefillAfterRowCommand(row);
}

// ---- page -------------------------------------------------------------------------------------

CT2Last::CT2Last() : CT2LoadPage(kT2LastTemplate, kGrid) {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT2Last::GetThisClass() {
    static const CRuntimeClass c{"CT2Last", CT2LoadPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2Last::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2Last::GetMessageMap() const {
    static const MessageMap map{CT2LoadPage::GetMessageMap(),
                                {OnCommandEntry<CT2Last>(kActionsButton, &CT2Last::OnActions),
                                 OnCommandEntry<CT2Last>(kTransferButton, &CT2Last::OnTransfer)}};
    return &map;
}

void CT2Last::OnPageShown() {
    UpdateData(FALSE);
    Redraw();
}

void CT2Last::Redraw() {
    if (!m_pT2 || !ServesPosition()) return;
    // the sketch of the wall the focused load lies on, else the plan
    const int wall = m_grid.GetSafeHwnd() ? m_grid.GetWallOfRow(m_grid.GetFocusRow()) : -1;
    // Walls are drawn by their number from 1. Without a grid window or a listed wall the value is
    // -1, which becomes 0 and draws the plan.
    m_pT2->Draw(wall >= 1 && wall <= m_pT2->WallCount() ? wall : 0);
}
