// The roof details document: the frame over the items (ridge points, collar-beam joints,
// notched supports, rafter feet, kind after kind), the common steps of every item's input-data
// section and the tables they share. The blocks of the kinds are in their own files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc_h8.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"
#include "connection/documents/document_text.h"
#include "framework/helpers/string_path_helpers.h"
#include "platform/rtfx/rtfx.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

// Lays out the roof document from start to end. WriteDocumentH8 clears m_H8, reads the keys into
// it and then walks the four kinds, calling one block writer per item with the item's number.
// WriteInputH8 picks the input section of a kind and leaves the options and the service class text
// in m_H8, which RoofLoadPicturesH8 and RoofMemberRowH8 read, so it has to run before them. Nearly
// every step splits on the position's form: a native position has numbered children per item, a
// roof-module position is one item with flat keys. The CRoofDocument functions hide that split
// when they find an item, its heading or its fastener groups.
constexpr int kRoofAnnotations = 8;

// The current-item attribute as it was before a loop, put back afterwards: a native
// position gets its text back (or loses an attribute it did not have); a roof-module
// position gets the number written, 0 when it had none.
class CCurrentItem {
public:
    // Must be built before the loop writes the attribute, since it records the value found at that
    // moment. It keeps the key's pointer and not a copy, so the key text has to outlive the
    // object.
    CCurrentItem(ZVHANDLE input, const char* key, bool native)
        : m_input(input), m_key(key), m_native(native) {
        if (native && ZVDOM_DoesAttributeExist(input, key)) m_text = ZVDOM_GetString(input, key);
        m_number = ZVDOM_GetInt(input, key);
    }
    // Runs at the end of each kind's pass, also when the item loop was left by break, so the next
    // kind starts with the previous attribute already restored.
    ~CCurrentItem() {
        if (!m_native)
            ZVDOM_SetInt(m_input, m_key, m_number);
        else if (m_text)
            ZVDOM_SetString(m_input, m_key, *m_text);
        else
            ZVDOM_DeleteAttr(m_input, m_key);
    }
    // A copy would put the attribute back a second time, possibly over a value written in between.
    CCurrentItem(const CCurrentItem&) = delete;
    CCurrentItem& operator=(const CCurrentItem&) = delete;

private:
    ZVHANDLE m_input;
    const char* m_key;
    bool m_native;
    // Empty means the attribute did not exist, which differs from an attribute holding an empty
    // text: the first is deleted afterwards, the second is written back.
    std::optional<std::string> m_text;
    std::int64_t m_number = 0;
};

}  // namespace

// With bAppend the document is already open and stays open: neither OpenDocument nor Close is
// called here. The result is TRUE even when the document could not be opened, so it does not tell
// the caller whether anything was written.
BOOL CAnschlussOutput::WriteDocumentH8(BOOL bAppend, BOOL bFull) {
    if (!bAppend && !OpenDocument("Name=ZV-ZARN/H8%cTitel=Dachdetails%cVersion=  %s%c%c")) return TRUE;
    const ZVHANDLE input = InputElement();
    const bool native = IsNative();
    // Drops what an earlier run left, such as options and service class. It has to precede the
    // reading of the keys, because they are stored inside m_H8 as well.
    m_H8 = SRoofState{};
    // Gives the list its eight entries for both forms of position; ReadAnnotations below runs for
    // a native one only, so a roof-module position keeps empty texts.
    m_Annotations.assign(kRoofAnnotations, std::string());
    m_H8.keys = ReadRoofKeys(input, native);
    const SRoofKeys& keys = m_H8.keys;
    m_H8.verification = keys.verify;
    if (native) {
        // The output number carries two things: from 8 upwards it asks for the extra pictures, and
        // its low three bits are the options WriteInputH8 takes out. With 11, the pictures are on
        // and the options are 11 & 7 = 3.
        m_H8.extraPictures = keys.output >= 8;
        ReadAnnotations(kRoofAnnotations);
        EmbedVariableSheet();
        Verfahren = static_cast<int>(keys.method);
    } else {
        // A roof-module position is not asked for a method or for pictures: the method is fixed at
        // 1 and the extra pictures are on.
        Verfahren = 1;
        m_H8.extraPictures = true;
    }
    WriteAnnotation(1);
    SetVerification(m_H8.verification);

    for (int kind = 0; kind < 4; ++kind) {
        const char* current = kRoofKindKeys[static_cast<std::size_t>(kind)].current;
        const CCurrentItem held(input, current, native);
        for (std::int64_t i = 0; i < keys.Details(kind); ++i) {
            // CRoofDocument::CurrentItem finds the item through this attribute, so it must be set
            // before the block is written. A roof-module position needs no number, as Item ignores
            // k there.
            if (native) ZVDOM_SetInt(input, current, i);
            const long k = static_cast<long>(i);
            if (kind == 0) WriteRidgeBlockH8(k, bFull);
            if (kind == 1) WriteCollarBlockH8(k, bFull);
            // A false result ends the notched supports only; the break leaves the inner loop and
            // the rafter feet still follow.
            if (kind == 2 && !WriteNotchBlockH8(k, bFull)) break;
            if (kind == 3) WriteFootBlockH8(k, bFull);
        }
    }

    // Annotation 4 belongs to the frame of the other types; the roof ends with its own.
    WriteAnnotation(7);
    if (!bAppend) m_Frame.Close();
    return TRUE;
}

