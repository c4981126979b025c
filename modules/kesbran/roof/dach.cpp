#include "modules/kesbran/roof/dach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "connection/design/design_helpers.h"
#include "connection/design/roof_fit.h"
#include "connection/design/roof_tasks.h"
#include "framework/position_data/base_data.h"
#include "framework/position_data/document_helpers.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

constexpr const char* kTypeCode = "H8";

void PrepareGroup(CVerbind& g, int system, int code, int norm, int nad, int option) {
    g.SetSystem(system);
    g.SetCode(norm, nad);
    g.FillKindList(code);
    // a new detail's group is predrilled as a read counts its kind (a group read or copied has
    // its types already)
    if (g.m_Types.empty()) g.FillTypeList(false);
    g.DerivePredrilled();
    g.SetSystemOption(option);
}

template <class Detail>
void ReadDetails(ZVHANDLE input, const char* pattern, std::vector<Detail>& details, double version,
                 bool nachweis) {
    for (std::size_t i = 0; i < details.size(); ++i)
        if (const ZVHANDLE e = ZVDOM_FindFirstChild(input, Format(pattern, static_cast<int>(i))); e != 0)
            details[i].ReadData(e, version, nachweis);
}

template <class Detail>
void WriteDetails(ZVHANDLE input, const char* pattern, std::vector<Detail>& details) {
    for (std::size_t i = 0; i < details.size(); ++i) {
        const ZVHANDLE e = FindOrAddChild(input, Format(pattern, static_cast<int>(i)).c_str());
        if (e == 0) continue;
        ZVDOM_SetString(e, "progname", "ZARN");
        ZVDOM_SetString(e, "modulename", kTypeCode);
        details[i].WriteData(e);
    }
    // the elements of details that were removed go with them
    for (int i = static_cast<int>(details.size()); i < CDach::kMaxDetails; ++i)
        ZVDOM_DeleteAllElements(input, Format(pattern, i));
}

// The position's one "input", kept with what the roof does not write itself (the position's
// description, variable sheet and load data); a document with none or several gets a new one.
ZVHANDLE KeptInput(ZVHANDLE root) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (input != 0 && ZVDOM_FindNextChild(input, "input") == 0) return input;
    ZVDOM_DeleteAllElements(root, "input");
    return ZVDOM_AddChildElement(root, "input");
}

template <class Detail>
void ReadDetailResults(ZVHANDLE result, const char* pattern, const char* countKey,
                       std::vector<Detail>& details) {
    for (std::size_t i = 0; i < details.size(); ++i) {
        const ZVHANDLE e = ZVDOM_FindFirstChild(result, Format(pattern, static_cast<int>(i)));
        if (e == 0) continue;
        details[i].Results.resize(CRoofDetail::ResultCount(e, countKey));
        details[i].ReadResults(e);
    }
}

}  // namespace

CDach::CDach() {
    SetCode(1, 0);
    SetDefaults();
}

std::span<const char* const> CDach::TemplateElements() {
    static const char* const kElements[] = {"anschluss"};
    return kElements;
}

std::array<std::pair<int, int*>, 4> CDach::OutputBits() {
    return {{{8, &m_bDetailPictures}, {4, &m_bDrawGeometry}, {2, &m_bDrawLoads}, {1, &m_bMaterialValues}}};
}

void CDach::SetDefaults() {
    AnteilG = 0;
    m_first.assign(1, CFirst());
    m_kehlb.assign(1, CKehlb());
    m_auskl.assign(1, CAuskl());
    m_fuss.assign(1, CFuss());
    IFi = IKb = IAk = IFu = 0;
    m_bDrawLoads = m_bDrawGeometry = m_bMaterialValues = m_bOnlyGoverning = 1;
    pageNr = 1;
    SetCode(1, 0);
    Feuchte = 0;
    Nachweis = true;
    Verfahren = 0;
    FillMoistureList();
    // the details get the code; their lists are filled when they are read or switched on
    for (CFamilyBase* d :
         std::initializer_list<CFamilyBase*>{&m_first[0], &m_kehlb[0], &m_auskl[0], &m_fuss[0]})
        d->SetCode(Norm, NAD);
}

void CDach::SetParser() {
    CZEVParser* parser = m_pOwner ? &m_pOwner->m_parser : nullptr;
    for (CFirst& d : m_first) d.SetParser(parser);
    for (CKehlb& d : m_kehlb) d.SetParser(parser);
    for (CAuskl& d : m_auskl) d.SetParser(parser);
    for (CFuss& d : m_fuss) d.SetParser(parser);
}

