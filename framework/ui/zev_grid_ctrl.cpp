#include "framework/ui/zev_grid_ctrl.h"

#include <algorithm>
#include <cstring>

#include "framework/ui/zev_grid_cells.h"
#include "platform/win/format.h"
#include "platform/win/utf8.h"

namespace {

// The kit's cell class of each predefined type; null for types that have none.
const CRuntimeClass* CellClassOf(int type) {
    switch (type) {
        case CZEVGridCtrl::typeCheck:
            return CGridCellCheck::GetThisClass();
        case CZEVGridCtrl::typeCombo:
        case CZEVGridCtrl::typeChoice:
            return CGridCellCombo::GetThisClass();
        case CZEVGridCtrl::typeButton:
            return CGridCellButton::GetThisClass();
        case CZEVGridCtrl::typeRadio:
            return CZEVGridCellRadio::GetThisClass();
        case CZEVGridCtrl::typeRich:
            return CZEVGridCellRich::GetThisClass();
        default:
            return CGridCell::GetThisClass();
    }
}

// A display factor of 0 would divide by zero; such a cell shows its value unscaled.
double UsableFactor(double factor) {
    return factor == 0.0 ? 1.0 : factor;
}

}  // namespace

const CRuntimeClass* CZEVGridCtrl::GetThisClass() {
    static const CRuntimeClass kClass{"CZEVGridCtrl", CGridCtrl::GetThisClass()};
    return &kClass;
}

const CRuntimeClass* CZEVGridCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

CZEVGridCtrl::CZEVGridCtrl() {
    m_gridRect = RECT{};
    SetTabNavigation(TRUE);
    SetEditOnFirstClick(TRUE);
}

CZEVGridCtrl::~CZEVGridCtrl() = default;

std::string CZEVGridCtrl::CommaToPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

CZEVGridCtrl::cellInfo* CZEVGridCtrl::FindInfo(int row, int col) const {
    auto it = m_cells.find(Key(row, col));
    return it == m_cells.end() ? nullptr : it->second.get();
}

CZEVGridCtrl::cellInfo* CZEVGridCtrl::MakeInfo(int row, int col) {
    std::unique_ptr<cellInfo>& slot = m_cells[Key(row, col)];
    if (!slot) {
        slot = std::make_unique<cellInfo>();
        slot->row = row;
        slot->col = col;
    }
    return slot.get();
}

void CZEVGridCtrl::RemoveInfo(int row, int col) {
    m_cells.erase(Key(row, col));
    m_richCells.erase(Key(row, col));
}

int CZEVGridCtrl::TypeOf(int row, int col) const {
    const cellInfo* info = FindInfo(row, col);
    return info ? info->type : typeText;
}

// ---- Cell types and formats ----------------------------------------------------------------

int CZEVGridCtrl::SetCellType(int row, int col, int type) {
    if (type < typeText || type > typeRich || type == typeHeader || !IsValid(row, col))
        return GetCellData(row, col);
    CGridCellBase* cell = GetCell(row, col);
    const CRuntimeClass* wanted = CellClassOf(type);
    if (cell && cell->GetRuntimeClass() != wanted) {
        CGridCtrl::SetCellType(row, col, wanted);
        cell = GetCell(row, col);
        switch (type) {
            case typeCheck:
            case typeRadio:
                cell->SetState(GVIS_READONLY);
                cell->SetBackClr(kGridLightGrey);
                break;
            case typeButton:
                cell->SetState(GVIS_READONLY);
                cell->SetFormat(kGridCentredFormat);
                cell->SetBackClr(CLR_DEFAULT);
                break;
            default:
                break;
        }
    }
    if (type == typeCombo || type == typeChoice)
        static_cast<CGridCellCombo*>(cell)->SetStyle(type == typeCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);

    if (type == typeText) {
        RemoveInfo(row, col);
        return typeText;
    }
    cellInfo* info = MakeInfo(row, col);
    info->type = type;
    if (type == typeRich)
        m_richCells.insert(Key(row, col));
    else
        m_richCells.erase(Key(row, col));
    if (type == typeInt) {
        info->readFormat = info->writeFormat = "%ld";
        info->minimum = INT_MIN;
        info->maximum = INT_MAX;
    } else if (type == typeDouble || type == typeCDouble) {
        if (info->readFormat.empty()) info->readFormat = "%lf";
        if (info->writeFormat.empty()) info->writeFormat = "%lg";
        if (type == typeCDouble && !info->value) info->value = std::make_unique<CDouble>();
    }
    return info->type;
}