// The kinds here run from 1 to 5 and are not the 0 to 3 of the document loop; 2 and 3 share the
// collar section. The moisture list is filled first because both ways of finding the service class
// depend on it.
void CAnschlussOutput::WriteInputH8(BOOL bFull, int kind) {
    if (kind < 1 || kind > 5) return;
    FillMoistureList();
    int serviceClass = -1;
    const SRoofKeys& keys = m_H8.keys;
    if (IsNative()) {
        m_H8.options = static_cast<int>(keys.output & 7);
        serviceClass = FindStringNoCase(&FeuchteListe, &keys.moisture);
    } else {
        m_H8.options = 0;
        const std::int64_t n = keys.serviceClass;
        // The range is tested in 64 bits before the cast, so a huge stored number cannot wrap into
        // a valid index. With a list of three classes, 2 is accepted and 3 becomes -1.
        serviceClass =
            n >= 0 && n < static_cast<std::int64_t>(FeuchteListe.size()) ? static_cast<int>(n) : -1;
    }
    // A class the active code's list does not hold is not named in place of another one.
    const bool known = serviceClass >= 0 && serviceClass < static_cast<int>(FeuchteListe.size());
    // An unknown class leaves Feuchte as it was, while the printed text below becomes empty.
    if (known) Feuchte = serviceClass;
    m_H8.serviceClass = known ? T(FeuchteListe[static_cast<std::size_t>(serviceClass)]) : std::string();
    switch (kind) {
        case 1:
            WriteInputRidgeH8(bFull);
            break;
        case 2:
        case 3:
            WriteInputCollarH8(bFull);
            break;
        case 4:
            WriteInputNotchH8(bFull);
            break;
        default:
            WriteInputFootH8(bFull);
            break;
    }
}

void CAnschlussOutput::RoofCalcKindTableH8(int headlineArgument) {
    TableBegin({4.75, 10.25});
    RowFormat(0);
    Cell(TF("\\ql %s:", T("Art der Berechnung").c_str()));
    Cell(TF("\\ql %s", T(IsVerification() ? "Nachweis" : "Bemessung").c_str()));
    RtfCodeHeadline(headlineArgument != 0);
    RtfEmptyCells(2);
    TableEnd();
}

void CAnschlussOutput::RoofMemberRowH8(int member, const char* label, bool doubled, bool angle) {
    Member(member).RtfDescription(label, m_H8.serviceClass, doubled, angle, T("Dachneigung:"));
}

void CAnschlussOutput::RoofMaterialTableH8(std::initializer_list<int> members) {
    MaterialTableBegin();
    std::vector<std::string> materials;
    for (const int k : members) materials.push_back(Member(k).Mat);
    RtfMaterialRows(materials);
}

void CAnschlussOutput::RoofLoadPicturesH8(ZVHANDLE loadElement, int item, int count, int loadKind) {
    // Tests the option of value 2. WriteInputH8 sets the options to 0 for a roof-module position,
    // so no load pictures appear there; the empty paragraph follows in either case.
    if (m_H8.options & 2)
        InsertLoadPictures(InputElement(), loadElement, ResultElement(), item, count, loadKind, 10.0, 0.0);
    EmptyParagraphs(1);
}

// --- the steps the blocks share ---