void CDach::PrepareFirst(int i) {
    if (i < 0 || i >= AnzFirst()) return;
    CFirst& d = m_first[static_cast<std::size_t>(i)];
    d.SetCode(Norm, NAD);
    PrepareGroup(d.Gruppe, 20, 81, Norm, NAD, Verfahren);
    d.LoadMaterials(*this);
    for (SRoofAnchoringInput& a : d.Anker) a.group.SetCode(Norm, NAD);
}

void CDach::PrepareKehlb(int i) {
    if (i < 0 || i >= AnzKehlb()) return;
    CKehlb& d = m_kehlb[static_cast<std::size_t>(i)];
    d.SetCode(Norm, NAD);
    for (CVerbind& g : d.Gruppen) PrepareGroup(g, 20, 82, Norm, NAD, Verfahren);
    d.LoadMaterials(*this);
}

void CDach::PrepareAuskl(int i) {
    if (i < 0 || i >= AnzAuskl()) return;
    CAuskl& d = m_auskl[static_cast<std::size_t>(i)];
    d.SetCode(Norm, NAD);
    d.FillMoistureList();
    d.Feuchte = Feuchte;
    d.LoadMaterials(*this);
    d.Anker.group.SetCode(Norm, NAD);
}

std::string CDach::RefusalOfInput() const {
    if (!Nachweis) return {};
    for (const CFuss& d : m_fuss)
        if (d.Knagge && !(d.tv.GetValue() > 0))
            return d.Name + ", " +
                   LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dach",
                                 "Einschnitttiefe: über Versatz muss sie größer als 0 sein (ohne Einschnitt: "
                                 "„über Verbindungsmittel“). Nichts wurde gespeichert.");
    return {};
}

void CDach::PrepareFuss(int i) {
    if (i < 0 || i >= AnzFuss()) return;
    CFuss& d = m_fuss[static_cast<std::size_t>(i)];
    d.SetCode(Norm, NAD);
    PrepareGroup(d.Gruppe, 10, 83, Norm, NAD, Verfahren);
    d.LoadMaterials(*this);
}

// The limits are worked out on a copy of the group: a count typed and checked against them
// changes none of the group's stored spacings, sizes or angles, which a read keeps as well.
int CDach::CalcRidgeFastenerLimits(int part, bool across) const {
    const auto angleOf = [](const CBauteil& m) { return m.WinkG.GetValue() * conndesign::kDegToRad; };
    if (part == 0) {
        if (IFi < 0 || IFi >= AnzFirst()) return 0;
        const CFirst& d = m_first[static_cast<std::size_t>(IFi)];
        CVerbind g = d.Gruppe;
        if (across) {
            g.CalcMinimumDistances(8);
            return conndesign::FastenersInLength(d.Bauteile[2].h.GetValue(), g.min_ars.GetValue(),
                                                 g.aus.GetValue());
        }
        int fewest = CVerbind::kMaxFasteners;
        for (std::size_t k : {0u, 1u}) {
            const CBauteil& rafter = d.Bauteile[k];
            fewest = std::min(fewest, conndesign::GroupAcrossRafter(g, rafter.b.GetValue(),
                                                                    rafter.h.GetValue(), angleOf(rafter)));
        }
        return fewest;
    }
    if (IKb < 0 || IKb >= AnzKehlb()) return 0;
    const CKehlb& d = m_kehlb[static_cast<std::size_t>(IKb)];
    const CBauteil &rafter = d.Bauteile[0], &collar = d.Bauteile[1], &plates = d.Bauteile[2];
    if (part == 1) {
        CVerbind g = d.Gruppen[0];
        g.CalcMinimumDistances(8);
        if (across)
            return conndesign::FastenersInLength((d.Teile == 0 ? plates : collar).h.GetValue(),
                                                 g.min_ars.GetValue(), g.aus.GetValue());
        return conndesign::GroupAcrossRafter(d.Gruppen[0], rafter.b.GetValue(), rafter.h.GetValue(),
                                             angleOf(rafter));
    }
    CVerbind g = d.Gruppen[1];
    g.CalcMinimumDistances(8);
    return conndesign::FastenersInLength(std::min(collar.h.GetValue(), plates.h.GetValue()),
                                         g.min_ars.GetValue(), g.aus.GetValue());
}

