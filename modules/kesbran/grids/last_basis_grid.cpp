#include "modules/kesbran/grids/last_basis_grid.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

#include "framework/position_data/base_data.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/schlitz.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

namespace {

// The columns of a type code: labels of columns 0 .. last (the class column last), the
// header titles by column, whether a value column holds a moment, the weights and the
// columns whose enabled state a new row takes from the row above.
struct SColumns {
    int code;
    std::vector<const char*> labels;
    std::vector<std::pair<int, const char*>> titles;  // "" = the class column's title
    std::vector<int> moments;
    std::vector<int> weights;
    std::vector<int> fromAbove;
};

const std::vector<SColumns>& ColumnTable() {
    static const std::vector<SColumns> table = {
        {1,
         {"Lastfall", "N", "V", "M", "A", "N", "V", "M", "A", ""},
         {{1, "Aufgehängter Balken"}, {5, "Querbalken"}, {9, ""}},
         {3, 7},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
         {1, 2, 3, 5, 6, 7, 8}},
        {2, {"Lastfall", "N", "V", "M", ""}, {{1, "Balken"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {2, 3}},
        {3, {"Lastfall", "N", "V", "M", ""}, {{1, "Riegel"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {}},
        {4, {"Lastfall", "N", "V", "M", ""}, {{1, "Balken"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {3}},
        {5, {"Lastfall", "N", "V", "M", ""}, {{1, "Balken"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {3}},
        {6,
         {"Lastfall", "N", "V", "M", "N", "N", ""},
         {{1, "Riegel"}, {4, "Strebe 1"}, {5, "Strebe 2"}, {6, ""}},
         {3},
         {1, 1, 1, 1, 1, 1, 2},
         {5}},
        {7,
         {"Lastfall", "N", "V", "M", "Az", "Ax", "Ay", ""},
         {{1, "Hauptträger"}, {4, "Nebentr."}, {7, ""}},
         {3},
         {1, 1, 1, 1, 1, 1, 1, 2},
         {}},
        {81, {"Lastfall", "Nd", "Vd", ""}, {{1, "Linker Sparren"}, {3, ""}}, {}, {1, 1, 1, 2}, {}},
        {82,
         {"Lastfall", "Nsd", "Vsd", "Msd", "Nkd", "Vkd", ""},
         {{1, "Sparren"}, {4, "Kehlbalken"}, {6, ""}},
         {3},
         {1, 1, 1, 1, 1, 1, 2},
         {}},
        {83, {"Lastfall", "Nd", "Vd", "Md", ""}, {{1, "Sparren"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {}},
        {84,
         {"Lastfall", "Nd", "Vd", "Md", "Avd", "Ahd", ""},
         {{1, "Sparren"}, {6, ""}},
         {3},
         {1, 1, 1, 1, 1, 1, 2},
         {}},
        {85,
         {"LF", "Nd", "Vd", "Avd", "Ahd", "Nd", "Vd", "Avd", "Ahd", "KLED"},
         {{1, "Linker Sparren"}, {5, "Rechter Sparren"}},
         {},
         {75, 100, 100, 100, 100, 100, 100, 100, 100, 150},
         {}},
        {9,
         {"Lastfall", "Fd", "H1d", "H2d", "M1d", "M2d", ""},
         {{1, "Stütze"}, {6, ""}},
         {4, 5},
         {1, 1, 1, 1, 1, 1, 2},
         {}},
        {10,
         {"Lastfall", "Nd", "Vyd", "Vzd", "Mxd", "Myd", "Mzd", ""},
         {{1, "Schnittgrößen"}, {7, ""}},
         {4, 5, 6},
         {1, 1, 1, 1, 1, 1, 1, 2},
         {}},
    };
    return table;
}

const SColumns* ColumnsOf(int code) {
    for (const SColumns& c : ColumnTable())
        if (c.code == code) return &c;
    return nullptr;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A load list over a vector of records: the fields of the value columns by member pointer,
// and the results kept in step (none for a null result vector).
template <class Load, class Result>
class CRecordLoads final : public ILoadList {
public:
    CRecordLoads(std::vector<Load>& loads, std::vector<Result>* results, std::vector<CDouble Load::*> fields,
                 int Load::*cls)
        : m_loads(loads), m_results(results), m_fields(std::move(fields)), m_cls(cls) {}

    int Size() const override { return static_cast<int>(m_loads.size()); }
    CDouble* Value(int record, int col) override {
        if (record < 0 || record >= static_cast<int>(m_loads.size())) return nullptr;
        if (col < 1 || col > static_cast<int>(m_fields.size())) return nullptr;
        return &(m_loads[static_cast<std::size_t>(record)].*m_fields[static_cast<std::size_t>(col - 1)]);
    }
    int* Class(int record) override {
        if (record < 0 || record >= static_cast<int>(m_loads.size())) return nullptr;
        return &(m_loads[static_cast<std::size_t>(record)].*m_cls);
    }
    void Append() override {
        m_loads.emplace_back();
        if (m_results) m_results->emplace_back();
    }
    void Erase(int record) override {
        if (record < 0 || record >= static_cast<int>(m_loads.size())) return;
        m_loads.erase(m_loads.begin() + record);
        // the result of a deleted case goes with it, so that no stale result is shown
        if (m_results && record < static_cast<int>(m_results->size()))
            m_results->erase(m_results->begin() + record);
    }
    int ResultCount() const override { return m_results ? static_cast<int>(m_results->size()) : -1; }

private:
    std::vector<Load>& m_loads;
    std::vector<Result>* m_results;
    std::vector<CDouble Load::*> m_fields;
    int Load::*m_cls;
};

template <class Load, class Result>
std::unique_ptr<ILoadList> MakeList(std::vector<Load>& loads, std::vector<Result>* results,
                                    std::vector<CDouble Load::*> fields, int Load::*cls) {
    return std::make_unique<CRecordLoads<Load, Result>>(loads, results, std::move(fields), cls);
}

// No type object bound: a list without records.
class CNoLoads final : public ILoadList {
public:
    int Size() const override { return 0; }
    CDouble* Value(int, int) override { return nullptr; }
    int* Class(int) override { return nullptr; }
    void Append() override {}
    void Erase(int) override {}
    int ResultCount() const override { return -1; }
};

using H245 = CH245Load;

std::vector<CDouble H245::*> H245Fields(int code) {
    if (code == 6) return {&H245::Nb, &H245::Qz, &H245::My, &H245::N1, &H245::N2};
    if (code == 7) return {&H245::Nb, &H245::Qz, &H245::My, &H245::Az, &H245::Ax, &H245::Ay};
    return {&H245::Nb, &H245::Qz, &H245::My};
}

}  // namespace

CLastBasisGrid::CLastBasisGrid(ILoadGridOwner& owner) : m_owner(owner) {
    SetHeaderGridWanted(TRUE);
}
CLastBasisGrid::~CLastBasisGrid() = default;

const CRuntimeClass* CLastBasisGrid::GetThisClass() {
    static const CRuntimeClass c{"CLastBasisGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}
const CRuntimeClass* CLastBasisGrid::GetRuntimeClass() const {
    return GetThisClass();
}

std::string CLastBasisGrid::Tr(const std::string& text) const {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "lastbasisgrid", text);
}

CBasis* CLastBasisGrid::TypeObject() const {
    switch (m_nType) {
        case 1:
            return m_pAufh;
        case 2:
            return m_pBlatt;
        case 3:
            return m_pDKreis;
        case 4:
            return m_pLasche;
        case 5:
            return m_pSchlitz;
        case 6:
            return m_pVersatz;
        case 7:
            return m_pZapfen;
        case 9:
            return m_pPressung;
        case 10:
            return m_pKlebung;
        default:
            return nullptr;
    }
}

std::unique_ptr<ILoadList> CLastBasisGrid::Loads() {
    switch (m_nType) {
        case 1:
            if (!m_pAufh) break;
            return MakeList(m_pAufh->m_loads, &m_pAufh->m_results,
                            {&CALoad::Nb, &CALoad::Qz, &CALoad::My, &CALoad::Ab, &CALoad::Nq, &CALoad::Qq,
                             &CALoad::Mq, &CALoad::Aq},
                            &CALoad::HZ);
        case 2:
            if (m_pBlatt) return MakeList(m_pBlatt->m_loads, &m_pBlatt->m_results, H245Fields(2), &H245::HZ);
            break;
        case 3:
            if (m_pDKreis)
                return MakeList(m_pDKreis->m_loads, &m_pDKreis->m_results, H245Fields(3), &H245::HZ);
            break;
        case 4:
            if (m_pLasche)
                return MakeList(m_pLasche->m_loads, &m_pLasche->m_results, H245Fields(4), &H245::HZ);
            break;
        case 5:
            if (m_pSchlitz)
                return MakeList(m_pSchlitz->m_loads, &m_pSchlitz->m_results, H245Fields(5), &H245::HZ);
            break;
        case 6:
            if (m_pVersatz)
                return MakeList(m_pVersatz->m_loads, &m_pVersatz->m_results, H245Fields(6), &H245::HZ);
            break;
        case 7:
            if (m_pZapfen)
                return MakeList(m_pZapfen->m_loads, static_cast<std::vector<int>*>(nullptr), H245Fields(7),
                                &H245::HZ);
            break;
        case 9:
            if (m_pPressung)
                return MakeList(m_pPressung->m_loads, static_cast<std::vector<int>*>(nullptr),
                                {&CH9Load::Az, &CH9Load::Ax, &CH9Load::Ay, &CH9Load::Mx, &CH9Load::My},
                                &CH9Load::kled);
            break;
        case 10:
            if (m_pKlebung)
                return MakeList(m_pKlebung->m_loads, &m_pKlebung->LoadResults,
                                {&CZARNH10_LastType::N, &CZARNH10_LastType::Qy, &CZARNH10_LastType::Qz,
                                 &CZARNH10_LastType::Mx, &CZARNH10_LastType::My, &CZARNH10_LastType::Mz},
                                &CZARNH10_LastType::kled);
            break;
        default:
            if (std::unique_ptr<ILoadList> detail = m_owner.DetailLoads(m_nType)) return detail;
            break;
    }
    return std::make_unique<CNoLoads>();
}

int CLastBasisGrid::ColumnCount() const {
    const SColumns* c = ColumnsOf(m_nType);
    return c ? static_cast<int>(c->labels.size()) : 0;
}

std::vector<std::string> CLastBasisGrid::ClassChoices(bool withWind) const {
    std::vector<std::string> list;
    switch (m_nNorm) {
        case 0:
            list = {"Lastfall H", "waagerechte Stoßlast", "Erdbebenlast", "Transport-/Montagezustand",
                    "sonstige Zusatzlasten"};
            break;
        case 1:
        case 2:
            list = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
            if (withWind && m_nNorm == 2 && m_nAnnex == 1) list.push_back("kurz/sehr kurz (Wind)");
            break;
        case 3:
            list = {"normal", "stoßartig"};
            break;
        default:
            break;
    }
    for (std::string& s : list) s = Tr(s);
    return list;
}

void CLastBasisGrid::FillGrid() {
    const SColumns* c = ColumnsOf(m_nType);
    if (c) {
        const int n = static_cast<int>(c->labels.size());
        InitGrid(2, n, 1, 1);
        const bool oldTypes = m_nType >= 1 && m_nType <= 7;
        const std::string clsLabel = m_nType == 85              ? "KLED"
                                     : m_nNorm == 3             ? " "
                                     : m_nNorm == 0 && oldTypes ? Tr("H/HZ")
                                                                : Tr("Klasse");
        for (int col = 0; col < n; ++col) {
            const char* label = c->labels[static_cast<std::size_t>(col)];
            SetCenteredText(0, col, col == n - 1 ? clsLabel : Tr(label));
        }
        SetCenteredText(1, 0, "1");
        for (int col = 0; col < n; ++col) SetColumnWeight(col, c->weights[static_cast<std::size_t>(col)]);
        const std::string clsTitle =
            (m_nNorm == 3 || (m_nNorm == 0 && oldTypes)) ? Tr("Lastfallart") : Tr("Lasteinwirkungsdauer");
        SetHeaderTitle(0, " ");
        for (const auto& [col, title] : c->titles) SetHeaderTitle(col, *title ? Tr(title) : clsTitle);
        if (m_nType == 85) SetHeaderTitle(n - 1, " ");
    }
    AdjustColumnWidths();
    AddMenuItem(Tr("Lastfall löschen"), 1, FALSE);
}

void CLastBasisGrid::InitRow(int row) {
    if (row == 0) return;
    const SColumns* c = ColumnsOf(m_nType);
    if (!c) return;
    const int n = static_cast<int>(c->labels.size());
    SetCenteredText(row, 0, std::to_string(row));
    for (int col = 1; col < n - 1; ++col) {
        SetCellType(row, col, typeCDouble);
        SetCellFormat(row, col, "%lf", Contains(c->moments, col) ? "%.2lf kNm" : "%.2lf kN", 1.0);
        if (row > 1 && Contains(c->fromAbove, col)) EnableCell(row, col, IsCellEnabled(row - 1, col));
    }
    SetCellType(row, n - 1, typeChoice);
    const std::vector<std::string> choices = ClassChoices(false);
    SetComboOptions(row, n - 1, choices);
    SetChoiceIndex(row, n - 1, 0);
}

// Which value columns the type's input allows in a row (the enabling runs before the values
// are set, so that a disabled cell shows no value).
void CLastBasisGrid::ApplyTypeRules(int row) {
    const int n = ColumnCount();
    switch (m_nType) {
        case 1: {
            if (!m_pAufh) break;
            const int bore = m_pAufh->Bohrung;
            for (int col = 1; col <= 8; ++col) {
                bool on;
                if (bore == 0)
                    on = col == 4;
                else if (bore == 1)
                    on = col <= 3 || (col == 8 && m_pAufh->m_members[1].Exist != 0);
                else
                    on = col >= 5;
                EnableCell(row, col, on ? TRUE : FALSE);
            }
            break;
        }
        case 2:
            EnableCell(row, 1, TRUE);
            EnableCell(row, 2, TRUE);
            EnableCell(row, 3, m_pBlatt && m_pBlatt->Schnitt < 20 ? TRUE : FALSE);
            break;
        case 4:
            if (m_pLasche) EnableCell(row, 3, m_pLasche->Art > 3 ? FALSE : TRUE);
            break;
        case 5:
            if (m_pSchlitz) EnableCell(row, 3, m_pSchlitz->System == 2 ? FALSE : TRUE);
            break;
        case 6:
            if (m_pVersatz) EnableCell(row, 5, m_pVersatz->Einseitig ? FALSE : TRUE);
            break;
        case 9:
            if (m_pPressung && m_pPressung->Art == 1)
                for (int col = 1; col < n - 1; ++col) EnableCell(row, col, col == 1 ? TRUE : FALSE);
            break;
        default:
            break;
    }
}

int CLastBasisGrid::UpdateGridData(BOOL save) {
    if (m_nType == 10 && m_pKlebung && m_pKlebung->Design == 0) return 1;
    if (save) {
        InvalidateGrid(FALSE);
        return 1;
    }
    if (CBasis* type = TypeObject()) {
        m_nNorm = type->Norm;
        m_nAnnex = type->NAD;
    }
    const SColumns* c = ColumnsOf(m_nType);
    if (!c || GetRowCount() == 0) return 1;
    const std::unique_ptr<ILoadList> loads = Loads();
    const int n = static_cast<int>(c->labels.size());
    SetRowCount(1);
    const std::vector<std::string> choices = ClassChoices(true);
    const int rows = m_nType == 10 ? loads->Size() + 1 : loads->Size();
    if (rows > 1) SetRowCount(rows);
    for (int row = 1; row < rows; ++row) {
        const int record = RecordOf(row);
        // H4 splice plates of the rigid kinds and the hinged slotted plate carry no moment
        if ((m_nType == 4 && m_pLasche && m_pLasche->Art > 3) ||
            (m_nType == 5 && m_pSchlitz && m_pSchlitz->System == 2))
            if (CDouble* my = loads->Value(record, 3)) *my = 0.0;
        ApplyTypeRules(row);
        for (int col = 1; col < n - 1; ++col) {
            const CDouble* value = loads->Value(record, col);
            if (m_nType == 10)
                SetCDoubleOrBlank(row, col, value, TRUE);
            else if (value)
                SetCDoubleIfEnabled(row, col, value, TRUE);
        }
        SetComboOptions(row, n - 1, choices);
        const int* cls = loads->Class(record);
        const int k = cls ? *cls : 0;
        int index;
        if (m_nType == 10)
            index = k;
        else if (k > 9)
            index = k - 9;
        else
            index = m_nNorm == 0 ? 0 : k;
        SetChoiceIndex(row, n - 1, index);
    }
    // the class column's title follows the code
    const bool oldTypes = m_nType >= 1 && m_nType <= 7;
    if (m_nType == 85) {
        SetCenteredText(0, n - 1, m_nNorm == 3 ? Tr("Lastfallart") : "KLED");
    } else if (m_nNorm == 0 && oldTypes) {
        SetCenteredText(0, n - 1, Tr("H/HZ"));
        SetHeaderTitle(n - 1, Tr("Lastfallart"));
    } else if (m_nNorm == 3) {
        SetCenteredText(0, n - 1, " ");
        SetHeaderTitle(n - 1, Tr("Lastfallart"));
    } else {
        SetCenteredText(0, n - 1, Tr("Klasse"));
        SetHeaderTitle(n - 1, Tr("Lasteinwirkungsdauer"));
    }
    if (m_nType == 9) SetHeaderTitle(1, Tr("Stütze"));
    InvalidateGrid(FALSE);
    return 1;
}

void CLastBasisGrid::RedrawPreview(int row) {
    const int r = std::max(row, 0);
    if (m_nType >= 81 && m_nType <= 85) {
        m_owner.ShowDetailPreview(r);
        return;
    }
    if (CBasis* type = TypeObject()) type->UpdatePreview(m_nType == 10 ? r - 1 : r);
}

void CLastBasisGrid::OnSelectingCell(int row, int col) {
    CZEVGridCtrl::OnSelectingCell(row, col);
    CBasis* type = TypeObject();
    if ((type && type->GetOwner()) || (m_nType >= 81 && m_nType <= 85)) RedrawPreview(row);
}

void CLastBasisGrid::OnCellValueChanged(int row, int col, int type) {
    if (type == typeChoice || row < 1) return;
    const std::unique_ptr<ILoadList> loads = Loads();
    const int record = RecordOf(row);
    CDouble* value = loads->Value(record, col);
    if (!value) {
        GotoCell(row, col);
        return;
    }
    *value = GetCDouble(row, col);
    // a value typed into the new row makes it a load case
    CBasis* typeObject = TypeObject();
    if (typeObject && typeObject->m_nNewLoadRecord == record && !(value->m_bNumber && value->GetValue() == 0))
        typeObject->m_nNewLoadRecord = -1;
    if (m_nType == 1 && (col == 4 || col == 8) && value->GetValue() < 0) {
        *value = -value->GetValue();
        AfxMessageBox(Tr("Die Auflagerkraft muss größer Null sein!"), MB_OK);
        m_owner.ReloadPage();
    }
    if (m_nType == 9 && col == 1 && value->GetValue() < 0 && m_pPressung && m_pPressung->Art == 1) {
        *value = -value->GetValue();
        SetCDouble(row, col, *value);
        AfxMessageBox(
            Tr("Es sind nur Druckkräfte zulässig. Diese müssen als positiver Wert eingegeben werden."),
            MB_OK);
    }
    const bool last = m_nType == 10 ? loads->Size() <= row : loads->Size() <= row + 1;
    if (last && value->GetValue() != 0 && loads->Size() - (m_nType == 10 ? 0 : 1) < CBasis::kMaxLoadCases) {
        loads->Append();
        if (typeObject) typeObject->m_nNewLoadRecord = loads->Size() - 1;
        if (CBasis* t = TypeObject(); t && t->GetOwner()) t->GetOwner()->UpdateVariables();
        AddRow();
        UpdateGridData(FALSE);
        GotoCell(row, col);
    }
    InvalidateGrid(TRUE);
    RedrawPreview(row);
}

void CLastBasisGrid::OnComboSelected(int row, int col, int index) {
    CZEVGridCtrl::OnComboSelected(row, col, index);
    if (row < 1) return;
    const int choice = GetChoiceIndex(row, col);
    if (choice < 0) return;
    const std::unique_ptr<ILoadList> loads = Loads();
    int* cls = loads->Class(RecordOf(row));
    if (!cls) return;
    if (m_nNorm == 0) {
        if (m_nType >= 1 && m_nType <= 7) *cls = choice == 0 ? 1 : choice + 9;
        return;
    }
    *cls = choice;
}

void CLastBasisGrid::OnRowMenuCommand(int row, int /*col*/, int /*id*/) {
    const std::unique_ptr<ILoadList> loads = Loads();
    const bool roof = m_nType >= 81 && m_nType <= 85;
    const int record = RecordOf(row);
    const int limit = m_nType == 10 ? 2 : 3;
    if (roof) {
        if (loads->Size() > 2 && record >= 1) loads->Erase(record);
    } else if (loads->Size() < limit || record < (m_nType == 10 ? 0 : 1) || record >= loads->Size()) {
        AfxMessageBox(Tr("Dieser Lastfall kann nicht gelöscht werden."), MB_OK);
        GotoCell(1, 1);
        return;
    } else {
        loads->Erase(record);
    }
    if (CBasis* type = TypeObject(); type && type->m_nNewLoadRecord >= 0 && !roof) {
        if (type->m_nNewLoadRecord == record) type->m_nNewLoadRecord = -1;
        if (type->m_nNewLoadRecord > record) --type->m_nNewLoadRecord;
    }
    SetRowCount(2);
    UpdateGridData(FALSE);
    GotoCell(1, 1);
}
