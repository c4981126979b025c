// Layout of the sheet grid's rows by kind and the exchange between grid and sheet.
#include "framework/calcdoc/editor/var_def_grid.h"

#include <cmath>

#include "framework/calcdoc/editor/var_def_grid_texts.h"

namespace {

enum CellMode { kEdit, kReadOnly, kDisabled };
struct CellLayout {
    int type;
    CellMode mode;
};

using G = CZEVGridCtrl;
// Columns 1 to 5 of each kind, in the order of the kinds.
constexpr CellLayout kRowLayout[8][5] = {
    {{G::typeText, kEdit},
     {G::typeText, kEdit},
     {G::typeCDouble, kEdit},
     {G::typeCombo, kEdit},
     {G::typeCheck, kEdit}},
    {{G::typeText, kEdit},
     {G::typeText, kDisabled},
     {G::typeCDouble, kDisabled},
     {G::typeText, kDisabled},
     {G::typeText, kReadOnly}},
    {{G::typeText, kEdit},
     {G::typeText, kDisabled},
     {G::typeCDouble, kEdit},
     {G::typeCombo, kEdit},
     {G::typeText, kReadOnly}},
    {{G::typeText, kEdit},
     {G::typeText, kDisabled},
     {G::typeCDouble, kDisabled},
     {G::typeText, kDisabled},
     {G::typeText, kReadOnly}},
    {{G::typeText, kReadOnly},
     {G::typeButton, kEdit},
     {G::typeDouble, kEdit},
     {G::typeDouble, kEdit},
     {G::typeText, kReadOnly}},
    {{G::typeText, kReadOnly},
     {G::typeButton, kEdit},
     {G::typeDouble, kEdit},
     {G::typeDouble, kEdit},
     {G::typeText, kReadOnly}},
    {{G::typeText, kReadOnly},
     {G::typeText, kReadOnly},
     {G::typeDouble, kReadOnly},
     {G::typeText, kReadOnly},
     {G::typeButton, kEdit}},
    {{G::typeText, kEdit},
     {G::typeText, kEdit},
     {G::typeDouble, kReadOnly},
     {G::typeCombo, kEdit},
     {G::typeCheck, kEdit}},
};

constexpr int kWeights[6] = {14, 37, 10, 10, 6, 8};

const char* const kTitles[8][6] = {
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert/Formel", "Einheit",
     "Export"},
    {"Typ", "Überschrift (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"},
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "-", "Formel", "-", "-"},
    {"Typ", "Text (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"},
    {"Typ", "Dateiname", "-", "Breite", "Höhe", "-"},
    {"Typ", "-", "-", "Breite", "Höhe", "-"},
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit", "Auswahl"},
    {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit", "Auswahl"},
};

std::string ShownPath(const std::string& varPath) {
    std::string shown;
    for (char c : varPath) shown += c == '\\' ? std::string(" - ") : std::string(1, c);
    return shown;
}

}  // namespace

CVarDefGrid::CVarDefGrid() = default;
CVarDefGrid::~CVarDefGrid() = default;

const CRuntimeClass* CVarDefGrid::GetThisClass() {
    static const CRuntimeClass c{"CVarDefGrid", CZEVGridCtrl::GetThisClass()};
    return &c;
}

const CRuntimeClass* CVarDefGrid::GetRuntimeClass() const {
    return GetThisClass();
}

int CVarDefGrid::EntryCount() const {
    const CVarDef* sheet = Sheet();
    return sheet ? sheet->GetEntryCount() : 0;
}

int CVarDefGrid::EntryKind(int row) const {
    const CVarDef* sheet = Sheet();
    const CVarDef::CVarDefEntry* entry = sheet ? sheet->GetEntry(row - 1) : nullptr;
    return entry ? entry->type : -1;
}

void CVarDefGrid::FillGrid() {
    InitGrid(1, 6, 1, 0);
    for (int col = 0; col < 6; ++col) SetColumnWeight(col, kWeights[col]);
    SetRowCount(2);
    // the titles of a variable, the kind the empty row starts as, until a row is selected
    SetColumnTitles(-1);
    AdjustColumnWidths();
}

void CVarDefGrid::InitRow(int row) {
    InitEntryRow(row);
    if (!m_nBusy) BuildRowMenu();
}

