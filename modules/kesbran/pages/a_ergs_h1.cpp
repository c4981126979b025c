#include "modules/kesbran/pages/a_ergs_h1.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/materials/mate_handler.h"
#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/types/aufh.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"

namespace {

// Entry numbers of the value grid: the eight part headers, then the values.
enum : int {
    kANetto = 8,
    kWNetto,
    kMd,
    kQd,
    kNd,
    kAdo,
    kAdu,
    kAd,
    kExz,
    kMExz,
    kCompressionZone,
    kResultantForce,
    kSigma,
    kTau,
    kBending,
    kShear,
    kCrossTop,
    kCrossBottom,
    kCross,
    kTension,
    kRd,
    kUtilisation,
    kCombined,
    kEntries,
};

const char* const kParts[] = {"Aufgehängter Balken", "Querholz",        "Hängesäule",   "Druckplatte",
                              "Stahllasche",         "Schraubenbolzen", "Schweißnähte", "Verbindungsmittel"};

struct SValueEntry {
    const char* title;
    const char* format;
    double factor;
};

constexpr SValueEntry kValueEntries[] = {
    {"A-netto", "%.2lf cm²", 1},
    {"W-netto", "%.2lf cm³", 1},
    {"Md", "%.2lf kNm", 1},
    {"Qd", "%.2lf kN", 1},
    {"Nd", "%.2lf kN", 1},
    {"Ado", "%.2lf kN", 1},
    {"Adu", "%.2lf kN", 1},
    {"Ad", "%.2lf kN", 1},
    {"Exzentritität", "%.2lf cm", 1},
    {"M-exz", "%.2lf kNm", 1},
    {"Höhe Druckzone", "%.2lf cm", 1},
    {"Res. Druckkraft", "%.2lf kN", 1},
    {"Sigma", "%.2lf N/mm²", 1},
    {"Tau", "%.2lf N/mm²", 1},
    {"Biegung", "%.2lf%%", 100},
    {"Schub", "%.2lf%%", 100},
    {"Querpressung oben", "%.2lf%%", 100},
    {"Querpressung unten", "%.2lf%%", 100},
    {"Querpressung", "%.2lf%%", 100},
    {"Zug", "%.2lf%%", 100},
    {"Rd", "%.2lf kN", 1},
    {"Auslastung", "%.2lf%%", 100},
    {"Komb. Beanspruchung", "%.2lf%%", 100},
};

// The values of one part of the hanger shown in the results grid, for one case or, for the
// decisive values, each value for the case that decided its check.
class CHangerPartValues {
public:
    using ShowFn = std::function<void(int entry, double value)>;
    using DrawFn = std::function<void(int picture, int loadCase)>;

    CHangerPartValues(const CAufh& hanger, int loadCase, bool extreme, ShowFn show, DrawFn draw)
        : m_hanger(hanger),
          m_loadCase(loadCase),
          m_extreme(extreme),
          m_show(std::move(show)),
          m_draw(std::move(draw)) {}

    void Show(int part);

private:
    // the case of decisive number k; -1 when it lies outside the lists
    int CaseOf(int k) const {
        const int c = m_extreme ? m_hanger.m_mass[static_cast<std::size_t>(k)] : m_loadCase;
        return c >= 0 && c < static_cast<int>(m_hanger.m_loads.size()) &&
                       c < static_cast<int>(m_hanger.m_results.size())
                   ? c
                   : -1;
    }
    const CAAus* R(int k) const {
        const int c = CaseOf(k);
        return c < 0 ? nullptr : &m_hanger.m_results[static_cast<std::size_t>(c)];
    }
    const CALoad* L(int k) const {
        const int c = CaseOf(k);
        return c < 0 ? nullptr : &m_hanger.m_loads[static_cast<std::size_t>(c)];
    }
    void Draw(int picture, int k) const { m_draw(picture, CaseOf(k)); }

    void Beam() const;
    void BeamBores() const;
    void BeamCross() const;
    void Cross() const;
    void Post() const;
    void Plate() const;
    void Strap() const;
    void Bolt() const;
    void Weld() const;
    void Fastener() const;