int CZEVGridCtrl::GetCellData(int row, int col) const {
    return TypeOf(row, col);
}

void CZEVGridCtrl::SetCellFormat(int row, int col, const std::string& readFormat,
                                 const std::string& writeFormat, double factor) {
    cellInfo* info = FindInfo(row, col);
    if (!info || (info->type != typeInt && info->type != typeDouble && info->type != typeCDouble)) return;
    info->readFormat = readFormat;
    info->writeFormat = writeFormat;
    info->factor = factor;
}

void CZEVGridCtrl::SetCellRange(int row, int col, int minimum, int maximum) {
    cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeInt) return;
    info->minimum = minimum;
    info->maximum = maximum;
}

void CZEVGridCtrl::SetCellTypeAligned(int row, int col, int type, const std::string& writeFormat) {
    SetCellType(row, col, type);
    if (!writeFormat.empty()) SetCellFormat(row, col, "%lf", writeFormat, 1.0);
    const bool left = type == typeText || type == typeCombo || type == typeChoice || type == typeRich;
    SetCellAlignment(row, col, left ? 0 : 1);
}

// ---- Typed getters ----------------------------------------------------------------------------

std::string CZEVGridCtrl::GetText(int row, int col) {
    EndEditing();
    if (FindInfo(row, col)) return {};
    return GetItemText(row, col);
}

int CZEVGridCtrl::GetInt(int row, int col) {
    EndEditing();
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeInt) return 0;
    double value = 0.0;
    if (!ScanNumber(GetItemText(row, col), info->readFormat, &value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

double CZEVGridCtrl::GetDouble(int row, int col) {
    EndEditing();
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeDouble) return 0.0;
    double value = 0.0;
    if (!ScanNumber(CommaToPoint(GetItemText(row, col)), info->readFormat, &value)) return 0.0;
    return value / UsableFactor(info->factor);
}

CDouble CZEVGridCtrl::GetCDouble(int row, int col) {
    EndEditing();
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeCDouble) return CDouble();
    if (info->value) return *info->value;
    double value = 0.0;
    ScanNumber(CommaToPoint(GetItemText(row, col)), info->readFormat, &value);
    return CDouble(value);
}

int CZEVGridCtrl::GetCheck(int row, int col) {
    EndEditing();
    if (TypeOf(row, col) != typeCheck) return 0;
    auto* cell = dynamic_cast<CGridCellCheck*>(GetCell(row, col));
    return cell ? cell->GetCheck() : 0;
}

int CZEVGridCtrl::GetRadio(int row, int col) {
    EndEditing();
    if (TypeOf(row, col) != typeRadio) return 0;
    auto* cell = dynamic_cast<CZEVGridCellRadio*>(GetCell(row, col));
    return cell ? cell->GetCheck() : 0;
}