void CVarDefGrid::InitEntryRow(int row) {
    if (row < 1 || row >= GetRowCount()) return;
    const int kind = std::max(EntryKind(row), 0);
    ++m_nBusy;
    SetCellType(row, 0, typeChoice);
    SetComboOptions(row, 0, SheetKindNames());
    for (int col = 1; col <= 5; ++col) {
        const CellLayout& cell = kRowLayout[kind][col - 1];
        const int previous = GetCellData(row, col);
        SetCellType(row, col, cell.type);
        if (previous == typeCDouble && cell.type != typeCDouble)
            SetCellFontStyle(row, col, FALSE, FALSE, FALSE);
        if (cell.type == typeCombo) SetComboOptions(row, col, SheetUnits());
        if (cell.type == typeDouble && (kind == CVarDef::kPicture || kind == CVarDef::kSkizze))
            SetCellFormat(row, col, "%lf", "%.1lf cm", 1.0);
        if (cell.type == typeButton) {
            const char* caption = kind == CVarDef::kPicture  ? "Datei wählen"
                                  : kind == CVarDef::kSkizze ? "Erstellen"
                                                             : "Auswahl";
            SetButtonText(row, col, TrVarDefGrid(caption));
            SetCellReadOnly(row, col, FALSE);
            continue;
        }
        if (cell.type == typeCheck) {
            SetCellReadOnly(row, col, FALSE);
            continue;
        }
        EnableCell(row, col, TRUE);
        if (cell.mode == kReadOnly) SetCellReadOnly(row, col, TRUE);
        if (cell.mode == kDisabled) EnableCellAndBlank(row, col, FALSE, TRUE);
    }
    SetCellFont(row, 1, "Arial", FALSE, FALSE, -1, kind == CVarDef::kHeader ? 700 : 400);
    --m_nBusy;
}

void CVarDefGrid::SetColumnTitles(int index) {
    const CVarDef* sheet = Sheet();
    const CVarDef::CVarDefEntry* entry = sheet ? sheet->GetEntry(index) : nullptr;
    const int kind = entry ? entry->type : 0;
    for (int col = 0; col < 6; ++col) {
        const std::string title = kTitles[kind][col];
        SetCenteredText(0, col, title == "-" ? title : TrVarDefGrid(title));
    }
}

void CVarDefGrid::OnSelectingCell(int row, int col) {
    CZEVGridCtrl::OnSelectingCell(row, col);
    if (row >= 1 && row <= EntryCount()) {
        SetColumnTitles(row - 1);
        InitEntryRow(row);
    }
}

// ---- Grid into sheet ---------------------------------------------------------------------

void CVarDefGrid::ReadRow(int row, CVarDef::CVarDefEntry& entry) {
    switch (entry.type) {
        case CVarDef::kVariable: {
            auto& v = static_cast<CVarDef::CVarDefVariable&>(entry);
            v.desc = GetText(row, 1);
            v.varName = GetText(row, 2);
            v.val = GetCDouble(row, 3);
            v.unit = GetChoiceText(row, 4);
            v.bExported = GetCheck(row, 5);
            break;
        }
        case CVarDef::kHeader:
            static_cast<CVarDef::CVarDefHeader&>(entry).title = GetText(row, 1);
            break;
        case CVarDef::kFormula: {
            auto& f = static_cast<CVarDef::CVarDefFormula&>(entry);
            f.desc = GetText(row, 1);
            f.val = GetCDouble(row, 3);
            f.unit = GetChoiceText(row, 4);
            break;
        }
        case CVarDef::kText:
            static_cast<CVarDef::CVarDefText&>(entry).text = GetText(row, 1);
            break;
        case CVarDef::kPicture: {
            auto& p = static_cast<CVarDef::CVarDefPicture&>(entry);
            p.fileName = GetText(row, 1);
            p.dWidth = GetDouble(row, 3);
            p.dHeight = GetDouble(row, 4);
            break;
        }
        case CVarDef::kSkizze: {
            auto& s = static_cast<CVarDef::CVarDefSkizze&>(entry);
            s.dWidth = GetDouble(row, 3);
            s.dHeight = GetDouble(row, 4);
            break;
        }
        case CVarDef::kTableSum: {
            auto& s = static_cast<CVarDef::CVarDefTableSum&>(entry);
            s.desc = GetText(row, 1);
            s.varName = GetText(row, 2);
            s.val = GetDouble(row, 3);
            s.unit = GetChoiceText(row, 4);
            s.bExported = GetCheck(row, 5);
            break;
        }
        default:
            break;  // an imported value changes only through its own dialog
    }
}

