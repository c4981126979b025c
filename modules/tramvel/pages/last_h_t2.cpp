/*
 * Carries a storey's horizontal line loads between the storey's load vector and the load grid, and
 * sets up the page around that grid. Loading turns each record without the area flag into a grid
 * load and notes the record's index in m_records. Storing goes the other way and starts from the
 * noted record, so that what the grid does not show survives. m_loads and m_records run in
 * parallel, so a change to the rows has to be made in both. After a store the line loads stand
 * before the area loads, and the load cases are rebuilt from the result.
 */
#include "modules/tramvel/pages/last_h_t2.h"

#include <algorithm>
#include <iterator>

#include "framework/loads/combinations/lk_data.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/messages.h"

namespace {

// The grid counts directions from 0, the record's Richtung from 1: x is 0 here and 1 there, y is 1
// here and 2 there.
constexpr int kDirectionX = 0;
constexpr int kDirectionY = 1;

}  // namespace

const CRuntimeClass* CT2LastHGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2LastHGrid", CT2LoadGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2LastHGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2LastHGrid::FillGrid() {
    m_typeOffered.fill(0);
    m_typeOffered[0] = 1;  // line loads only
    m_directionOffered = {1, 1, 0};
    m_bLoadCasesEditable = 1;
    CLoadGrid::FillGrid();
    for (const int col : {0, 4, 5, 8, 9, 12, 13, 14, 15, 16}) ShowColumn(col, FALSE, FALSE);
    SetItemText(0, 1, LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2LastHGrid", "Einw"));
    AdjustColumnWidths();
}