CRoofDocument::CGroupSource::CGroupSource(const CAnschlussOutput& o, ZVHANDLE itemInput,
                                          std::initializer_list<SKeys> groups)
    : m_element(itemInput) {
    if (o.IsNative() || !o.m_H8.keys.FromLists()) return;
    // The groups live in a temporary document that the destructor closes, so the handle from
    // Element() is valid only as long as this object. In the early return above, m_document stays
    // 0 and the item's own element is used, which is not closed here.
    m_document = ZVDOM_CreateDoc("");
    m_element = ZVDOM_AddChildElement(ZVDOM_GetRootElement(m_document), "Detail");
    for (const SKeys& keys : groups) {
        const ZVHANDLE g = ZVDOM_AddChildElement(m_element, keys.name);
        ZVDOM_SetInt(g, "Version", 1);
        ZVDOM_SetInt(g, "Typ", CatalogueIndex(itemInput, keys.indices.kind));
        ZVDOM_SetInt(g, "Art", CatalogueIndex(itemInput, keys.indices.type));
        ZVDOM_SetInt(g, "Durchm", CatalogueIndex(itemInput, keys.indices.diameter));
        ZVDOM_SetInt(g, "AnzF", 1);
        ZVDOM_SetInt(g, "AnzS", 1);
        ZVDOM_SetInt(g, "Sys", 20);
    }
}

CRoofDocument::CGroupSource::~CGroupSource() {
    if (m_document != 0) ZVDOM_CloseDoc(m_document);
}

CRoofDocument::SItem CRoofDocument::Item(const CAnschlussOutput& o, const char* prefix, long k) {
    SItem item;
    if (o.IsNative()) {
        const std::string name = prefix + std::to_string(k);
        item.input = ZVDOM_FindFirstChild(o.InputElement(), name);
        item.loads = ZVDOM_FindFirstChild(o.LoadsElement(), name);
        item.result = ZVDOM_FindFirstChild(o.ResultElement(), name);
    } else {
        item.input = o.InputElement();
        item.loads = o.LoadsElement();
        item.result = ZVDOM_FindFirstChild(o.ResultElement(), "all");
    }
    item.set = ZVDOM_FindFirstChild(item.result, "LF_0");
    return item;
}

CRoofDocument::SItem CRoofDocument::CurrentItem(const CAnschlussOutput& o, const char* prefix,
                                                const char* current) {
    const std::int64_t k = ZVDOM_GetInt(o.InputElement(), current);
    // Clamped before the narrowing to long, which has 32 bits on Windows. A negative stored number
    // selects item 0.
    return Item(o, prefix, static_cast<long>(std::clamp<std::int64_t>(k, 0, CRoofCalc::kMaxDetails)));
}

void CRoofDocument::Heading(const CAnschlussOutput& o, const SItem& item) {
    const std::string name =
        o.IsNative() ? ZVDOM_GetString(item.input, "Name") : ZVDOM_GetString(o.InputElement(), "extName");
    Paragraph(-2, PlainText(name));
}

void CRoofDocument::InputHeading() {
    Paragraph(-2, T("Eingabedaten"));
    Paragraph(-3, TF("%s:", T("Geometrie und Art der Berechnung").c_str()));
    EmptyParagraphs(1);
}

void CRoofDocument::MaterialHeading(const CAnschlussOutput& o, bool reduced, const char* annexText,
                                    const char* nationalText) {
    Paragraph(-3, TF("%s:", T("Material").c_str()));
    // EN 1995 with another annex than NAD 1 gives no note, and then the heading stands alone
    // without the blank paragraphs.
    const char* note = o.Norm == 2 && o.NAD == 1 ? annexText : o.Norm == 1 ? nationalText : nullptr;
    if (!reduced || note == nullptr) return;
    EmptyParagraphs(1);
    Paragraph(0, T(note));
    EmptyParagraphs(1);
}

bool CRoofDocument::NoCrackFactor(const CAnschlussOutput& o) {
    return o.m_H8.keys.noCrackFactor;
}

void CRoofDocument::Picture(CAnschlussOutput& o, int pictureItem, double width) {
    o.InsertPicture("ZarnGeomGraf.emf", o.InputElement(), o.LoadsElement(), o.ResultElement(), 0, 1, 0, 1,
                    pictureItem, 0, width, 0.0, false);
}