int CZEVGridCtrl::GetChoiceIndex(int row, int col) {
    EndEditing();
    const int type = TypeOf(row, col);
    if (type != typeCombo && type != typeChoice) return -1;
    auto* cell = dynamic_cast<CGridCellCombo*>(GetCell(row, col));
    if (!cell) return -1;
    const std::string text = cell->GetText();
    const std::vector<std::string>& options = cell->GetOptions();
    for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i)
        if (options[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

std::string CZEVGridCtrl::GetChoiceText(int row, int col) {
    EndEditing();
    const int type = TypeOf(row, col);
    return type == typeCombo || type == typeChoice ? GetItemText(row, col) : std::string();
}

void CZEVGridCtrl::GetComboOptions(int row, int col, std::vector<std::string>& options) {
    EndEditing();
    const int type = TypeOf(row, col);
    if (type != typeCombo && type != typeChoice) return;
    if (auto* cell = dynamic_cast<CGridCellCombo*>(GetCell(row, col))) options = cell->GetOptions();
}

std::string CZEVGridCtrl::GetButtonText(int row, int col) {
    EndEditing();
    return TypeOf(row, col) == typeButton ? GetItemText(row, col) : std::string();
}

std::string CZEVGridCtrl::GetRichText(int row, int col) {
    EndEditing();
    return TypeOf(row, col) == typeRich ? GetItemText(row, col) : std::string();
}

// ---- Typed setters ----------------------------------------------------------------------------

std::string CZEVGridCtrl::SetText(int row, int col, const std::string& text) {
    EndEditing();
    std::string previous = GetItemText(row, col);
    SetItemText(row, col, text);
    RedrawCell(row, col);
    return previous;
}

int CZEVGridCtrl::SetInt(int row, int col, int n) {
    const int previous = GetInt(row, col);
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeInt) return 0;
    SetItemText(row, col, FormatNumber(info->writeFormat, n));
    RedrawCell(row, col);
    return previous;
}

double CZEVGridCtrl::SetDouble(int row, int col, double x) {
    const double previous = GetDouble(row, col);
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeDouble) return 0.0;
    SetItemText(row, col, FormatNumber(info->writeFormat, x * UsableFactor(info->factor)));
    RedrawCell(row, col);
    return previous;
}

void CZEVGridCtrl::SetUnderline(int row, int col, BOOL underline) {
    const LOGFONT* current = GetItemFont(row, col);
    LOGFONT font = current ? *current : LOGFONT{};
    font.lfUnderline = underline ? 1 : 0;
    SetItemFont(row, col, &font);
}

void CZEVGridCtrl::WriteCDoubleText(int row, int col, cellInfo& info) {
    // a formula that gives no value shows why, never a number it does not have
    std::string warning;
    const double value = info.value->GetValue();
    SetItemText(row, col, info.value->Evaluates(&warning) ? FormatNumber(info.writeFormat, value) : warning);
    SetUnderline(row, col, !info.value->m_bNumber);
    RedrawCell(row, col);
}

CDouble CZEVGridCtrl::SetCDouble(int row, int col, const CDouble& value) {
    CDouble previous = GetCDouble(row, col);
    cellInfo* info = FindInfo(row, col);
    if (!info || info->type != typeCDouble) return CDouble();
    if (!info->value) info->value = std::make_unique<CDouble>();
    *info->value = value;
    WriteCDoubleText(row, col, *info);
    return previous;
}

int CZEVGridCtrl::SetCheck(int row, int col, int n) {
    const int previous = GetCheck(row, col);
    if (TypeOf(row, col) != typeCheck) return 0;
    if (auto* cell = dynamic_cast<CGridCellCheck*>(GetCell(row, col))) cell->SetCheck(n != 0);
    RedrawCell(row, col);
    return previous;
}

int CZEVGridCtrl::SetRadio(int row, int col, int n) {
    const int previous = GetRadio(row, col);
    if (TypeOf(row, col) != typeRadio) return 0;
    if (auto* cell = dynamic_cast<CZEVGridCellRadio*>(GetCell(row, col))) cell->SetCheck(n != 0);
    RedrawCell(row, col);
    return previous;
}

int CZEVGridCtrl::SetChoiceIndex(int row, int col, int n) {
    const int previous = GetChoiceIndex(row, col);
    const int type = TypeOf(row, col);
    if (type != typeCombo && type != typeChoice) return -1;
    auto* cell = dynamic_cast<CGridCellCombo*>(GetCell(row, col));
    if (!cell) return -1;
    const auto& options = cell->GetOptions();
    if (n >= 0 && n < static_cast<int>(options.size()))
        cell->SetText(options[static_cast<std::size_t>(n)]);
    else if (n == -1)
        cell->SetText({});
    RedrawCell(row, col);
    return previous;
}

std::string CZEVGridCtrl::SetChoiceText(int row, int col, const std::string& text) {
    std::string previous = GetChoiceText(row, col);
    const int type = TypeOf(row, col);
    if (type != typeCombo && type != typeChoice) return {};
    SetItemText(row, col, text);
    RedrawCell(row, col);
    return previous;
}

