// The head rib as a continuous beam over the ribs, calculated by the suite's member module in
// a temporary position: its support forces become the rib forces of one load.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "framework/materials/mate_handler.h"
#include "framework/position_data/document_helpers.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/loader.h"

namespace {

constexpr const char* kTempPosition = "STAB_HOLZ_T1_temp.zvx";
constexpr const char* kTempDocument = "STAB_HOLZ_T1_temp.rtf";

// The children of that name replaced by one new child.
ZVHANDLE ReplaceChildren(ZVHANDLE parent, const char* name) {
    ZVDOM_DeleteAllElements(parent, name);
    return ZVDOM_AddChildElement(parent, name);
}

// The member position's code: the code and annex, the service class, the deflection limits,
// none of its own checks.
void SetMemberCode(ZVHANDLE root, int norm, int nad, int serviceClass) {
    const ZVHANDLE info = FindOrAddChild(root, "info");
    ZVDOM_SetInt(info, "norm", norm == 2 ? (nad == 1 ? 32 : 3) : norm == 1 ? 4 : norm == 3 ? 14 : 0);
    ZVDOM_SetInt(info, "laendercode", norm == 2 && nad == 1 ? 1 : 0);
    const ZVHANDLE input = FindOrAddChild(root, "input");
    ZVDOM_SetInt(input, "fromHolzT1", 1);
    const ZVHANDLE steu = FindOrAddChild(input, "steu");
    static const char* const kCodes[] = {"DIN 1052", "DIN 1052 Neu", "EC5", "SIA 265:2003"};
    ZVDOM_SetString(steu, "norm", norm == 2 && nad == 1 ? "EC5 NAD (DE)" : kCodes[std::clamp(norm, 0, 3)]);
    ZVDOM_SetInt(steu, "nachweis", 0);
    const ZVHANDLE codeValues = FindOrAddChild(input, "norm");
    ZVDOM_SetInt(codeValues, "nutzKlasse", serviceClass);
    ZVDOM_SetInt(codeValues, "zulF_Feld", 300);
    ZVDOM_SetInt(codeValues, "zulF_Kragarm", 150);
    for (const char* key : {"negativF_relevant", "kriechen", "lf_HZ", "QAbminderung", "lastkombDubi"})
        ZVDOM_SetInt(codeValues, key, 0);
}

// The ribs of the panel as the beam's supports.
struct SRibLayout {
    int ribs;
    double width, al, am;
    double edgeSupport, midSupport;
};

// The beam: a field of no length at the panel edge, then the spans between the ribs.
void SetMemberFields(ZVHANDLE input, const SRibLayout& r) {
    const ZVHANDLE system = FindOrAddChild(input, "system");
    ZVDOM_DeleteAllElements(system, "field");
    const auto field = [&](int number, double length, double width) {
        const ZVHANDLE f = ZVDOM_AddChildElement(system, "field");
        ZVDOM_SetInt(f, "fieldNr", number);
        ZVDOM_SetDouble(f, "length", length);
        const ZVHANDLE support = ZVDOM_AddChildElement(f, "support");
        for (const char* key : {"cx", "cy", "cz"}) ZVDOM_SetInt(support, key, -1);
        ZVDOM_SetInt(support, "cmx", -1);
        ZVDOM_SetInt(support, "cmy", 0);
        ZVDOM_SetInt(support, "cmz", 0);
        ZVDOM_SetDouble(support, "breite", width);
    };
    const int n = r.ribs;
    field(0, 0, r.edgeSupport);
    if (n > 0) {
        field(1, r.al / 100, r.midSupport);
        for (int i = 2; i <= n; ++i) field(i, r.am / 100, r.midSupport);
        const double rest = (r.width - (n - 1) * r.am - r.al) / 100;
        if (rest != 0) field(n + 1, rest, r.edgeSupport);
    } else {
        field(1, r.width / 100, r.edgeSupport);
    }
}

// The load over the whole panel width, or a point load at its distance.
void SetMemberLoad(ZVHANDLE input, const CHOLZT1_Last1Type& l, double width) {
    const ZVHANDLE loads = FindOrAddChild(input, "lasten");
    ZVDOM_DeleteAllElements(loads, "last");
    if (l.qa.GetValue() == 0) return;
    const bool point = l.kind == 1;
    const ZVHANDLE last = ZVDOM_AddChildElement(loads, "last");
    ZVDOM_SetInt(last, "feld", 1);
    ZVDOM_SetInt(last, "richtung", 1);
    ZVDOM_SetInt(last, "einwirkung", 1);
    ZVDOM_SetString(last, "Text", l.Text);
    ZVDOM_SetDouble(last, "ll", width / 100);
    ZVDOM_SetDouble(last, "qa", l.qa.GetValue());
    ZVDOM_SetDouble(last, "qe", point ? 0.0 : l.qa.GetValue());
    ZVDOM_SetInt(last, "lastfallEG", 0);
    ZVDOM_SetDouble(last, "la", point ? l.Laenge.GetValue() : 0.0);
    ZVDOM_SetInt(last, "art", point ? 3 : 2);
}

// A rectangular section of b x d without additional sections, and no annotations.
void SetMemberSection(ZVHANDLE input, double b, double d) {
    const ZVHANDLE quer = FindOrAddChild(input, "quer");
    ZVDOM_SetInt(quer, "art", 1);
    ZVDOM_SetDouble(quer, "b", b);
    ZVDOM_SetDouble(quer, "d", d);
    ZVDOM_SetInt(quer, "e", 0);
    ZVDOM_SetInt(quer, "alpha", 0);
    const ZVHANDLE extra = FindOrAddChild(input, "querZusatzQuerschnitte");
    ZVDOM_DeleteAllElements(extra, "querZus");
    for (int i = 0; i < 2; ++i) ZVDOM_SetInt(ZVDOM_AddChildElement(extra, "querZus"), "art", 0);
    const ZVHANDLE notes = FindOrAddChild(input, "annotations");
    for (const char* key : {"var", "steu", "syst", "gele", "last", "zarn", "resu"})
        ZVDOM_SetString(notes, key, "");
}

}  // namespace