void CRoofDocument::LoadTableBegin(const CAnschlussOutput& o, const std::vector<double>& widths,
                                   std::initializer_list<const char*> cells) {
    Paragraph(-3, TF("%s:", T("Schnittgrößen").c_str()));
    // The widths must number two more than the given cells, for the load case column in front and
    // the duration column at the end.
    TableBegin(widths);
    RowFormat(1);
    Cell(TF("\\qc %s", T("LF").c_str()));
    for (const char* c : cells) Cell(c);
    Cell(TF("\\qc %s", T(o.Norm == 3 ? "Lastfallart" : "Einwirkungsdauer").c_str()));
    RowFormat(0);
}

int CRoofDocument::LoadCaseCount(ZVHANDLE loads, const char* countKey) {
    const std::int64_t count = ZVDOM_GetInt(loads, countKey);
    return BoundedLoadCaseCount(static_cast<int>(std::clamp<std::int64_t>(count, 0, kMaxLoadCases)));
}

void CRoofDocument::ForceCell(double kN) {
    Cell(Format("\\qc %.2lf kN", kN));
}

void CRoofDocument::MomentCell(double kNm) {
    Cell(Format("\\qc %.2lf kNm", kNm));
}

const char* CRoofDocument::ClassName(int c) {
    static const char* const kNames[6] = {"ständig", "lang",      "mittel",
                                          "kurz",    "sehr kurz", "kurz/sehr kurz (Wind)"};
    return c >= 0 && c < 6 ? kNames[c] : "";
}

// Without a result element the group keeps its entered values.
void CRoofDocument::TakeDesignedValues(CVerbind& g, ZVHANDLE groupResult, int task) {
    if (groupResult == 0) return;
    if (task == 0) {
        g.aup = ZVDOM_GetDouble(groupResult, "aup");
        g.aus = ZVDOM_GetDouble(groupResult, "aus");
        g.arp = ZVDOM_GetDouble(groupResult, "arp");
        g.ars = ZVDOM_GetDouble(groupResult, "ars");
    } else if (task == 1) {
        // stored as numbers; a damaged one must not make a group of millions
        const auto count = [&](const char* key) {
            const double n = ZVDOM_GetDouble(groupResult, key);
            // The finite test comes first because clamp passes a NaN through and casting that to
            // int is undefined. 3.7 becomes 3, -2 becomes 0, and an infinite value becomes 0 and
            // not the maximum.
            return std::isfinite(n) ? static_cast<int>(std::clamp(n, 0.0, double(CVerbind::kMaxPerDirection)))
                                    : 0;
        };
        g.AnzF = count("AnzF");
        g.AnzS = count("AnzS");
    } else {
        const std::int64_t d = ZVDOM_GetInt(groupResult, "Durchm");
        // An index outside the group's diameters leaves the present one selected.
        if (d >= 0 && d < static_cast<std::int64_t>(g.m_Diameters.size()))
            g.m_nDiameter = static_cast<int>(d);
    }
}

void CRoofDocument::DesignedNumbers(const CVerbind& g, ZVHANDLE groupResult) {
    // Exactly 1.0 still counts as fulfilled, so the numbers are headed as required ones and not as
    // the most possible.
    const bool exceeded = ZVDOM_GetDouble(groupResult, "relF") > 1.0;
    const bool perSide = g.IsNail() || g.IsScrew();
    const char* horizontal = nullptr;
    const char* vertical = nullptr;
    if (perSide) {
        horizontal = exceeded ? "Max. mögliche Anzahl je Seite horizontal"
                              : "Erforderliche Anzahl je Seite horizontal";
        vertical =
            exceeded ? "Max. mögliche Anzahl je Seite vertikal" : "Erforderliche Anzahl je Seite vertikal";
    } else {
        horizontal = exceeded ? "Max. mögliche Anzahl horizontal" : "Erforderliche Anzahl horizontal";
        vertical = exceeded ? "Max. mögliche Anzahl vertikal" : "Erforderliche Anzahl vertikal";
    }
    Paragraph(0, TF("%s: n{\\sub h} = %i", T(horizontal).c_str(),
                    static_cast<int>(ZVDOM_GetInt(groupResult, "AnzF"))));
    Paragraph(0, TF("%s: n{\\sub v} = %i", T(vertical).c_str(),
                    static_cast<int>(ZVDOM_GetInt(groupResult, "AnzS"))));
}

void CRoofDocument::ValueRow(const std::string& label, const std::string& symbol, double value,
                             const std::string& unit) {
    Cell(TF("\\ql %s:", label.c_str()));
    Cell(symbol);
    Cell("\\qc =");
    NumberCell("@2", value);
    Cell(unit);
}

double CRoofDocument::Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