void CZEVGridCtrl::SetComboOptions(int row, int col, const std::vector<std::string>& options) {
    const int type = TypeOf(row, col);
    if (type != typeCombo && type != typeChoice) return;
    if (auto* cell = dynamic_cast<CGridCellCombo*>(GetCell(row, col))) cell->SetOptions(options);
}

std::string CZEVGridCtrl::SetButtonText(int row, int col, const std::string& text) {
    std::string previous = GetButtonText(row, col);
    if (TypeOf(row, col) != typeButton) return {};
    SetItemText(row, col, text);
    RedrawCell(row, col);
    return previous;
}

std::string CZEVGridCtrl::SetRichText(int row, int col, const std::string& text) {
    std::string previous = GetRichText(row, col);
    if (SetCellType(row, col, typeRich) != typeRich) return {};
    SetItemText(row, col, text);
    RedrawCell(row, col);
    return previous;
}

// ---- Exchange with bound variables ---------------------------------------------------------------

int CZEVGridCtrl::GetIntIfEnabled(int row, int col, int& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetInt(row, col);
    return variable;
}

double CZEVGridCtrl::GetDoubleIfEnabled(int row, int col, double& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetDouble(row, col);
    return variable;
}

int CZEVGridCtrl::GetCheckIfEnabled(int row, int col, int& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetCheck(row, col);
    return variable;
}

bool CZEVGridCtrl::GetCheckIfEnabled(int row, int col, bool& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetCheck(row, col) != 0;
    return variable;
}

int CZEVGridCtrl::GetRadioIfEnabled(int row, int col, int& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetRadio(row, col);
    return variable;
}

bool CZEVGridCtrl::GetRadioIfEnabled(int row, int col, bool& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetRadio(row, col) != 0;
    return variable;
}

int CZEVGridCtrl::GetChoiceIndexIfEnabled(int row, int col, int& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetChoiceIndex(row, col);
    return variable;
}

std::string CZEVGridCtrl::GetChoiceTextIfEnabled(int row, int col, std::string& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetChoiceText(row, col);
    return variable;
}

std::string CZEVGridCtrl::GetTextIfEnabled(int row, int col, std::string& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetText(row, col);
    return variable;
}

CDouble CZEVGridCtrl::GetCDoubleIfEnabled(int row, int col, CDouble& variable, BOOL onlyEnabled) {
    if (!onlyEnabled || IsCellEnabled(row, col)) variable = GetCDouble(row, col);
    return variable;
}

CDouble CZEVGridCtrl::GetCDoubleOrDefault(int row, int col, const CDouble& def) {
    return IsCellEnabled(row, col) ? GetCDouble(row, col) : def;
}

void CZEVGridCtrl::SetTextOrBlank(int row, int col, const std::string* value, BOOL blankIfDisabled) {
    if (blankIfDisabled && !IsCellEnabled(row, col))
        SetText(row, col, {});
    else if (value)
        SetText(row, col, *value);
}

void CZEVGridCtrl::SetIntOrBlank(int row, int col, const int* value, BOOL blankIfDisabled) {
    if (blankIfDisabled && !IsCellEnabled(row, col))
        SetText(row, col, {});
    else if (value)
        SetInt(row, col, *value);
}

void CZEVGridCtrl::SetDoubleOrBlank(int row, int col, const double* value, BOOL blankIfDisabled) {
    if (blankIfDisabled && !IsCellEnabled(row, col))
        SetText(row, col, {});
    else if (value)
        SetDouble(row, col, *value);
}

void CZEVGridCtrl::SetChoiceTextOrBlank(int row, int col, const std::string* value, BOOL blankIfDisabled) {
    if (blankIfDisabled && !IsCellEnabled(row, col))
        SetText(row, col, {});
    else if (value)
        SetChoiceText(row, col, *value);
}

void CZEVGridCtrl::SetCDoubleOrBlank(int row, int col, const CDouble* value, BOOL blankIfDisabled) {
    if (blankIfDisabled && !IsCellEnabled(row, col))
        SetText(row, col, {});
    else if (value)
        SetCDouble(row, col, *value);
}