int CDach::BoundIndex(std::int64_t index, int count) {
    return static_cast<int>(std::clamp<std::int64_t>(index, 0, std::max(count - 1, 0)));
}

void CDach::ReadData(ZVHANDLE document, double version) {
    // 1.-6.
    const ZVHANDLE input = ReadCommonHead(document, version, false);
    if (m_pAnnotations) m_pAnnotations->resize(8);
    if (input != 0) {
        if (m_pAnnotations)
            for (std::size_t i = 5; i < m_pAnnotations->size(); ++i)
                (*m_pAnnotations)[i] = ZVDOM_GetString(input, Format("annotation_%zu", i));
        // 7.
        if (const ZVHANDLE a = ZVDOM_FindFirstChild(input, "anschluss"); a != 0)
            Nachweis = ZVDOM_GetInt(a, "Nachweis") != 0;
        // 8.-10.
        if (version >= 2013.05) {
            ReadDetailsOfTheirOwn(input, version);
        } else {
            ReadOlderDetails(input, version);
        }
        if (version < 2013.09) {
            // the design tasks were the roof's
            const ZVHANDLE a = ZVDOM_FindFirstChild(input, "anschluss");
            const auto task = [&](const char* key) {
                return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(a, key), INT32_MIN, INT32_MAX));
            };
            for (CFirst& d : m_first) d.BemAuf = conndesign::RidgeDesignTask(ZVDOM_GetInt(a, "BemAufFi"));
            for (CKehlb& d : m_kehlb) d.BemAuf = {task("BemAufKS"), task("BemAufKK")};
        }
        // the current details, within their lists
        IFi = BoundIndex(ZVDOM_GetInt(input, "IFi"), AnzFirst());
        IKb = BoundIndex(ZVDOM_GetInt(input, "IKb"), AnzKehlb());
        IAk = BoundIndex(ZVDOM_GetInt(input, "IAk"), AnzAuskl());
        IFu = BoundIndex(ZVDOM_GetInt(input, "IFu"), AnzFuss());
        // 12.
        RefreshOwnerVariables();
        SetParser();
        // 13.
        DeriveFromInput();
        // 14.
        if (version >= 3.3) DecodeOutputSwitches(ZVDOM_GetInt(input, "Ausgabe"), OutputBits());
        FillMoistureList();
    }
    // 16.
    NormVM = Norm == 1 || Norm == 2 ? "DIN EN10230" : NormText;
    if (input != 0 && version < 2012.0 && ZVDOM_GetInt(input, "Dach") == 0 && UsesNails()) {
        AfxMessageBox(
            LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "Dach",
                          "Ab der Version 2012 erfolgt die Berechnung auf der Basis einer geänderten "
                          "Nagelreihe.\nBitte kontrollieren Sie die Auswahl der Nägel."));
    }
}

bool CDach::UsesNails() const {
    const auto nails = [](const CVerbind& g) { return g.IsNail(); };
    return std::any_of(m_first.begin(), m_first.end(), [&](const CFirst& d) { return nails(d.Gruppe); }) ||
           std::any_of(m_fuss.begin(), m_fuss.end(), [&](const CFuss& d) { return nails(d.Gruppe); }) ||
           std::any_of(m_kehlb.begin(), m_kehlb.end(),
                       [&](const CKehlb& d) { return nails(d.Gruppen[0]) || nails(d.Gruppen[1]); });
}

void CDach::LoadMaterials() {
    for (CFirst& d : m_first) d.LoadMaterials(*this);
    for (CKehlb& d : m_kehlb) d.LoadMaterials(*this);
    for (CAuskl& d : m_auskl) d.LoadMaterials(*this);
    for (CFuss& d : m_fuss) d.LoadMaterials(*this);
}

void CDach::PrepareAll() {
    for (int i = 0; i < AnzFirst(); ++i) PrepareFirst(i);
    for (int i = 0; i < AnzKehlb(); ++i) PrepareKehlb(i);
    for (int i = 0; i < AnzAuskl(); ++i) PrepareAuskl(i);
    for (int i = 0; i < AnzFuss(); ++i) PrepareFuss(i);
}

