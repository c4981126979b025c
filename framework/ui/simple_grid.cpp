#include "framework/ui/simple_grid.h"

#include "platform/ui/exceptions.h"

namespace {

// A stored index outside the list shows no entry and stays stored until the user chooses one.
void ExchangeChoice(CZEVGridCtrl& grid, int row, int col, int* value, BOOL save) {
    if (save) {
        if (const int shown = grid.GetChoiceIndex(row, col); shown >= 0) *value = shown;
        return;
    }
    std::vector<std::string> options;
    grid.GetComboOptions(row, col, options);
    grid.SetChoiceIndex(row, col, *value >= 0 && *value < static_cast<int>(options.size()) ? *value : -1);
}

}  // namespace

const CRuntimeClass* CSimpleGrid::GetThisClass() {
    static const CRuntimeClass kClass{"CSimpleGrid", CZEVGridCtrl::GetThisClass()};
    return &kClass;
}

const CRuntimeClass* CSimpleGrid::GetRuntimeClass() const {
    return GetThisClass();
}

CSimpleGrid::CSimpleGrid() = default;
CSimpleGrid::~CSimpleGrid() = default;

int CSimpleGrid::AddEntry(const std::string& title, Variable variable, int kind,
                          const std::string& writeFormat, double factor,
                          const std::vector<std::string>* options) {
    m_titles.push_back(title);
    m_variables.push_back(variable);
    m_kinds.push_back(kind);
    m_writeFormats.push_back(writeFormat);
    m_factors.push_back(factor);
    m_minimums.push_back(INT_MIN);
    m_maximums.push_back(INT_MAX);
    m_options.push_back(options ? std::make_unique<std::vector<std::string>>(*options) : nullptr);
    return static_cast<int>(m_titles.size()) - 1;
}

int CSimpleGrid::AddText(const std::string& title, std::string* value) {
    return AddEntry(title, value, typeText, "", 0.0, nullptr);
}

int CSimpleGrid::AddInt(const std::string& title, int* value, int minimum, int maximum) {
    const int index = AddEntry(title, value, typeInt, "", 0.0, nullptr);
    m_minimums.back() = minimum;
    m_maximums.back() = maximum;
    return index;
}

int CSimpleGrid::AddDouble(const std::string& title, double* value, const std::string& writeFormat,
                           double factor) {
    return AddEntry(title, value, typeDouble, writeFormat, factor, nullptr);
}

int CSimpleGrid::AddCheck(const std::string& title, int* value) {
    return AddEntry(title, value, typeCheck, "", 0.0, nullptr);
}

int CSimpleGrid::AddCombo(const std::string& title, std::string* value,
                          const std::vector<std::string>& options) {
    return AddEntry(title, value, typeCombo, "", 0.0, &options);
}

int CSimpleGrid::AddChoice(const std::string& title, int* value, const std::vector<std::string>& options) {
    return AddEntry(title, value, typeChoice, "", 0.0, &options);
}

int CSimpleGrid::AddButton(const std::string& title, std::string* caption) {
    return AddEntry(title, caption, typeButton, "", 0.0, nullptr);
}

int CSimpleGrid::AddCDouble(const std::string& title, CDouble* value, const std::string& writeFormat) {
    return AddEntry(title, value, typeCDouble, writeFormat, 0.0, nullptr);
}

int CSimpleGrid::AddHeader(const std::string& title) {
    return AddEntry(title, std::monostate{}, typeHeader, "", 0.0, nullptr);
}

bool CSimpleGrid::Change(int index, const std::string& title, Variable variable) {
    if (index < 0) throw CInvalidArgException();
    if (index >= GetEntryCount()) return false;
    m_titles[static_cast<std::size_t>(index)] = title;
    m_variables[static_cast<std::size_t>(index)] = variable;
    return true;
}

void CSimpleGrid::ChangeEntry(int index, const std::string& title, std::string* value) {
    Change(index, title, value);
}

void CSimpleGrid::ChangeEntry(int index, const std::string& title, int* value) {
    Change(index, title, value);
}

void CSimpleGrid::ChangeEntry(int index, const std::string& title, double* value) {
    Change(index, title, value);
}

void CSimpleGrid::ChangeEntry(int index, const std::string& title, CDouble* value) {
    Change(index, title, value);
}

void CSimpleGrid::ChangeFormatEntry(int index, const std::string& title, double* value,
                                    const std::string& writeFormat) {
    if (Change(index, title, value)) m_writeFormats[static_cast<std::size_t>(index)] = writeFormat;
}

void CSimpleGrid::ChangeFormatEntry(int index, const std::string& title, CDouble* value,
                                    const std::string& writeFormat) {
    if (Change(index, title, value)) m_writeFormats[static_cast<std::size_t>(index)] = writeFormat;
}

void CSimpleGrid::ChangeChoiceEntry(int index, const std::string& title, int* value,
                                    const std::vector<std::string>& options) {
    if (index >= GetEntryCount()) throw CInvalidArgException();
    Change(index, title, value);
    if (!options.empty())
        m_options[static_cast<std::size_t>(index)] = std::make_unique<std::vector<std::string>>(options);
}

void CSimpleGrid::ChangeChoiceEntry(int index, const std::string& title, std::string* value,
                                    const std::vector<std::string>& options) {
    if (index >= GetEntryCount()) throw CInvalidArgException();
    Change(index, title, value);
    if (!options.empty())
        m_options[static_cast<std::size_t>(index)] = std::make_unique<std::vector<std::string>>(options);
}