CDouble CZEVGridCtrl::SetCDoubleIfEnabled(int row, int col, const CDouble* value, BOOL blankIfDisabled) {
    if (!IsCellEnabled(row, col)) {
        if (blankIfDisabled) SetText(row, col, {});
        return CDouble();
    }
    return value ? SetCDouble(row, col, *value) : CDouble();
}

int CZEVGridCtrl::SetCheckIfEnabled(int row, int col, const int* value, BOOL onlyEnabled) {
    if ((onlyEnabled && !IsCellEnabled(row, col)) || !value) return 0;
    return SetCheck(row, col, *value);
}

int CZEVGridCtrl::SetCheckIfEnabled(int row, int col, const bool* value, BOOL onlyEnabled) {
    if (!value) return 0;
    const int n = *value ? 1 : 0;
    return SetCheckIfEnabled(row, col, &n, onlyEnabled);
}

int CZEVGridCtrl::SetRadioIfEnabled(int row, int col, const int* value, BOOL onlyEnabled) {
    if ((onlyEnabled && !IsCellEnabled(row, col)) || !value) return 0;
    return SetRadio(row, col, *value);
}

int CZEVGridCtrl::SetRadioIfEnabled(int row, int col, const bool* value, BOOL onlyEnabled) {
    if (!value) return 0;
    const int n = *value ? 1 : 0;
    return SetRadioIfEnabled(row, col, &n, onlyEnabled);
}

int CZEVGridCtrl::SetChoiceIndexIfEnabled(int row, int col, int n, BOOL onlyEnabled) {
    if (onlyEnabled && !IsCellEnabled(row, col)) return 0;
    return SetChoiceIndex(row, col, n);
}

BOOL CZEVGridCtrl::HasValueChanged(int row, int col, int value, BOOL onlyEnabled) {
    if (onlyEnabled && !IsCellEnabled(row, col)) return FALSE;
    int current = 0;
    switch (TypeOf(row, col)) {
        case typeCheck:
            current = GetCheck(row, col);
            break;
        case typeCombo:
        case typeChoice:
            current = GetChoiceIndex(row, col);
            break;
        case typeRadio:
            current = GetRadio(row, col);
            break;
        default:
            current = GetInt(row, col);
            break;
    }
    return current != value;
}

BOOL CZEVGridCtrl::HasCDoubleChanged(int row, int col, const CDouble& value, BOOL onlyEnabled) {
    if (onlyEnabled && !IsCellEnabled(row, col)) return FALSE;
    CDouble current;
    GetCDoubleIfEnabled(row, col, current, onlyEnabled);
    return !(current == value);
}

BOOL CZEVGridCtrl::HasCDoubleChanged(int row, int col, double value, BOOL onlyEnabled) {
    return HasCDoubleChanged(row, col, CDouble(value), onlyEnabled);
}

BOOL CZEVGridCtrl::HasTextChanged(int row, int col, const std::string& text, BOOL onlyEnabled) {
    if (onlyEnabled && !IsCellEnabled(row, col)) return FALSE;
    std::string current;
    GetTextIfEnabled(row, col, current, onlyEnabled);
    return current != text;
}

// ---- Enabled, disabled, read-only -------------------------------------------------------------

BOOL CZEVGridCtrl::IsCellEnabled(int row, int col) const {
    switch (TypeOf(row, col)) {
        case typeCheck:
            if (auto* cell = dynamic_cast<CGridCellCheck*>(GetCell(row, col))) return !cell->GetDisabled();
            return FALSE;
        case typeRadio:
            if (auto* cell = dynamic_cast<CZEVGridCellRadio*>(GetCell(row, col))) return !cell->GetDisabled();
            return FALSE;
        case typeButton:
            return FALSE;
        default:
            return IsValid(row, col) && !(GetItemState(row, col) & GVIS_READONLY);
    }
}