// ---- Sheet into grid ---------------------------------------------------------------------

void CVarDefGrid::WriteRow(int row, const CVarDef::CVarDefEntry& entry) {
    switch (entry.type) {
        case CVarDef::kVariable: {
            const auto& v = static_cast<const CVarDef::CVarDefVariable&>(entry);
            SetText(row, 1, v.desc);
            SetText(row, 2, v.varName);
            SetCDouble(row, 3, v.val);
            SetChoiceText(row, 4, v.unit);
            SetCheck(row, 5, v.bExported);
            break;
        }
        case CVarDef::kHeader:
            SetText(row, 1, static_cast<const CVarDef::CVarDefHeader&>(entry).title);
            break;
        case CVarDef::kFormula: {
            const auto& f = static_cast<const CVarDef::CVarDefFormula&>(entry);
            SetText(row, 1, f.desc);
            SetCDouble(row, 3, f.val);
            SetChoiceText(row, 4, f.unit);
            break;
        }
        case CVarDef::kText:
            SetText(row, 1, static_cast<const CVarDef::CVarDefText&>(entry).text);
            break;
        case CVarDef::kPicture: {
            const auto& p = static_cast<const CVarDef::CVarDefPicture&>(entry);
            SetText(row, 1, p.fileName);
            SetDouble(row, 3, p.dWidth);
            SetDouble(row, 4, p.dHeight);
            break;
        }
        case CVarDef::kSkizze: {
            const auto& s = static_cast<const CVarDef::CVarDefSkizze&>(entry);
            SetDouble(row, 3, s.dWidth);
            SetDouble(row, 4, s.dHeight);
            break;
        }
        case CVarDef::kImpVal: {
            const CImportData::ImpVal& iv = static_cast<const CVarDef::CVarDefImpVal&>(entry).impVal;
            SetText(row, 1, ShownPath(iv.varPath));
            SetText(row, 2, iv.varName);
            SetDouble(row, 3, iv.value);
            SetText(row, 4, iv.unit);
            break;
        }
        case CVarDef::kTableSum: {
            const auto& s = static_cast<const CVarDef::CVarDefTableSum&>(entry);
            SetText(row, 1, s.desc);
            SetText(row, 2, s.varName);
            SetDouble(row, 3, s.val);
            SetChoiceText(row, 4, s.unit);
            SetCheck(row, 5, s.bExported);
            break;
        }
        default:
            break;
    }
}

int CVarDefGrid::UpdateGridData(BOOL bSave) {
    CVarDef* sheet = Sheet();
    if (!sheet) return 1;
    ++m_nBusy;
    if (bSave) {
        const int rows = GetRowCount();
        int count = rows - 2;
        if (rows >= 2 && GetChoiceIndex(rows - 1, 0) >= 0) count = rows - 1;
        sheet->SetEntryCount(count);
        for (int row = 1; row <= sheet->GetEntryCount(); ++row) {
            sheet->ChangeEntryType(row - 1, GetChoiceIndex(row, 0));
            if (CVarDef::CVarDefEntry* entry = sheet->GetEntry(row - 1)) ReadRow(row, *entry);
        }
        sheet->Evaluate();
        Invalidate();
    } else {
        SetRowCount(1);
        SetRowCount(sheet->GetEntryCount() + 2);
        sheet->Evaluate();
        for (int row = 1; row <= sheet->GetEntryCount(); ++row) {
            InitEntryRow(row);
            const CVarDef::CVarDefEntry* entry = sheet->GetEntry(row - 1);
            SetChoiceIndex(row, 0, entry ? entry->type : -1);
            if (entry) WriteRow(row, *entry);
        }
        BuildRowMenu();
    }
    --m_nBusy;
    return 1;
}

void CVarDefGrid::ShowValues() {
    CVarDef* sheet = Sheet();
    if (!sheet) return;
    ++m_nBusy;
    for (int row = 1; row <= sheet->GetEntryCount() && row < GetRowCount(); ++row) {
        const CVarDef::CVarDefEntry* entry = sheet->GetEntry(row - 1);
        if (!entry) continue;
        if (entry->type == CVarDef::kVariable)
            SetCDouble(row, 3, static_cast<const CVarDef::CVarDefVariable&>(*entry).val);
        else if (entry->type == CVarDef::kFormula)
            SetCDouble(row, 3, static_cast<const CVarDef::CVarDefFormula&>(*entry).val);
        else if (entry->type == CVarDef::kTableSum)
            SetDouble(row, 3, static_cast<const CVarDef::CVarDefTableSum&>(*entry).val);
    }
    --m_nBusy;
}

