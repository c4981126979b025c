#include "modules/tramvel/pages/last_grid_t1.h"

#include <algorithm>
#include <string>

#include "framework/loads/combinations/lk_data.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/lingvar/lingvar.h"

namespace {

std::string GridText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "T1LastGrid", text);
}

// The panel's load kinds (engine codes) and the grid's types.
constexpr int kKindLine = 0;
constexpr int kKindPoint = 1;
constexpr int kKindSelfWeight = 2;
constexpr int kKindArea = 3;

// The columns the panel's loads use: action, load cases, text, type, dx, direction, value.
constexpr int kShownColumns[] = {1, 2, 3, 4, 6, 10, 11};

bool SameValue(const CDouble& a, const CDouble& b) {
    return a.GetText() == b.GetText() && a.GetValue() == b.GetValue();
}

// What the grid shows of a load and gives back: equal loads give equal records.
bool SameLoad(const CLoad& a, const CLoad& b) {
    return a.lc == b.lc && a.ltype == b.ltype && a.direction == b.direction &&
           a.LCGen.strText == b.LCGen.strText && a.desc == b.desc && SameValue(a.offset, b.offset) &&
           SameValue(a.val[0], b.val[0]);
}

}  // namespace

CT1LastGrid::CT1LastGrid(CT1LastGridOwner& owner) : m_owner(owner) {
    m_bZeroLoadDropped = 1;
    m_typeOffered.fill(0);
    for (const int type : {kLineLoad, kPointLoad, kSelfWeight, kAreaLoad})
        m_typeOffered[static_cast<std::size_t>(type)] = 1;
}