void CZEVGridCtrl::SetCellReadOnly(int row, int col, BOOL readOnly) {
    if (!IsValid(row, col)) return;
    switch (TypeOf(row, col)) {
        case typeCheck:
            if (auto* cell = dynamic_cast<CGridCellCheck*>(GetCell(row, col))) cell->SetDisabled(readOnly);
            break;
        case typeRadio:
            if (auto* cell = dynamic_cast<CZEVGridCellRadio*>(GetCell(row, col))) cell->SetDisabled(readOnly);
            break;
        case typeButton:
            SetItemBkColour(row, col, CLR_DEFAULT);
            SetItemFgColour(row, col, readOnly ? kGridGreyText : 0);
            SetItemState(row, col, GVIS_READONLY);
            break;
        default:
            SetItemBkColour(row, col, readOnly ? kGridLightGrey : kGridWhite);
            SetItemState(row, col, readOnly ? GVIS_READONLY : 0);
            break;
    }
    RedrawCell(row, col);
}

void CZEVGridCtrl::EnableCell(int row, int col, BOOL enable) {
    if (!IsValid(row, col)) return;
    const int type = TypeOf(row, col);
    if (type == typeCheck || type == typeButton || type == typeRadio) {
        SetCellReadOnly(row, col, !enable);
        return;
    }
    SetItemBkColour(row, col, enable ? kGridWhite : kGridLightGrey);
    SetItemFgColour(row, col, enable ? 0 : kGridGreyText);
    SetItemState(row, col, enable ? 0 : GVIS_READONLY);
    RedrawCell(row, col);
}

void CZEVGridCtrl::EnableCellAndBlank(int row, int col, BOOL enable, BOOL blankIfDisabled) {
    EnableCell(row, col, enable);
    if (!enable && blankIfDisabled) SetItemText(row, col, {});
}

void CZEVGridCtrl::SetColumnReadOnly(int col, BOOL readOnly) {
    for (int row = std::max(m_nFixedRows, 0); row < GetRowCount(); ++row) SetCellReadOnly(row, col, readOnly);
}

void CZEVGridCtrl::EnableColumn(int col, BOOL enable) {
    for (int row = std::max(m_nFixedRows, 0); row < GetRowCount(); ++row)
        if (FindInfo(row, col)) EnableCell(row, col, enable);
    Invalidate();
}

void CZEVGridCtrl::EnableRow(int row, BOOL enable) {
    for (int col = std::max(m_nFixedCols, 0); col < GetColumnCount(); ++col)
        if (FindInfo(row, col)) EnableCell(row, col, enable);
    Invalidate();
}

namespace {

void SetTitleTextColours(CGridCtrl& grid, BOOL enable) {
    const COLORREF colour = enable ? 0 : kGridGreyText;
    for (auto [fixedRow, fixedCol] : {std::pair{TRUE, FALSE}, {FALSE, TRUE}, {TRUE, TRUE}})
        if (CGridDefaultCell* cell = grid.GetDefaultCell(fixedRow, fixedCol)) cell->SetTextClr(colour);
}

}  // namespace

void CZEVGridCtrl::EnableGrid(BOOL enable) {
    SetTitleTextColours(*this, enable);
    if (m_headerGrid.GetSafeHwnd()) SetTitleTextColours(m_headerGrid, enable);
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        for (int col = GetFixedColumnCount(); col < GetColumnCount(); ++col)
            if (!FindInfo(row, col)) EnableCell(row, col, enable);
    EnableWindow(enable);
    if (m_headerGrid.GetSafeHwnd()) m_headerGrid.Invalidate();
    Invalidate();
}

void CZEVGridCtrl::EnableGridKeepTitleColumns(int titleCols, BOOL enable) {
    SetTitleTextColours(*this, enable);
    if (m_headerGrid.GetSafeHwnd()) SetTitleTextColours(m_headerGrid, enable);
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        for (int col = GetFixedColumnCount(); col < GetColumnCount(); ++col)
            if (FindInfo(row, col) || col < titleCols) EnableCell(row, col, enable);
    if (enable)
        for (int col = GetFixedColumnCount(); col < titleCols; ++col) SetColumnReadOnly(col, TRUE);
    EnableWindow(enable);
    if (m_headerGrid.GetSafeHwnd()) m_headerGrid.Invalidate();
    Invalidate();
}