void CVarDefGrid::ApplyChanges() {
    if (!position || m_nBusy) return;
    UpdateGridData(1);
    ShowValues();
    position->UpdateVariables();
    position->Redraw2D(0);
    position->Redraw3D(0);
    position->RedrawCurrent(0);
}

// ---- Edits ---------------------------------------------------------------------------------

BOOL CVarDefGrid::RowDiffers(int row, int col, const CVarDef::CVarDefEntry& entry) {
    switch (entry.type) {
        case CVarDef::kVariable: {
            const auto& v = static_cast<const CVarDef::CVarDefVariable&>(entry);
            if (col == 1) return GetText(row, 1) != v.desc;
            if (col == 2) return GetText(row, 2) != v.varName;
            if (col == 3) return GetCDouble(row, 3).GetValue() != v.val.GetValue();
            if (col == 4) return GetChoiceText(row, 4) != v.unit;
            if (col == 5) return GetCheck(row, 5) != v.bExported;
            return FALSE;
        }
        case CVarDef::kHeader:
            return col == 1 && GetText(row, 1) != static_cast<const CVarDef::CVarDefHeader&>(entry).title;
        case CVarDef::kFormula: {
            const auto& f = static_cast<const CVarDef::CVarDefFormula&>(entry);
            if (col == 1) return GetText(row, 1) != f.desc;
            if (col == 3) return GetCDouble(row, 3).GetValue() != f.val.GetValue();
            if (col == 4) return GetChoiceText(row, 4) != f.unit;
            return FALSE;
        }
        case CVarDef::kText:
            return col == 1 && GetText(row, 1) != static_cast<const CVarDef::CVarDefText&>(entry).text;
        case CVarDef::kPicture:
        case CVarDef::kSkizze: {
            const auto& file = static_cast<const CVarDef::CVarDefFileEntry&>(entry);
            if (col == 3) return GetDouble(row, 3) != file.dWidth;
            if (col == 4) return GetDouble(row, 4) != file.dHeight;
            return FALSE;
        }
        case CVarDef::kTableSum: {
            const auto& s = static_cast<const CVarDef::CVarDefTableSum&>(entry);
            if (col == 1) return GetText(row, 1) != s.desc;
            if (col == 2) return GetText(row, 2) != s.varName;
            if (col == 3) return GetDouble(row, 3) != s.val;
            if (col == 4) return GetChoiceText(row, 4) != s.unit;
            if (col == 5) return GetCheck(row, 5) != s.bExported;
            return FALSE;
        }
        default:
            return FALSE;
    }
}

void CVarDefGrid::OnCellValueChanged(int row, int col, int) {
    if (m_nBusy || !Sheet()) return;
    const int last = GetRowCount() - 1;
    if (row == last) {
        // the empty row is set up as a variable: a value typed into it without a kind makes it one
        if (GetChoiceIndex(row, 0) < 0 && col > 0 && !GetItemText(row, col).empty())
            SetChoiceIndex(row, 0, CVarDef::kVariable);
        if (GetChoiceIndex(row, 0) >= 0) {
            AddRow();
            ApplyChanges();
        }
        return;
    }
    if (row < 1 || row > EntryCount()) return;
    const CVarDef::CVarDefEntry* entry = Sheet()->GetEntry(row - 1);
    if (GetChoiceIndex(row, 0) != (entry ? entry->type : -1)) {
        ApplyChanges();
        return;
    }
    if (entry && RowDiffers(row, col, *entry)) ApplyChanges();
}

void CVarDefGrid::OnCheckToggled(int row, int col) {
    // The export mark is the user's edit like any other: taken over at once, so that a
    // refill of the grid (a row command) cannot drop it.
    OnCellValueChanged(row, col, typeCheck);
}

void CVarDefGrid::OnComboSelected(int row, int col, int) {
    if (col != 0 || m_nBusy) return;
    // The choice ends the list's edit; that end is part of this change, not another one.
    ++m_nBusy;
    EndEditing();
    --m_nBusy;
    ApplyChanges();
    UpdateGridData(0);
    GotoCell(row, 0);
}