    const CAufh& m_hanger;
    int m_loadCase;
    bool m_extreme;
    ShowFn m_show;
    DrawFn m_draw;
};

void CHangerPartValues::Show(int part) {
    using Step = void (CHangerPartValues::*)() const;
    // in the order of the parts
    static constexpr Step kSteps[] = {&CHangerPartValues::Beam,  &CHangerPartValues::Cross,
                                      &CHangerPartValues::Post,  &CHangerPartValues::Plate,
                                      &CHangerPartValues::Strap, &CHangerPartValues::Bolt,
                                      &CHangerPartValues::Weld,  &CHangerPartValues::Fastener};
    (this->*kSteps[static_cast<std::size_t>(part)])();
}

void CHangerPartValues::Beam() const {
    if (m_hanger.Bohrung == 1)
        BeamBores();
    else
        Draw(4, 4);
    BeamCross();
}

// the beam weakened by the bores
void CHangerPartValues::BeamBores() const {
    Draw(8, 6);
    if (const CAAus* r = R(6)) {
        m_show(kANetto, r->NettoA1);
        m_show(kWNetto, r->NettoW1);
        m_show(kSigma, r->Sigma0);
        m_show(kBending, r->relSigma0);
    }
    if (const CALoad* l = L(6)) {
        m_show(kMd, l->My.GetValue());
        m_show(kNd, l->Nb.GetValue());
    }
    if (const CALoad* l = L(7)) m_show(kQd, l->Qz.GetValue());
    if (const CAAus* r = R(7)) {
        m_show(kTau, r->Schub0);
        m_show(kShear, r->relSchub0);
    }
}

// compression perpendicular to the grain: at top and bottom when a cross beam exists
void CHangerPartValues::BeamCross() const {
    if (m_hanger.Member(kHangerCross).Exist != 0) {
        if (const CALoad* l = L(5)) m_show(kAdo, l->Aq.GetValue());
        if (const CALoad* l = L(4)) m_show(kAdu, l->Ab.GetValue() + l->Aq.GetValue());
        if (const CAAus* r = R(5)) m_show(kCrossTop, r->relSigmaQuer1);
        if (const CAAus* r = R(4)) m_show(kCrossBottom, r->relSigmaQuer0);
    } else {
        if (const CALoad* l = L(4)) m_show(kAd, l->Ab.GetValue());
        if (const CAAus* r = R(4)) m_show(kCross, r->relSigmaQuer0);
    }
}

void CHangerPartValues::Cross() const {
    if (const CALoad* l = L(1)) m_show(kAd, l->Aq.GetValue());
    if (const CAAus* r = R(1)) m_show(kCross, r->relSigmaQuer2);
    if (m_hanger.Bohrung == 2) {
        if (const CAAus* r = R(2)) {
            m_show(kANetto, r->NettoA0);
            m_show(kWNetto, r->NettoW0);
            m_show(kSigma, r->Sigma2);
            m_show(kBending, r->relSigma2);
        }
        if (const CALoad* l = L(2)) {
            m_show(kMd, l->Mq.GetValue());
            m_show(kNd, l->Nq.GetValue());
        }
        if (const CALoad* l = L(3)) m_show(kQd, l->Qq.GetValue());
        if (const CAAus* r = R(3)) {
            m_show(kTau, r->Schub2);
            m_show(kShear, r->relSchub2);
        }
    }
    Draw(m_hanger.Bohrung == 2 ? 7 : 5, 2);
}

void CHangerPartValues::Post() const {
    if (const CAAus* r = R(16)) {
        m_show(kANetto, r->NettoA4);
        m_show(kNd, r->N_Verb);
        m_show(kSigma, r->Sigma1);
        m_show(kTension, r->relSigma1);
    }
    if (const CAAus* r = R(12)) {
        m_show(kMExz, r->M_La);
        m_show(kCompressionZone, r->x_Druck);
        m_show(kResultantForce, r->Zugkraft);
    }
    Draw(9, 12);
}

void CHangerPartValues::Plate() const {
    if (const CAAus* r = R(8)) {
        m_show(kANetto, r->NettoA2);
        m_show(kWNetto, r->NettoW2);
        m_show(kMd, r->Moment);
        m_show(kSigma, r->Sigma3);
        m_show(kBending, r->relSigma3);
    }
    if (const CAAus* r = R(9)) {
        m_show(kAd, r->Auflager);
        m_show(kTau, r->Schub3);
        m_show(kShear, r->relSchub3);
    }
    // the plate's picture with the case of its bending values
    Draw(2, 8);
}

void CHangerPartValues::Strap() const {
    if (const CAAus* r = R(12)) {
        m_show(kANetto, r->NettoA3);
        m_show(kWNetto, r->NettoW3);
        m_show(kNd, r->N_Blz / 2);
        m_show(kExz, r->exz);
        m_show(kMExz, r->M_La);
        m_show(kSigma, r->Sigma4);
        m_show(kUtilisation, r->relSigma4);
    }
    // the shear the chart shows beside the bending, of the case that governs it
    if (const CAAus* r = R(17)) {
        m_show(kTau, r->Schub4);
        m_show(kShear, r->relSchub4);
    }
    Draw(3, 12);
}

void CHangerPartValues::Bolt() const {
    std::size_t bolt = 0;
    for (std::size_t i = 0; i < m_hanger.m_boltNames.size(); ++i)
        if (m_hanger.m_boltNames[i] == m_hanger.m_strBolt) bolt = i;
    m_show(kANetto, m_hanger.m_boltAreas[bolt]);
    if (const CAAus* r = R(10)) {
        m_show(kNd, r->N_Blz / 2);
        m_show(kRd, r->zulN_Blz / 2);
        m_show(kUtilisation, r->rel_N_Blz);
    }
    Draw(11, 10);
}

void CHangerPartValues::Weld() const {
    if (const CAAus* r = R(11)) {
        m_show(kANetto, r->A_Naht / 2);
        m_show(kNd, r->N_Blz / 2);
        m_show(kSigma, r->Sigma5);
        m_show(kUtilisation, r->relSigma5);
    }
    Draw(6, 11);
}

void CHangerPartValues::Fastener() const {
    if (const CAAus* r = R(13)) {
        m_show(kQd, r->N_Verb);
        m_show(kRd, r->zulN_Verb);
        m_show(kUtilisation, r->relN_Verb);
    }
    if (m_hanger.m_group.IsScrew())
        if (const CAAus* r = R(15)) m_show(kCombined, r->relKomb);
    Draw(10, 13);
}

}  // namespace

