#include "modules/tramvel/pages/geom_grid_q1.h"

#include <algorithm>
#include <array>

#include "framework/profiles/std_profile.h"
#include "modules/tramvel/composite/ch1.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

namespace {

std::string GeomTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "H1GeomGrid", text);
}

constexpr const char* kFlatBarSeries = "Breitflachstahl";
constexpr const auto& kTitles = CH1::kGeometryRowTitles;
static_assert(kTitles.size() == CH1GeomGrid::kRowCount);

int IndexOf(const std::vector<std::string>& list, const std::string& text) {
    const auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int ClampIndex(int index, const std::vector<std::string>& list) {
    if (list.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(list.size()) - 1);
}

std::string EntryAt(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

// A list rebuilt for new sizes keeps the entry chosen where it still holds it: the index alone
// would pick whatever now stands there.
int Reselect(int index, const std::string& chosen, const std::vector<std::string>& list) {
    const int at = chosen.empty() ? -1 : IndexOf(list, chosen);
    return at >= 0 ? at : ClampIndex(index, list);
}

}  // namespace

const CRuntimeClass* CH1GeomGrid::GetThisClass() {
    static const CRuntimeClass c{"CH1GeomGrid", CSimpleGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1GeomGrid::GetRuntimeClass() const {
    return GetThisClass();
}

CBauteil& CH1GeomGrid::Teil() const {
    return m_pH1->Teil(m_nPart);
}

std::string CH1GeomGrid::Title() const {
    // only the unsymmetric double T has a third part
    if (m_nPart == 2 && m_pH1 && m_pH1->m_Typ != 4) return GeomTr("nur zwei Teilquerschnitte");
    const char* titles[] = {"Teilquerschnitt 1", "Teilquerschnitt 2", "Teilquerschnitt 3"};
    return GeomTr(titles[std::clamp(m_nPart, 0, 2)]);
}

void CH1GeomGrid::FillGrid() {
    if (!m_pH1) return;
    CH1& h = *m_pH1;
    RemoveAllEntries();
    SetTitle(Title());
    const auto tr = [](int row) { return GeomTr(kTitles[static_cast<std::size_t>(row)]); };
    AddCDouble(tr(kBreite), &m_b, "%.1lf cm");
    AddCDouble(tr(kHoehe), &m_h, "%.1lf cm");
    AddChoice(tr(kProfilreihe), &m_nSeries, {});
    AddChoice(tr(kProfil), &m_nProfile, {});
    AddChoice(tr(kMaterialgruppe), &m_nKat, {});
    AddChoice(tr(kMaterialart), &m_nUKat, {});
    AddChoice(tr(kMaterial), &m_nMaterial, {});
    // the spacing and spans belong to the first grid and the fasteners to the second; the
    // others bind their hidden rows to copies, so that saving them never overwrites the values
    const bool spans = m_nPart == 0;
    const bool fasteners = m_nPart == 1;
    CVerbind& v = h.m_Verbind;
    AddCDouble(tr(kAbstandE), spans ? &h.m_e : &m_unused[0], "%.1lf cm");
    AddCDouble(tr(kStuetzweite), spans ? &h.m_l : &m_unused[1], "%.2lf m");
    AddCDouble(tr(kStuetzweiteZ), spans ? &h.m_lz : &m_unused[2], "%.2lf m");
    AddChoice(tr(kVerbTyp), fasteners ? &v.m_nKind : &m_unusedChoices[0], {});
    AddChoice(tr(kVerbArt), fasteners ? &v.m_nType : &m_unusedChoices[1], {});
    AddCheck(tr(kVorgebohrt), fasteners ? &v.m_nPredrilled : &m_unusedChoices[2]);
    AddChoice(tr(kDurchmesser), fasteners ? &v.m_nDiameter : &m_unusedChoices[3], {});
    AddCDouble(tr(kVerbAbstand), fasteners ? &v.aup : &m_unused[3], "%.1lf cm");
    CSimpleGrid::FillGrid();
}

int* CH1GeomGrid::ChoiceVariable(int row) {
    CVerbind& v = m_pH1->m_Verbind;
    switch (row) {
        case kProfilreihe:
            return &m_nSeries;
        case kProfil:
            return &m_nProfile;
        case kMaterialgruppe:
            return &m_nKat;
        case kMaterialart:
            return &m_nUKat;
        case kMaterial:
            return &m_nMaterial;
        case kVerbTyp:
            return m_nPart == 1 ? &v.m_nKind : &m_unusedChoices[0];
        case kVerbArt:
            return m_nPart == 1 ? &v.m_nType : &m_unusedChoices[1];
        case kDurchmesser:
            return m_nPart == 1 ? &v.m_nDiameter : &m_unusedChoices[3];
        default:
            return nullptr;
    }
}

void CH1GeomGrid::SetOptions(int row, const std::vector<std::string>& options) {
    int* variable = ChoiceVariable(row);
    if (!variable) return;
    // a list without entries shows an empty cell rather than the entry of the list before
    const std::vector<std::string> shown = options.empty() ? std::vector<std::string>{""} : options;
    ChangeChoiceEntry(row, GeomTr(kTitles[static_cast<std::size_t>(row)]), variable, shown);
    SetComboOptions(row, 1, shown);
}

void CH1GeomGrid::FillProfileLists() {
    CBauteil& part = Teil();
    part.ProfilKatalog().GetFolders(m_series, 2, TRUE);
    m_series.push_back(GeomTr(kFlatBarSeries));
    const bool flat = part.Pfami == kFlatBarSeries || part.Pfami.empty();
    m_nSeries = flat ? static_cast<int>(m_series.size()) - 1 : std::max(IndexOf(m_series, part.Pfami), 0);
    m_profiles.clear();
    if (m_nSeries == static_cast<int>(m_series.size()) - 1) {
        if (m_pH1->m_FlatBarNames.empty()) m_pH1->FillFlatBarList();
        m_profiles = m_pH1->m_FlatBarNames;
    } else {
        part.ProfilKatalog().GetProfileNames(m_series[static_cast<std::size_t>(m_nSeries)], m_profiles, 2);
    }
    m_nProfile = std::max(IndexOf(m_profiles, part.PName), 0);
    SetOptions(kProfilreihe, m_series);
    SetOptions(kProfil, m_profiles);
}

void CH1GeomGrid::FillMaterialList() {
    CBauteil& part = Teil();
    m_pH1->FillMaterialList(part.Category(), part.Subcategory(), m_materials, "H1", false);
    m_nMaterial = IndexOf(m_materials, part.Mat);
    SetOptions(kMaterialgruppe, part.Kategorien);
    SetOptions(kMaterialart, part.Unterkategorien);
    SetOptions(kMaterial, m_materials);
}

void CH1GeomGrid::FillFastenerLists() {
    CVerbind& v = m_pH1->m_Verbind;
    // sizes of no value (a typo's formula) list no fastener: the one chosen stays, with its lists
    for (int k = 0; k < 3; ++k)
        if (!m_diameters.empty() && (!m_pH1->Teil(k).b.Evaluates() || !m_pH1->Teil(k).h.Evaluates())) return;
    const std::string kind = EntryAt(v.m_Kinds, v.m_nKind), type = EntryAt(v.m_Types, v.m_nType),
                      shown = EntryAt(v.m_Diameters, v.m_nDiameter);
    // the size chosen, or the one kept by name while the sizes offered none
    const std::string diameter = shown.empty() ? m_pH1->m_strUnofferedDiameter : shown;
    m_pH1->SetupFasteners(m_pH1->m_Typ != 4, false);
    v.FillKindList(120);
    v.m_nKind = Reselect(v.m_nKind, kind, v.m_Kinds);
    v.FillTypeList(false);
    v.m_nType = Reselect(v.m_nType, type, v.m_Types);
    // the sizes offered depend on the bore: it is set for the kind before they are listed, so
    // that each of the three grids lists the same sizes
    ApplyPredrilledRule();
    v.FillDiameterList(true, false);
    v.m_nDiameter = Reselect(v.m_nDiameter, diameter, v.m_Diameters);
    SayWhenTheSizeChanged(diameter, !shown.empty(),
                          kind == EntryAt(v.m_Kinds, v.m_nKind) && type == EntryAt(v.m_Types, v.m_nType));
    m_kinds.clear();
    m_types.clear();
    for (const std::string& k : v.m_Kinds) m_kinds.push_back(GeomTr(k.c_str()));
    for (const std::string& t : v.m_Types) m_types.push_back(GeomTr(t.c_str()));
    m_diameters = v.m_Diameters;
    v.m_nKind = ClampIndex(v.m_nKind, m_kinds);
    v.m_nType = ClampIndex(v.m_nType, m_types);
    v.m_nDiameter = ClampIndex(v.m_nDiameter, m_diameters);
    SetOptions(kVerbTyp, m_kinds);
    SetOptions(kVerbArt, m_types);
    SetOptions(kDurchmesser, m_diameters);
    SetChoiceIndex(kVerbTyp, 1, v.m_nKind);
    SetChoiceIndex(kVerbArt, 1, v.m_nType);
    SetChoiceIndex(kDurchmesser, 1, v.m_nDiameter);
}

// A size the new lists no longer hold gives way to another one: the page says which, so that
// the document's fastener is never one nobody chose (a change of kind or type chooses anew).
// Where the sizes offer none, none is taken: the one chosen stays by name, for the input check
// to refuse and for sizes that offer it again to find.
void CH1GeomGrid::SayWhenTheSizeChanged(const std::string& before, bool chosenBefore, bool sameFastener) {
    CVerbind& v = m_pH1->m_Verbind;
    if (v.m_Diameters.empty()) {
        v.m_nDiameter = -1;
        m_pH1->m_strUnofferedDiameter = before;
        if (chosenBefore)
            AfxMessageBox(GeomTr("Für diese Querschnitte wird kein Durchmesser der Verbindungsmittel "
                                 "angeboten.\nDer gewählte \"") +
                              before +
                              GeomTr("\" bleibt eingetragen; die Berechnung lehnt ihn ab, bis die "
                                     "Querschnitte ihn wieder zulassen."),
                          MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::string now = EntryAt(v.m_Diameters, ClampIndex(v.m_nDiameter, v.m_Diameters));
    m_pH1->m_strUnofferedDiameter.clear();
    if (!sameFastener || before.empty() || now.empty() || IndexOf(v.m_Diameters, before) >= 0) return;
    AfxMessageBox(GeomTr("Der gewählte Durchmesser der Verbindungsmittel \"") + before +
                      GeomTr("\" wird für diese Querschnitte nicht angeboten.\nGewählt ist jetzt \"") + now +
                      "\".",
                  MB_OK | MB_ICONINFORMATION);
}

void CH1GeomGrid::ShowRows() {
    const CH1& h = *m_pH1;
    const CBauteil& part = Teil();
    const int typ = h.m_Typ;
    const bool third = m_nPart == 2;
    const bool thirdShown = !third || typ == 4;
    const bool steel = part.IsSteel();
    const bool fasteners = m_nPart == 1;
    const CVerbind& v = h.m_Verbind;
    const bool oneType = m_types.size() == 1 && v.m_nKind >= 0 &&
                         v.m_nKind < static_cast<int>(m_kinds.size()) &&
                         m_types.front() == m_kinds[static_cast<std::size_t>(v.m_nKind)];
    const std::array<bool, kRowCount> shown{thirdShown && !steel,
                                            thirdShown && !steel,
                                            thirdShown && steel,
                                            thirdShown && steel,
                                            (m_nPart == 0 && typ == 6) || (m_nPart == 1 && typ == 5),
                                            (m_nPart == 0 && typ == 6) || (m_nPart == 1 && typ == 5),
                                            thirdShown,
                                            m_nPart == 0 && typ == 6,
                                            m_nPart == 0,
                                            m_nPart == 0 && h.IsQ2(),
                                            fasteners,
                                            fasteners && !oneType,
                                            fasteners && (v.IsNail() || v.IsScrewProduct()),
                                            fasteners,
                                            fasteners};
    for (int row = 0; row < kRowCount; ++row)
        ShowRow(row, shown[static_cast<std::size_t>(row)] ? TRUE : FALSE);
    if (m_nPart == 0)
        SetText(kStuetzweite, 0, GeomTr(h.IsQ2() ? "maßg. Stützweite y-y" : "maßg. Stützweite"));
    SetHeaderText(0, Title());
}

void CH1GeomGrid::ApplyPredrilledRule() {
    m_pH1->m_Verbind.CountPredrilledByKind();
}

int CH1GeomGrid::UpdateGridData(BOOL save) {
    if (!m_pH1 || GetEntryCount() == 0) return TRUE;
    CH1& h = *m_pH1;
    CBauteil& part = Teil();
    if (!save) {
        SetColumnWeight(0, 55);
        SetColumnWeight(1, 45);
        m_b = part.b;
        m_h = part.h;
        m_nKat = part.Kat;
        m_nUKat = part.UKat;
        FillFastenerLists();
        FillProfileLists();
        FillMaterialList();
        ShowRows();
        AdjustColumnWidths();
        CSimpleGrid::UpdateGridData(FALSE);
        Invalidate();
        return TRUE;
    }
    CSimpleGrid::UpdateGridData(TRUE);
    // the third part of a type that has none keeps what it holds
    if (m_nPart == 2 && h.m_Typ != 4) return TRUE;
    part.b = m_b;
    part.h = m_h;
    part.Kat = m_nKat;
    part.UKat = m_nUKat;
    part.FillSubcategoryList();
    // a timber part shows no profile rows and keeps its profile
    if (part.IsSteel() && m_nSeries >= 0 && m_nSeries < static_cast<int>(m_series.size())) {
        const bool flat = m_nSeries == static_cast<int>(m_series.size()) - 1;
        part.Pfami = flat ? kFlatBarSeries : m_series[static_cast<std::size_t>(m_nSeries)];
        m_profiles.clear();
        if (flat) {
            if (h.m_FlatBarNames.empty()) h.FillFlatBarList();
            m_profiles = h.m_FlatBarNames;
        } else {
            part.ProfilKatalog().GetProfileNames(part.Pfami, m_profiles, 2);
        }
        if (m_nProfile < 0 || m_nProfile >= static_cast<int>(m_profiles.size())) m_nProfile = 0;
        SetOptions(kProfil, m_profiles);
        if (!m_profiles.empty()) {
            part.PName = m_profiles[static_cast<std::size_t>(m_nProfile)];
            if (flat) {
                part.ProfN = m_nProfile;
            } else {
                part.ProfilKatalog().FindProfile(part.Pfami, part.PName, part.ProfF, part.ProfN);
            }
        }
    }
    m_pH1->FillMaterialList(part.Category(), part.Subcategory(), m_materials, "H1", false);
    // a material the new list does not hold is its first entry
    if (m_nMaterial < 0 || m_nMaterial >= static_cast<int>(m_materials.size())) m_nMaterial = 0;
    if (!m_materials.empty()) part.Mat = m_materials[static_cast<std::size_t>(m_nMaterial)];
    // the part's strengths follow its material and sizes as a reading derives them
    h.LoadPartMaterials();
    h.SetupFasteners(h.m_Typ != 4, false);
    if (!h.IsQ2()) {
        h.m_lz = h.m_l;
        SetCDouble(kStuetzweiteZ, 1, h.m_lz);
    }
    FillFastenerLists();
    ShareFasteners();
    return TRUE;
}

void CH1GeomGrid::ShareFasteners() {
    for (CH1GeomGrid* other : m_siblings)
        if (other && other->GetSafeHwnd() && other->GetEntryCount() > 0) CopyFastenersTo(*other);
}

void CH1GeomGrid::CopyFastenersTo(CH1GeomGrid& other) {
    other.m_kinds = m_kinds;
    other.m_types = m_types;
    other.m_diameters = m_diameters;
    other.SetOptions(kVerbTyp, m_kinds);
    other.SetOptions(kVerbArt, m_types);
    other.SetOptions(kDurchmesser, m_diameters);
    const CVerbind& v = m_pH1->m_Verbind;
    other.SetChoiceIndex(kVerbTyp, 1, v.m_nKind);
    other.SetChoiceIndex(kVerbArt, 1, v.m_nType);
    other.SetChoiceIndex(kDurchmesser, 1, v.m_nDiameter);
    other.SetCheck(kVorgebohrt, 1, v.m_nPredrilled);
    other.SetCDouble(kVerbAbstand, 1, v.aup);
    // a list of one type, or a kind that takes no bore, changes which rows it shows
    other.ShowRows();
    other.Invalidate();
}

void CH1GeomGrid::OnCellValueChanged(int, int col, int type) {
    if (!m_pH1 || col != 1) return;
    // the lists act when they close up with a choice
    if (type == typeChoice) return;
    UpdateGridData(TRUE);
    if (type == typeCheck) return;
    Redraw();
}

void CH1GeomGrid::OnComboSelected(int row, int col, int) {
    if (m_pH1 && col == 1) OnListChosen(row);
}

void CH1GeomGrid::OnListChosen(int row) {
    CBauteil& part = Teil();
    if (row == kMaterialgruppe) {
        // a new material group starts on a flat bar
        part.Kat = GetChoiceIndex(row, 1);
        part.FillSubcategoryList();
        part.Pfami = kFlatBarSeries;
        part.PName = m_pH1->m_Typ == 6 ? "BrFl 10x160" : "BrFl 15x400";
        m_strPreviousProfile = part.PName;
        FillProfileLists();
        // the cells too: saving reads the profile back from them
        SetChoiceIndex(kProfilreihe, 1, m_nSeries);
        SetChoiceIndex(kProfil, 1, m_nProfile);
        m_nKat = part.Kat;
    } else if (row == kProfilreihe) {
        const int series = GetChoiceIndex(row, 1);
        if (series >= 0 && series < static_cast<int>(m_series.size())) {
            const bool flat = series == static_cast<int>(m_series.size()) - 1;
            part.Pfami = flat ? kFlatBarSeries : m_series[static_cast<std::size_t>(series)];
            m_profiles.clear();
            if (flat) {
                if (m_pH1->m_FlatBarNames.empty()) m_pH1->FillFlatBarList();
                m_profiles = m_pH1->m_FlatBarNames;
            } else {
                part.ProfilKatalog().GetProfileNames(part.Pfami, m_profiles, 2);
            }
            // the profile chosen before, where the new series has it, else its last
            int index = IndexOf(m_profiles, m_strPreviousProfile);
            if (index < 0) index = static_cast<int>(m_profiles.size()) - 1;
            m_strPreviousProfile = part.PName;
            if (index >= 0) part.PName = m_profiles[static_cast<std::size_t>(index)];
            m_nSeries = series;
            m_nProfile = std::max(index, 0);
            SetOptions(kProfil, m_profiles);
            SetChoiceIndex(kProfil, 1, m_nProfile);
        }
    }
    // a new kind or type keeps what its lists still offer of the fastener and names the rest
    CVerbind& v = m_pH1->m_Verbind;
    const bool fastener = row == kVerbTyp || row == kVerbArt;
    const CVerbind::SChoice before = fastener ? v.Choice() : CVerbind::SChoice{};
    UpdateGridData(TRUE);
    if (fastener) {
        std::vector<CVerbind::SReplaced> replaced;
        v.ChooseKindKeepingChoice(before, row == kVerbTyp, true, false, replaced);
        if (!replaced.empty())
            AfxMessageBox(
                ReplacedChoicesText(replaced, GeomTr("Die gewählten Verbindungsmittel bieten nicht an:"),
                                    GeomTr("ersetzt durch")),
                MB_OK | MB_ICONINFORMATION);
    }
    if ((row == kMaterialgruppe || row == kMaterialart || row == kProfilreihe || row == kProfil) &&
        part.IsSteel()) {
        part.LoadSteelProfile();
        m_pH1->LoadPartMaterials();
    }
    UpdateGridData(FALSE);
    // the fastener lists follow the part's new sizes and material: the grid that shows them too
    ShareFasteners();
    Redraw();
}

void CH1GeomGrid::GotoRow(int row) {
    UpdateGridData(FALSE);
    GotoCell(row, 1);
}

void CH1GeomGrid::Redraw() {
    m_owner.RedrawSection();
}

// the input check names these rows by number
static_assert(CH1::kRowBreite == CH1GeomGrid::kBreite && CH1::kRowHoehe == CH1GeomGrid::kHoehe &&
              CH1::kRowProfil == CH1GeomGrid::kProfil && CH1::kRowMaterial == CH1GeomGrid::kMaterial &&
              CH1::kRowStuetzweite == CH1GeomGrid::kStuetzweite &&
              CH1::kRowStuetzweiteZ == CH1GeomGrid::kStuetzweiteZ &&
              CH1::kRowVerbArt == CH1GeomGrid::kVerbArt);