// ---- Fonts, alignment, titles -------------------------------------------------------------------

void CZEVGridCtrl::SetCellFont(int row, int col, const std::string& faceName, BOOL italic, BOOL underline,
                               int height, int weight) {
    if (!IsValid(row, col)) return;
    const LOGFONT* current = GetItemFont(row, col);
    LOGFONT font = current ? *current : LOGFONT{};
    const std::string face(CutUtf8(faceName, LF_FACESIZE - 1));
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, face.data(), face.size());
    font.lfItalic = italic ? 1 : 0;
    font.lfUnderline = underline ? 1 : 0;
    font.lfWeight = weight;
    if (height != -1) font.lfHeight = height;
    SetItemFont(row, col, &font);
    RedrawCell(row, col);
}

void CZEVGridCtrl::SetCellFontStyle(int row, int col, BOOL underline, BOOL italic, BOOL bold) {
    if (!IsValid(row, col)) return;
    const LOGFONT* current = GetItemFont(row, col);
    LOGFONT font = current ? *current : LOGFONT{};
    font.lfUnderline = underline ? 1 : 0;
    font.lfItalic = italic ? 1 : 0;
    font.lfWeight = bold ? 700 : 400;
    SetItemFont(row, col, &font);
    RedrawCell(row, col);
}

std::string CZEVGridCtrl::SetSymbolText(int row, int col, const std::string& text, BOOL symbol) {
    SetCellFont(row, col, symbol ? "Symbol" : "Verdana", FALSE, FALSE, -1, 400);
    return SetText(row, col, text);
}

void CZEVGridCtrl::SetCenteredText(int row, int col, const std::string& text) {
    SetItemFormat(row, col, kGridCentredFormat);
    SetText(row, col, text);
}

void CZEVGridCtrl::SetCenteredSymbolText(int row, int col, const std::string& text, BOOL symbol) {
    SetCellFont(row, col, symbol ? "Symbol" : "Verdana", FALSE, FALSE, -1, 400);
    SetCenteredText(row, col, text);
}

void CZEVGridCtrl::SetCellAlignment(int row, int col, int align) {
    if (align < 0 || align > 2) return;
    SetItemFormat(row, col, kGridAlignedFormat | static_cast<UINT>(align));
}

void CZEVGridCtrl::SetCellColors(int row, int col, COLORREF text, COLORREF back) {
    SetItemFgColour(row, col, text);
    SetItemBkColour(row, col, back);
    RedrawCell(row, col);
}

void CZEVGridCtrl::SetCellTextColor(int row, int col, COLORREF text) {
    SetItemFgColour(row, col, text);
    RedrawCell(row, col);
}

void CZEVGridCtrl::SetRichTitleCell(int row, int col, const std::string& text) {
    if (SetCellType(row, col, typeRich) != typeRich) return;
    SetItemState(row, col, GetItemState(row, col) | GVIS_FIXED);
    if (const CGridDefaultCell* title = GetDefaultCell(TRUE, FALSE)) {
        SetItemFgColour(row, col, title->GetTextClr());
        SetItemBkColour(row, col, title->GetBackClr());
    }
    SetItemFormat(row, col, kGridCentredFormat);
    SetItemText(row, col, text);
    RedrawCell(row, col);
}

// ---- Default virtual operations ----------------------------------------------------------------

void CZEVGridCtrl::FillGrid() {}

void CZEVGridCtrl::OnCellValueChanged(int, int, int) {}

std::string CZEVGridCtrl::RefusalOfTyped(int, int, const std::string&, const std::string&) {
    return std::string();
}

void CZEVGridCtrl::OnCellEditStart(int row, int col, int) {
    SetFocusCell(row, col);
    m_bFocusEntered = 1;
}

void CZEVGridCtrl::OnCellClicked(int, int) {}

void CZEVGridCtrl::InitRow(int) {}

void CZEVGridCtrl::OnRowMenuCommand(int, int, int) {}

int CZEVGridCtrl::UpdateGridData(BOOL) {
    return 1;
}