CAErgs::CAErgs() : CTypePage(kTemplate, "H1", "ADialog", ETypePageRole::Results) {}

const CRuntimeClass* CAErgs::GetThisClass() {
    static const CRuntimeClass c{"CAErgs", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CAErgs::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CAErgs::Template() {
    CDialogRows rows(290);
    rows.Row({ControlItem(
                 kTree, "SysTreeView32",
                 WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 280)},
             120);
    rows.Row({ButtonItem(kDocument, "Ergebnisdokument erzeugen", 120)});
    rows.NextColumn();
    rows.Row({LabelItem("", 280)}, 6);
    rows.Row({ControlItem(kGrid, "MFCGridCtrl", kPageGridStyle, 280)}, 130);
    return rows.Page(kTemplate);
}

const MessageMap* CAErgs::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CAErgs>(kDocument, &CAErgs::OnDocument),
                                 OnNotifyEntry<CAErgs>(TVN_SELCHANGED, kTree, &CAErgs::OnTreeSelChanged)}};
    return &map;
}

CAufh* CAErgs::Hanger() const {
    return static_cast<CAufh*>(m_pType);
}

void CAErgs::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Control(pDX, kGrid, m_grid);
}

BOOL CAErgs::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_tree.SubclassDlgItem(kTree, this);
    m_grid.SubclassDlgItem(kGrid, this);
    m_grid.SetTitle(Translate("Ergebnisse"));
    for (const char* part : kParts) m_grid.AddHeader(Translate(part));
    for (std::size_t i = 0; i < std::size(kValueEntries); ++i) {
        const SValueEntry& e = kValueEntries[i];
        m_grid.AddDouble(Translate(e.title), &m_values[i], e.format, e.factor);
    }
    m_grid.FillGrid();
    return TRUE;
}