void CDach::ReadDetailsOfTheirOwn(ZVHANDLE input, double version) {
    const auto count = [&](const char* key) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(ZVDOM_GetInt(input, key), 0, kMaxDetails));
    };
    m_first.assign(count("AnzFirst"), CFirst());
    m_kehlb.assign(count("AnzKehlb"), CKehlb());
    m_auskl.assign(count("AnzAuskl"), CAuskl());
    m_fuss.assign(count("AnzFuss"), CFuss());
    PrepareAll();
    ReadDetails(input, "First_%d", m_first, version, Nachweis);
    ReadDetails(input, "Kehlb_%d", m_kehlb, version, Nachweis);
    ReadDetails(input, "Auskl_%d", m_auskl, version, Nachweis);
    ReadDetails(input, "Fuss_%d", m_fuss, version, Nachweis);
}

void CDach::ReadOlderDetails(ZVHANDLE input, double version) {
    // the kinds the roof had by the bits of "Art": 1 ridge point, 16 and 4 collar-beam joints
    // of key sets 2 and 1, 8 notched support, 2 rafter foot
    const ZVHANDLE a = ZVDOM_FindFirstChild(input, "anschluss");
    const std::int64_t art = std::max<std::int64_t>(ZVDOM_GetInt(a, "Art"), 0);
    const auto has = [art](int bit) { return (art & bit) != 0; };
    m_first.assign(has(1) ? 1 : 0, CFirst());
    m_kehlb.assign((has(16) ? 1 : 0) + (has(4) ? 1 : 0), CKehlb());
    m_auskl.assign(has(8) ? 1 : 0, CAuskl());
    m_fuss.assign(has(2) ? 1 : 0, CFuss());
    PrepareAll();
    if (has(1)) m_first[0].ReadOlderData(input, a, version, Nachweis);
    if (has(4)) m_kehlb[0].ReadOlderData(input, a, version, Nachweis, 0);
    if (has(16)) m_kehlb[has(4) ? 1 : 0].ReadOlderData(input, a, version, Nachweis, 1);
    if (has(8)) m_auskl[0].ReadOlderData(input, a, version, Nachweis);
    if (has(2)) m_fuss[0].ReadOlderData(input, a, version, Nachweis);
}

void CDach::DeriveFromInput() {
    for (CFirst& d : m_first) d.SetGroupMembers();
    for (CKehlb& d : m_kehlb) d.SetGroupMembers();
    for (CFuss& d : m_fuss) d.SetGroupMembers();
}

void CDach::WriteData(ZVHANDLE document) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    if (root == 0) return;
    const ZVHANDLE input = KeptInput(root);
    const ZVHANDLE anschluss = input != 0 ? FindOrAddChild(input, "anschluss") : 0;
    if (anschluss == 0) return;
    WriteCommonHead(document, kTypeCode, false);
    ZVDOM_SetInt(input, "Dach", 0);
    const std::pair<const char*, int> counts[] = {{"AnzFirst", AnzFirst()},
                                                  {"AnzKehlb", AnzKehlb()},
                                                  {"AnzAuskl", AnzAuskl()},
                                                  {"AnzFuss", AnzFuss()},
                                                  {"IFi", IFi},
                                                  {"IKb", IKb},
                                                  {"IAk", IAk},
                                                  {"IFu", IFu}};
    for (const auto& [key, value] : counts) ZVDOM_SetInt(input, key, value);
    WriteDetails(input, "First_%d", m_first);
    WriteDetails(input, "Kehlb_%d", m_kehlb);
    WriteDetails(input, "Auskl_%d", m_auskl);
    WriteDetails(input, "Fuss_%d", m_fuss);
    ZVDOM_SetInt(anschluss, "Nachweis", Nachweis ? 1 : 0);
    if (!Nachweis) {
        // a design starts from the counts of the layout
        const auto layoutCount = [](CVerbind& g) { g.Anz = g.AnzF * g.AnzS; };
        for (CFirst& d : m_first) layoutCount(d.Gruppe);
        for (CKehlb& d : m_kehlb)
            for (CVerbind& g : d.Gruppen) layoutCount(g);
    }
    WriteOutputSwitches(input, OutputBits());
}

void CDach::ReadResults(ZVHANDLE document) {
    const ZVHANDLE result = ResultElement(document);
    if (result == 0) return;
    ReadDetailResults(result, "First_%d", "v10", m_first);
    ReadDetailResults(result, "Kehlb_%d", "v71", m_kehlb);
    ReadDetailResults(result, "Auskl_%d", "v70", m_auskl);
    ReadDetailResults(result, "Fuss_%d", "v69", m_fuss);
}