void CT1::SetOutputFile(const std::string& name) {
    m_strRtfFile = DocumentFileOf(name);
}

int CT1::RunTopRibMember(int load, ZVHANDLE* document) {
    if (document) *document = 0;
    const CHOLZT1_Last1Type& l = m_aLasten.at(static_cast<std::size_t>(load));
    const auto done = [&] { return RtfOutputName(m_strRtfFile.c_str()); };
    if (l.Richtung != 2 && l.Richtung != 0) return done();
    char common[260] = {};
    RtfQuery("Common", common, sizeof common);
    ZVHANDLE doc = ZVDOM_OpenDoc(std::string(common) + "Vorlagen/ZV-STAB_H1 Vorbelegung.zvx");
    if (doc == 0) {
        AfxMessageBox(GetMessage(100), MB_OK);
        return done();
    }
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    SetMemberCode(root, Norm, NAD, Feuchte);
    const ZVHANDLE input = FindOrAddChild(root, "input");
    const double b = Tafel.Breite.GetValue();
    SetMemberFields(input,
                    {Rippen, b, Tafel.al.GetValue(), Tafel.am.GetValue(), Rand.GetValue(), Mitte.GetValue()});
    SetMemberLoad(input, l, b);
    const ZVHANDLE mate = FindOrAddChild(input, "mate");
    const CMateObj rib = theMateHandler.GetMaterial("Holz", "Natur- u. Brettschichtholz",
                                                    CategoryCode("Holz", Norm, NAD), RibMaterialName());
    if (!rib.IsEmpty()) {
        const ZVHANDLE object = ReplaceChildren(mate, "Objekt");
        ZVDOM_SetString(object, "Name", RibMaterialName());
        rib.CopyPropertiesTo(object);
    }
    const bool vertical = l.Richtung == 2;
    SetMemberSection(input, vertical ? Raehm.GetValue() : Tafel.t.GetValue(),
                     vertical ? Tafel.t.GetValue() : Raehm.GetValue());

    ZVDOM_SaveDocAs(doc, kTempPosition);
    ZVDOM_CloseDoc(doc);
    doc = ZVDOM_OpenDoc(kTempPosition);
    CallDllFunction("kelvat.dll", "KELVAT_Calc", doc, 0);
    ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
    if (document) *document = doc;
    return done();
}

void CT1::ReadTopRibResults(int load) {
    const CHOLZT1_Last1Type& l = m_aLasten.at(static_cast<std::size_t>(load));
    const auto index = static_cast<std::size_t>(load);
    if (m_aSNLF.size() <= index) m_aSNLF.resize(index + 1);
    if (m_aSNStab.size() <= index) m_aSNStab.resize(index + 1);
    HOLZT1_SN& cases = m_aSNLF[index];
    HOLZT1_SN& member = m_aSNStab[index];
    const auto ribs = static_cast<std::size_t>(RibCount());
    for (HOLZT1_SN* s : {&cases, &member}) {
        s->N.resize(ribs);
        s->q.resize(ribs);
        s->M.resize(ribs);
    }
    const ZVHANDLE doc = ZVDOM_OpenDoc(kTempPosition);
    const ZVHANDLE exports = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "exports");
    const double h0 = Tafel.Hoehe.GetValue() - (Raehm.GetValue() + Schwelle.GetValue()) / 2;
    for (ZVHANDLE f = ZVDOM_FindFirstChild(exports, "folder"); f; f = ZVDOM_FindNextChild(f, "folder")) {
        const std::string desc = ZVDOM_GetString(f, "desc");
        if (desc.empty()) continue;
        const int c = desc.back() - 'A';
        // a support the beam has beyond the panel's ribs names no rib
        if (c < 0 || static_cast<std::size_t>(c) >= ribs) continue;
        const ZVHANDLE inner = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(f, "folder"), "folder");
        const double value = ZVDOM_GetDouble(ZVDOM_FindFirstChild(inner, "value"), "val");
        const auto k = static_cast<std::size_t>(c);
        if (l.Richtung == 2) {
            cases.N[k] = member.N[k] = -value;
            cases.M[k] = member.M[k] = 0;
        } else if (l.Richtung == 0) {
            cases.q[k] = value;
            cases.M[k] = member.M[k] = std::pow(h0 / 100, 2) * value / 8;
            cases.N[k] = member.N[k] = 0;
        }
    }
    if (doc != 0) ZVDOM_CloseDoc(doc);
    std::remove(kTempPosition);
    std::remove(kTempDocument);
}