const CRuntimeClass* CT1LastGrid::GetThisClass() {
    static const CRuntimeClass c{"CT1LastGrid", CLoadGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1LastGrid::GetRuntimeClass() const {
    return GetThisClass();
}

// ---- conversion --------------------------------------------------------------------------------

CLoad CT1LastGrid::GridLoad(const CHOLZT1_Last1Type& record) {
    CLoad load;
    load.lc = record.einwirkung;
    load.LCGen.numbers = {record.Lastfall};
    load.LCGen.Format();
    load.offset = record.Laenge;
    load.desc = record.Text;
    load.bHasDirection = 1;
    load.ey = 0.0;
    load.ez = 0.0;
    load.val[0] = record.qa;
    switch (record.kind) {
        case kKindLine:
            load.ltype = kLineLoad;
            load.direction = kDirectionZ;
            break;
        case kKindSelfWeight:
            load.ltype = kSelfWeight;
            load.direction = kDirectionZ;
            load.val[0] = 0.0;
            break;
        case kKindArea:
            load.ltype = kAreaLoad;
            load.direction = kDirectionY;
            break;
        default:
            // a point load acts horizontally in the wall's plane (1) or vertically (2)
            load.ltype = kPointLoad;
            load.direction = record.Richtung == 1   ? kDirectionX
                             : record.Richtung == 2 ? kDirectionZ
                                                    : kDirectionY;
            break;
    }
    if (CZEVParser* parser = record.qa.m_pParser) load.SetParser(parser);
    return load;
}

CHOLZT1_Last1Type CT1LastGrid::PanelLoad(const CLoad& load) {
    CHOLZT1_Last1Type record;
    record.einwirkung = load.lc;
    // a load without a load case belongs to the first
    record.Lastfall =
        load.LCGen.numbers.empty() || load.LCGen.numbers.front() < 1 ? 1 : load.LCGen.numbers.front();
    record.Text = load.desc;
    record.Laenge = load.offset;
    record.qa = load.val[0];
    switch (load.ltype) {
        case kPointLoad:
            record.kind = kKindPoint;
            record.Richtung = load.direction == kDirectionX ? 1 : 2;
            break;
        case kSelfWeight:
            record.kind = kKindSelfWeight;
            record.qa = 0.0;
            record.qa.SetParser(load.val[0].m_pParser);
            record.Richtung = 2;
            break;
        case kAreaLoad:
            record.kind = kKindArea;
            record.Richtung = 0;
            break;
        default:
            record.kind = kKindLine;
            record.Richtung = 2;
            break;
    }
    return record;
}

std::vector<int> CT1LastGrid::DirectionsOf(int ltype) {
    if (ltype == kPointLoad) return {kDirectionX, kDirectionZ};
    if (ltype == kSelfWeight) return {kDirectionZ};
    return {kDirectionX, kDirectionY, kDirectionZ};
}

void CT1LastGrid::RebuildLoadCases(CT1& panel) {
    CLKData* lk = panel.Owner().lkData;
    if (!lk) return;
    lk->m_aLastfaelle.clear();
    for (const CHOLZT1_Last1Type& record : panel.m_aLasten) {
        const bool listed =
            std::any_of(lk->m_aLastfaelle.begin(), lk->m_aLastfaelle.end(),
                        [&](const CLKData::LK_LastfallType& l) { return l.lf == record.Lastfall; });
        if (!listed) lk->m_aLastfaelle.push_back({record.Lastfall, record.einwirkung});
    }
}

// ---- the grid ----------------------------------------------------------------------------------

void CT1LastGrid::OfferSelfWeight(BOOL offer) {
    m_typeOffered[static_cast<std::size_t>(kSelfWeight)] = offer ? 1 : 0;
    for (int row = 1; row < GetRowCount(); ++row) InitLoadRow(row);
}

void CT1LastGrid::Header() {
    SetItemText(0, 1, GridText("Einw"));
}

void CT1LastGrid::FillGrid() {
    m_directionOffered = {1, 1, 1};
    m_bLoadCasesEditable = 1;
    CLoadGrid::FillGrid();
    ShowOnlyColumns(kShownColumns);
    Header();
    AdjustColumnWidths();
}

void CT1LastGrid::OnSelectingCell(int row, int col) {
    CLoadGrid::OnSelectingCell(row, col);
    Header();
}

void CT1LastGrid::SetValueTitles(int load) {
    CLoadGrid::SetValueTitles(load);
    SetItemText(0, kValueColumn, GridText("P"));
    InvalidateGrid(TRUE);
}

void CT1LastGrid::InitDirectionList(int row) {
    const int load = row - 1;
    const int ltype = load >= 0 && load < static_cast<int>(m_loads.size())
                          ? m_loads[static_cast<std::size_t>(load)].ltype
                          : -1;
    std::vector<std::string> names;
    for (const int d : DirectionsOf(ltype)) names.push_back(CLoad::GetLoadDirectionName(d));
    SetComboOptions(row, kDirectionColumn, names);
}

const CLKData* CT1LastGrid::ActionData() const {
    return m_pT1 ? m_pT1->Owner().lkData : nullptr;
}

void CT1LastGrid::InitNewLoad(int load) {
    if (load < 0 || load >= static_cast<int>(m_loads.size())) return;
    CLoad& l = m_loads[static_cast<std::size_t>(load)];
    const CLoad* above = load > 0 ? &m_loads[static_cast<std::size_t>(load - 1)] : nullptr;
    l.direction = kDirectionZ;
    l.bHasDirection = 1;
    l.lc = above ? above->lc : 1;
    // a load case of its action: one load case never belongs to two actions
    const CLKData* lk = m_pT1 ? m_pT1->Owner().lkData : nullptr;
    l.LCGen.numbers = {lk ? lk->LoadCaseForEinw(l.lc) : 1};
    l.LCGen.Format();
    l.length = "tl";
    l.ltype = kLineLoad;
    l.node = 0;
    l.offset = 0.0;
    l.val[0] = above ? above->val[0] : CDouble(5.0);
    if (m_pT1 && m_pT1->Owner().parser) l.SetParser(m_pT1->Owner().parser);
    m_bHasData = 1;
}

int CT1LastGrid::UpdateGridData(BOOL save) {
    if (!m_pT1) return 1;
    CT1& p = *m_pT1;
    if (!save) {
        SetNodeList("%d (x=%.2lf m)", {});
        std::vector<std::string> actions;
        if (CLKData* lk = p.Owner().lkData) lk->GetEinwTexts(actions);
        SetEinwList(actions);
        m_loads.clear();
        for (const CHOLZT1_Last1Type& record : p.m_aLasten) {
            m_loads.push_back(GridLoad(record));
            if (p.Owner().parser) m_loads.back().SetParser(p.Owner().parser);
        }
        m_shown = m_loads;
        CLoadGrid::UpdateGridData(FALSE);
        for (int row = 1; row < GetRowCount(); ++row) InitDirectionList(row);
        for (std::size_t k = 0; k < m_loads.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            const std::vector<int> directions = DirectionsOf(m_loads[k].ltype);
            const auto at = std::find(directions.begin(), directions.end(), m_loads[k].direction);
            SetChoiceIndex(row, kDirectionColumn,
                           at == directions.end() ? -1 : static_cast<int>(at - directions.begin()));
            // an action the combinations do not hold shows its number, not what the row held before
            const int action = m_loads[k].lc;
            if (action < 1 || action > static_cast<int>(m_actionList.size())) {
                SetChoiceIndex(row, 1, -1);
                SetText(row, 1, std::to_string(action));
            }
        }
        ApplyRowStates();
        Header();
        return 1;
    }
    const CCellID focus = GetFocusCell();
    bool directionChanged = false;
    if (focus.col == kDirectionColumn && IsLoadRowOfGrid(focus.row)) {
        directionChanged = TakeDirection(focus.row);
        GotoCell(focus.row, focus.col);
        BuildMenu();
    } else {
        CLoadGrid::UpdateGridData(TRUE);
    }
    StoreRecords();
    if (directionChanged) {
        ApplyRowStates();
        m_owner.PanelLoadsChanged();
    }
    return 1;
}

bool CT1LastGrid::IsLoadRowOfGrid(int row) const {
    return row >= 1 && row <= static_cast<int>(m_loads.size());
}

bool CT1LastGrid::TakeDirection(int row) {
    // the row's list is its own: the direction is the one its text names
    CLoad& load = m_loads[static_cast<std::size_t>(row - 1)];
    const std::string text = GetChoiceText(row, kDirectionColumn);
    for (const int d : DirectionsOf(load.ltype)) {
        if (CLoad::GetLoadDirectionName(d) != text || d == load.direction) continue;
        load.direction = d;
        return true;
    }
    return false;
}

void CT1LastGrid::StoreRecords() {
    CT1& p = *m_pT1;
    std::vector<CHOLZT1_Last1Type> records;
    records.reserve(m_loads.size());
    for (std::size_t k = 0; k < m_loads.size(); ++k) {
        // an untouched row keeps its record: the conversion is not the identity for every
        // record a position may hold (a line load's direction, a point load's third one)
        if (k < p.m_aLasten.size() && k < m_shown.size() && SameLoad(m_loads[k], m_shown[k]))
            records.push_back(p.m_aLasten[k]);
        else
            records.push_back(PanelLoad(m_loads[k]));
    }
    p.m_aLasten = std::move(records);
    p.SetParser();
    m_shown = m_loads;
    RebuildLoadCases(p);
}

void CT1LastGrid::ApplyRowStates() {
    for (std::size_t k = 0; k < m_loads.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        const CLoad& load = m_loads[k];
        const bool point = load.ltype == kPointLoad;
        EnableCell(row, kDirectionColumn, point ? TRUE : FALSE);
        EnableCell(row, kOffsetColumn, point && load.direction != kDirectionX ? TRUE : FALSE);
    }
    InvalidateGrid(TRUE);
}

void CT1LastGrid::OnComboSelected(int row, int col, int index) {
    if (col == kDirectionColumn && IsLoadRowOfGrid(row)) {
        CZEVGridCtrl::OnComboSelected(row, col, index);
        if (TakeDirection(row)) OnLoadsChanged();
    } else {
        CLoadGrid::OnComboSelected(row, col, index);
    }
    UpdateGridData(FALSE);
    GotoCell(row, col);
}

void CT1LastGrid::OnLoadsChanged() {
    UpdateGridData(TRUE);
    ApplyRowStates();
    m_owner.PanelLoadsChanged();
}

void CT1LastGrid::OnRowMenuCommand(int row, int col, int id) {
    // deleting and copying act on the records, which the grid then shows again
    constexpr int kDelete = 1;
    constexpr int kCopy = 2;
    if ((id != kDelete && id != kCopy) || !m_pT1) {
        CLoadGrid::OnRowMenuCommand(row, col, id);
        return;
    }
    std::vector<CHOLZT1_Last1Type>& records = m_pT1->m_aLasten;
    if (row < 1 || row > static_cast<int>(records.size())) return;
    const auto at = records.begin() + (row - 1);
    if (id == kDelete)
        records.erase(at);
    else
        records.insert(at + 1, CHOLZT1_Last1Type(*at));
    m_pT1->SetParser();
    RebuildLoadCases(*m_pT1);
    UpdateGridData(FALSE);
    GotoCell(std::clamp(row, 1, std::max(GetRowCount() - 1, 1)), 3);
    m_owner.PanelLoadsChanged();
}