void CT2LastHGrid::SetValueTitles(int load) {
    CLoadGrid::SetValueTitles(load);
    // Set after the base call, so that this page's title for column 1 is the one that stays.
    SetItemText(0, 1, LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2LastHGrid", "Einw"));
}

void CT2LastHGrid::OnSelectingCell(int row, int col) {
    CLoadGrid::OnSelectingCell(row, col);
    SetItemText(0, 1, LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T2LastHGrid", "Einw"));
}

int CT2LastHGrid::UpdateGridData(BOOL save) {
    if (!m_pT2) return 1;
    CT2& st = *m_pT2;
    if (!save) {
        SetStoreyActions();
        // the area loads are not this grid's: they stay in the storey untouched
        m_records.clear();
        m_loads.clear();
        // i counts the area loads too, so m_records holds places in the storey's vector, not row
        // numbers: for line, area, line the grid gets two loads and m_records becomes {0, 2}.
        for (std::size_t i = 0; i < st.m_aLastenH.size(); ++i) {
            const CHOLZT2_Last2Type& r = st.m_aLastenH[i];
            if (r.Flaeche) continue;
            CLoad load;
            if (st.m_owner.parser) load.SetParser(st.m_owner.parser);
            load.lc = r.einwirkung;
            load.LCGen.strText = std::to_string(r.Lastfall);
            load.LCGen.Parse();
            load.desc = r.Text;
            load.ltype = 0;
            load.offset = r.Anfang;
            load.length = r.Laenge;
            // A Richtung other than 1 is shown as y, and the next store writes it as 2.
            load.direction = r.Richtung == 1 ? kDirectionX : kDirectionY;
            load.bHasDirection = 1;
            load.val[0] = r.qa;
            m_loads.push_back(load);
            m_records.push_back(i);
        }
        CLoadGrid::UpdateGridData(FALSE);
        // the value column is titled for the loads the grid holds, as selecting a row titles
        // it, never with the titles of a grid without loads
        const int focus = GetFocusCell().row;
        // Grid row r shows load r - 1. With three loads, focus row 3 titles for load 2, while
        // focus row 0 or 4 falls back to load 0.
        SetValueTitles(focus >= 1 && focus <= static_cast<int>(m_loads.size()) ? focus - 1 : 0);
        return 1;
    }
    CLoadGrid::UpdateGridData(TRUE);
    StoreLoads();
    return 1;
}

// Needs m_pT2 to be set; UpdateGridData and OnRowMenuCommand check it before they get this far.
void CT2LastHGrid::StoreLoads() {
    CT2& st = *m_pT2;
    // the grid's loads back into their records; new ones after the records there are, the
    // ones the grid no longer holds out, the area loads kept
    std::vector<CHOLZT2_Last2Type> kept;
    std::copy_if(st.m_aLastenH.begin(), st.m_aLastenH.end(), std::back_inserter(kept),
                 [](const CHOLZT2_Last2Type& l) { return l.Flaeche; });
    std::vector<CHOLZT2_Last2Type> lines;
    for (std::size_t k = 0; k < m_loads.size(); ++k) {
        const CLoad& load = m_loads[k];
        // An index at or beyond the end of the storey's vector stands for a load without a record,
        // which starts from an empty one.
        CHOLZT2_Last2Type r = k < m_records.size() && m_records[k] < st.m_aLastenH.size()
                                  ? st.m_aLastenH[m_records[k]]
                                  : CHOLZT2_Last2Type{};
        r.einwirkung = load.lc;
        // One load case is stored per load: the first number, or 1 when the text gave none. An
        // entry parsed to 3 and 5 is kept as 3.
        r.Lastfall = load.LCGen.numbers.empty() ? 1 : load.LCGen.numbers.front();
        r.Text = load.desc;
        r.Anfang = load.offset;
        r.Laenge = load.length;
        r.Richtung = load.direction == kDirectionX ? 1 : 2;
        r.qa = load.val[0];
        r.Flaeche = false;
        lines.push_back(r);
    }
    st.m_aLastenH = lines;
    st.m_aLastenH.insert(st.m_aLastenH.end(), kept.begin(), kept.end());
    m_records.clear();
    // The store has reordered the vector: line A, area B, line C is now A, C, B. The old indices
    // {0, 2} would point at B for the second load, so they are renumbered to {0, 1}.
    for (std::size_t k = 0; k < lines.size(); ++k) m_records.push_back(k);
    st.SetParser();
    if (CLKData* lk = st.m_owner.lkData) st.RebuildLoadCases(*lk);
}

void CT2LastHGrid::OnRowMenuCommand(int row, int col, int id) {
    // deleting and copying go into the storey's loads at once: the refill that follows reads them
    if ((id != 1 && id != 2) || !m_pT2 || row < 1 || row > static_cast<int>(m_loads.size())) {
        CLoadGrid::OnRowMenuCommand(row, col, id);
        return;
    }
    const std::size_t k = static_cast<std::size_t>(row - 1);
    // Brings both vectors to the same length, so that erasing and inserting by row is valid in
    // each; added entries get the index that means "no record".
    m_records.resize(m_loads.size(), m_pT2->m_aLastenH.size());
    if (id == 1) {
        m_loads.erase(m_loads.begin() + row - 1);
        m_records.erase(m_records.begin() + row - 1);
    } else {
        // The copy goes directly below its source: for row 2, load 1 is copied to index 2.
        m_loads.insert(m_loads.begin() + row, CLoad(m_loads[k]));
        // the copy is a record of its own
        m_records.insert(m_records.begin() + row, m_pT2->m_aLastenH.size());
    }
    RefillAfterRowCommand(row);
}

void CT2LastHGrid::InitNewLoad(int load) {
    CLoad* l = InitStoreyLoad(load);
    if (!l) return;
    l->direction = kDirectionX;
    l->length = "0";
}

// ---- page -------------------------------------------------------------------------------------

CT2LastH::CT2LastH() : CT2LoadPage(kT2LastHTemplate, kGrid) {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT2LastH::GetThisClass() {
    static const CRuntimeClass c{"CT2LastH", CT2LoadPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2LastH::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT2LastH::GetMessageMap() const {
    static const MessageMap map{CT2LoadPage::GetMessageMap(),
                                {OnCommandEntry<CT2LastH>(kActionsButton, &CT2LastH::OnActions),
                                 OnCommandEntry<CT2LastH>(kTransferButton, &CT2LastH::OnTransfer)}};
    return &map;
}