BOOL CAErgs::ExchangePage(BOOL bSave) {
    return CDialog::UpdateData(bSave);
}

void CAErgs::OnPageShown() {
    for (int entry = 0; entry < kEntries; ++entry) {
        m_grid.SetCellReadOnly(entry, 1, TRUE);
        m_grid.ShowRow(entry, FALSE);
    }
    m_grid.SetColumnWeight(0, 7);
    m_grid.SetColumnWeight(1, 3);
    m_grid.AdjustColumnWidths();
    CAufh* hanger = Hanger();
    if (!hanger) return;
    hanger->ResultsShown = true;
    if (hanger->Graph3D) hanger->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    UpdateData(FALSE);
    std::vector<int> loaded;
    for (std::size_t i = 1; i < hanger->m_loads.size(); ++i) {
        const CALoad& l = hanger->m_loads[i];
        for (const CDouble* v : {&l.Nb, &l.Qz, &l.My, &l.Ab, &l.Nq, &l.Qq, &l.Mq, &l.Aq})
            if (v->GetValue() != 0) {
                loaded.push_back(static_cast<int>(i));
                break;
            }
    }
    std::vector<std::string> leaves(std::begin(kParts), std::end(kParts));
    if (hanger->Member(kHangerCross).Exist == 0) leaves[kCrossPart].clear();
    FillResultsTree(m_tree, loaded, leaves);
    hanger->UpdatePreview(0);
    RestorePreviewView();
    UpdateData(FALSE);
}

void CAErgs::OnPageHidden() {
    UpdateData(FALSE);
    if (CAufh* hanger = Hanger()) hanger->ResultsShown = false;
    LeaveDocumentView();
}

void CAErgs::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    ShowItem(m_tree.GetSelectedItem());
    if (result) *result = 0;
}

void CAErgs::ShowItem(HTREEITEM item) {
    for (int entry = 0; entry < kEntries; ++entry) m_grid.ShowRow(entry, FALSE);
    CAufh* hanger = Hanger();
    if (hanger && item) {
        const LPARAM data = m_tree.GetItemData(item);
        const int element = ElementOfItem(m_tree, item);
        if (data == -1) {
            hanger->UpdatePreview(1);
        } else if (data < kLeafData) {
            Draw(12, element, element == 0);
        } else {
            ShowPart(static_cast<int>(data - kLeafData), element, element == 0);
        }
    }
    m_grid.UpdateGridData(FALSE);
    m_grid.InvalidateGrid(TRUE);
}

void CAErgs::Show(int entry, double value) {
    m_values[static_cast<std::size_t>(entry - kANetto)] = value;
    m_grid.ShowRow(entry, TRUE);
}

void CAErgs::Draw(int picture, int loadCase, bool extreme) {
    CAufh* hanger = Hanger();
    m_nPicture = picture;
    m_nPictureCase = loadCase;
    // a case the lists do not hold is not drawn
    if (!hanger || loadCase < 0 || loadCase >= static_cast<int>(hanger->m_loads.size()) ||
        loadCase >= static_cast<int>(hanger->m_results.size())) {
        m_nPicture = m_nPictureCase = -1;
        return;
    }
    const CBaseData* owner = hanger->GetOwner();
    const ZVHANDLE document = owner ? owner->GetDocument() : 0;
    if (document == 0) return;
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    CAnschlussDraw draw;
    draw.SetViews(hanger->Graph2D, hanger->Graph3D);
    draw.Draw(input, input, ZVDOM_FindFirstChild(root, "result"), loadCase, false, false, false, picture,
              extreme ? 1 : 0);
}

void CAErgs::ShowPart(int part, int loadCase, bool extreme) {
    CAufh* hanger = Hanger();
    if (!hanger || part < 0 || part > kFastenerPart) return;
    m_grid.ShowRow(part, TRUE);
    CHangerPartValues values(
        *hanger, loadCase, extreme, [this](int entry, double value) { Show(entry, value); },
        [this, extreme](int picture, int c) { Draw(picture, c, extreme); });
    values.Show(part);
}