void CSimpleGrid::RemoveAllEntries() {
    m_titles.clear();
    m_variables.clear();
    m_kinds.clear();
    m_writeFormats.clear();
    m_factors.clear();
    m_minimums.clear();
    m_maximums.clear();
    m_options.clear();
}

void CSimpleGrid::SetTitle(const std::string& text) {
    m_title = text;
    SetHeaderGridWanted(TRUE);
}

void CSimpleGrid::GetEntryCells(int index, int* titleRow, int* titleCol, int* valueRow, int* valueCol) const {
    *titleRow = m_bTransposed ? 0 : index;
    *titleCol = m_bTransposed ? index : 0;
    *valueRow = m_bTransposed ? 1 : index;
    *valueCol = m_bTransposed ? index : 1;
}

void CSimpleGrid::CheckLists() const {
    const std::size_t n = m_titles.size();
    if (m_variables.size() != n || m_kinds.size() != n || m_writeFormats.size() != n ||
        m_factors.size() != n || m_minimums.size() != n || m_maximums.size() != n || m_options.size() != n)
        throw CInvalidArgException();
}

void CSimpleGrid::FillGrid() {
    CheckLists();
    const int n = GetEntryCount();
    if (m_bTransposed) {
        InitGrid(2, n, 0, 0);
        for (int i = 0; i < n; ++i) SetColumnWeight(i, 100);
    } else {
        InitGrid(n, 2, 0, 0);
        SetColumnWeight(0, 100);
        SetColumnWeight(1, 100);
    }
    for (int i = 0; i < n; ++i) {
        int titleRow, titleCol, valueRow, valueCol;
        GetEntryCells(i, &titleRow, &titleCol, &valueRow, &valueCol);
        SetText(titleRow, titleCol, m_titles[static_cast<std::size_t>(i)]);
        SetCellReadOnly(titleRow, titleCol, TRUE);
        const int kind = m_kinds[static_cast<std::size_t>(i)];
        if (kind == typeHeader) {
            SetCellFont(titleRow, titleCol, "Arial", FALSE, FALSE, -1, 700);
            SetCellType(valueRow, valueCol, typeText);
            SetText(valueRow, valueCol, "");
            SetCellReadOnly(valueRow, valueCol, TRUE);
            continue;
        }
        SetCellType(valueRow, valueCol, kind);
        if (kind == typeInt)
            SetCellRange(valueRow, valueCol, m_minimums[static_cast<std::size_t>(i)],
                         m_maximums[static_cast<std::size_t>(i)]);
        if (kind == typeDouble)
            SetCellFormat(valueRow, valueCol, "%lf", m_writeFormats[static_cast<std::size_t>(i)],
                          m_factors[static_cast<std::size_t>(i)]);
        if ((kind == typeCombo || kind == typeChoice) && m_options[static_cast<std::size_t>(i)])
            SetComboOptions(valueRow, valueCol, *m_options[static_cast<std::size_t>(i)]);
    }
    if (!m_title.empty() && (m_bTransposed ? n : 2) > 0) SetHeaderTitle(0, m_title);
    AdjustColumnWidths();
}

int CSimpleGrid::UpdateGridData(BOOL save) {
    const int n = GetEntryCount();
    if (n == 0) return TRUE;
    CheckLists();
    for (int i = 0; i < n; ++i) {
        int titleRow, titleCol, row, col;
        GetEntryCells(i, &titleRow, &titleCol, &row, &col);
        const std::size_t k = static_cast<std::size_t>(i);
        const Variable& v = m_variables[k];
        auto* text = std::get_if<std::string*>(&v);
        auto* number = std::get_if<int*>(&v);
        auto* real = std::get_if<double*>(&v);
        auto* formula = std::get_if<CDouble*>(&v);
        // A variable of another kind than the entry's, or none, is left alone.
        switch (m_kinds[k]) {
            case typeText:
                if (!text || !*text) break;
                if (save)
                    **text = GetText(row, col);
                else
                    SetText(row, col, **text);
                break;
            case typeInt:
                if (!number || !*number) break;
                if (save)
                    **number = GetInt(row, col);
                else
                    SetInt(row, col, **number);
                break;
            case typeDouble:
                if (!real || !*real) break;
                if (save) {
                    **real = GetDouble(row, col);
                } else {
                    SetCellFormat(row, col, "%lf", m_writeFormats[k], m_factors[k]);
                    SetDouble(row, col, **real);
                }
                break;
            case typeCheck:
                if (!number || !*number) break;
                if (save)
                    **number = GetCheck(row, col);
                else
                    SetCheck(row, col, **number);
                break;
            case typeCombo:
                if (!text || !*text) break;
                if (save)
                    **text = GetChoiceText(row, col);
                else
                    SetChoiceText(row, col, **text);
                break;
            case typeChoice:
                if (!number || !*number) break;
                ExchangeChoice(*this, row, col, *number, save);
                break;
            case typeButton:
                // A caption is shown, never read back.
                if (!save && text && *text) SetText(row, col, **text);
                break;
            case typeCDouble:
                if (!formula || !*formula) break;
                if (save) {
                    **formula = GetCDouble(row, col);
                } else {
                    SetCellFormat(row, col, "%lf", m_writeFormats[k], 1.0);
                    SetCDouble(row, col, **formula);
                }
                break;
            default:
                break;
        }
    }
    return TRUE;
}
