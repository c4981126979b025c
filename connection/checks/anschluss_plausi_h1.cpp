// The input check of the hanger H1: members, strap, pressure plate, weld, the strap's
// fasteners and the load cases.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "connection/checks/input_range_rows.h"
#include "platform/win/format.h"

namespace {

bool HasText(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

double LeadingNumber(const std::string& text) {
    return std::atof(text.c_str());
}

double PropertyOf(const CMateObj& record, const char* key) {
    return std::atof(record.GetProperty(key).c_str());
}

// The forces of a load case: the hung beam's, then the cross timber's.
const std::vector<const char*>& H1LoadKeys(bool native) {
    static const std::vector<const char*> kNative = {"Nb", "Qz", "My", "Ab", "Nq", "Qq", "Mq", "Aq"};
    static const std::vector<const char*> kForeign = {"N", "Q", "M", "A", "Nq", "Qq", "Mq", "Aq"};
    return native ? kNative : kForeign;
}

}  // namespace

// The elements of the hanger's input its rows read, with the strap's, the pressure plate's and
// the weld's sizes (mm).
struct CAnschlussPlausi::SH1Input {
    ZVHANDLE naht = 0, anschluss = 0, strap = 0, plate = 0;
    int bohrung = 0;
    bool querholz = false;
    bool native = false;
    std::string bolt;
    double strapB = 0, strapH = 0, plateB = 0, plateH = 0, plateL = 0, aw = 0, al = 0;
};

BOOL CAnschlussPlausi::CheckH1(CPlausiMessageList& messages, BOOL bWithLoads) {
    SH1Input h;
    if (!SetUpH1(h, bWithLoads)) return FALSE;
    // rows 1-9
    CheckH1Sizes(messages, h);
    // rows 10-13
    CheckH1Group(messages, h);
    // rows 14-16
    CheckH1Fasteners(messages, h.bohrung, h.strapH);
    // rows 17-19
    if (h.native) NoteH1Materials(messages);
    // rows 20-23
    CheckH1Construction(messages, h);
    // row 24
    if (h.native || bWithLoads) CheckH1Loads(messages, h.bohrung);
    CheckH1Values(messages, h.querholz, h.native || bWithLoads);
    CheckH1Layout(messages, h.bohrung);
    return messages.empty() ? TRUE : FALSE;
}

// The set-up before the rows: members, service class, the strap's fastener group and the share
// of permanent load. FALSE when an element the rows read is missing.
bool CAnschlussPlausi::SetUpH1(SH1Input& h, BOOL bWithLoads) {
    // 1.
    m_bNative = progname == "ZARN" ? 1 : 0;
    h.native = m_bNative != 0;
    // 2.
    h.naht = ZVDOM_FindFirstChild(m_hInput, "naht");
    h.anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    h.strap = ZVDOM_FindFirstChild(m_hInput, "blech_0");
    h.plate = ZVDOM_FindFirstChild(m_hInput, "blech_1");
    if (h.naht == 0 || h.anschluss == 0 || h.strap == 0 || h.plate == 0) return false;
    // 3.
    ReadMembers(m_hInput, kHangerMembers, -1, bWithLoads != FALSE);
    // 4.
    ReadServiceClass(m_hInput, h.anschluss);
    // 5.
    const SHangerKeys keys = ReadHangerKeys(h.anschluss);
    h.bohrung = keys.bohrung;
    h.querholz = keys.CrossTimber();
    h.bolt = keys.bolzen;
    // 6. the strap is member 1 of the group (steel, system 21), the post member 2
    const std::string strapMat = ZVDOM_GetString(h.strap, "Mat");
    SetGroupMembers(0, kNoMember, 1);
    SetupGroup(0, 10, 1, h.bohrung == 1 ? 1 : 0, 0, strapMat);
    Gruppen[0].SetSystem(21);
    Gruppen[0].SetMaterials(strapMat, Bauteile[kHangerPost].Mat);
    // 7.
    AnteilG = ZVDOM_GetDouble(h.anschluss, "AnteilG");
    h.strapB = ZVDOM_GetDouble(h.strap, "b");
    h.strapH = ZVDOM_GetDouble(h.strap, "h");
    h.plateB = ZVDOM_GetDouble(h.plate, "b");
    h.plateH = ZVDOM_GetDouble(h.plate, "h");
    h.plateL = ZVDOM_GetDouble(h.plate, "l");
    h.aw = ZVDOM_GetDouble(h.naht, "aw");
    h.al = ZVDOM_GetDouble(h.naht, "al");
    return true;
}

// Rows 1-9: material values and every size given.
void CAnschlussPlausi::CheckH1Sizes(CPlausiMessageList& messages, const SH1Input& h) const {
    CheckMaterialValuesPresent(messages, 0, 0);
    CheckMaterialValuesPresent(messages, 1, 1);
    if (h.querholz) CheckMaterialValuesPresent(messages, 2, 2);
    // each size named as the page titles it
    const auto member = [&](int k, int grid) {
        CheckMemberSizesGiven(messages, k, grid, "H1", kHangerMembers[k].element);
    };
    member(kHangerBeam, 0);
    member(kHangerPost, 1);
    RefuseSizesNotGiven(messages, "H1", -1,
                        {{h.strapB, "blech_0/b", {2, 4, 4, 1}},
                         {h.strapH, "blech_0/h", {2, 4, 6, 1}},
                         {h.plateB, "blech_1/b", {2, 5, 4, 1}},
                         {h.plateH, "blech_1/h", {2, 5, 6, 1}},
                         {h.plateL, "blech_1/l", {2, 5, 13, 1}},
                         {h.al, "naht/al", {2, 6, 16, 1}}});
    if (h.querholz) member(kHangerCross, 2);
}

// Rows 10-13: the fastener counts, predrilling, the strap within the post's width, KERTO.
void CAnschlussPlausi::CheckH1Group(CPlausiMessageList& messages, const SH1Input& h) const {
    const CVerbind& group = Gruppen[0];
    const CBauteil& post = Bauteile[kHangerPost];
    // row 10
    if (group.AnzF < 1) Add(messages, kError, 27, 2, 3, 5, 1);
    if (group.AnzS < 1) Add(messages, kError, 27, 2, 3, 6, 1);
    // row 11
    CheckPredrilled(messages, 0, 3);
    // row 12
    if (h.strapB / 10 > (h.bohrung == 1 ? post.b.GetValue() : post.h.GetValue()))
        Add(messages, kError, 5, 2, 4, h.bohrung == 1 ? 4 : 6, 1);
    // row 13: one note at the most, the post's before the cross timber's before the beam's
    if (h.native && !NoteKerto(messages, 1, 1) && !(h.querholz && NoteKerto(messages, 2, 2)))
        NoteKerto(messages, 0, 0);
}

// Rows 17-19, native positions only: hardwood members, bolts.
void CAnschlussPlausi::NoteH1Materials(CPlausiMessageList& messages) const {
    const CVerbind& group = Gruppen[0];
    for (int k = 0; k < 3; ++k) NoteHardwood(messages, k, k);
    if (group.IsBolt()) Add(messages, kNote, 41, 2, 3, 0, 1);
    if ((group.IsBolt() || group.IsFittedBolt()) && Norm < 2 && group.AnzF * group.AnzS < 2)
        Add(messages, kNote, 26, 2, 3, 5, 1);
}

// Rows 20-23: the post in tension, the pressure plate's length, the widths, the weld's thickness.
void CAnschlussPlausi::CheckH1Construction(CPlausiMessageList& messages, const SH1Input& h) const {
    const CBauteil& beam = Bauteile[kHangerBeam];
    const CBauteil& post = Bauteile[kHangerPost];
    const CBauteil& cross = Bauteile[kHangerCross];
    // row 20
    if (post.ZulZugP < 0.01) Add(messages, kError, 2, 2, 1, 14, 1);
    // row 21: the bolt's number follows the first two characters of its name ("M 20")
    const std::string& bolt = h.bolt;
    const double boltD = bolt.size() > 2 ? LeadingNumber(bolt.substr(2)) : 0.0;
    const double need =
        3.4 * boltD / 10 + (h.bohrung == 1 ? post.h.GetValue() : post.b.GetValue()) + 2 * h.strapH / 10;
    if (!(h.plateL / 10 > need)) Add(messages, kError, 19, 2, 5, 13, 1);
    // row 22
    if (h.bohrung == 1 && h.querholz) {
        if (cross.b.GetValue() > post.b.GetValue()) Add(messages, kError, 20, 2, 2, 4, 1);
    } else if (beam.b.GetValue() > post.b.GetValue()) {
        Add(messages, kError, 43, 2, 0, 4, 1);
    }
    // row 23
    if (h.aw < 3 || h.aw > 0.7 * h.strapH || h.aw < std::sqrt(std::max(h.strapH, 0.0)) - 0.5)
        Add(messages, kError, 55, 2, 6, 17, 1);
}

void CAnschlussPlausi::CheckH1Values(CPlausiMessageList& messages, bool querholz, bool withLoads) {
    // members: sizes (a 0 is reported by rows 4-9), material names and values
    for (const SMemberEntry& e : kHangerMembers)
        if (e.calc != kHangerCross || querholz) CheckMemberInput(messages, e.calc, e.element, e.calc);
    // strap and pressure plate; the strap's length has no row of its own
    for (const auto& [name, grid] : {std::pair<std::string, int>{"blech_0", 4}, {"blech_1", 5}}) {
        const ZVHANDLE e = ZVDOM_FindFirstChild(m_hInput, name);
        CheckValue(messages, name + "/b", ZVDOM_GetDouble(e, "b"), kPlateSizeRange, true, {2, grid, 4, 1});
        CheckValue(messages, name + "/h", ZVDOM_GetDouble(e, "h"), kPlateSizeRange, true, {2, grid, 6, 1});
        CheckValue(messages, name + "/l", ZVDOM_GetDouble(e, "l"), kPlateSizeRange, grid == 5,
                   {2, grid, 13, 1});
        CheckMaterialName(messages, e, 1, {2, grid, 14, 1});
    }
    const ZVHANDLE naht = ZVDOM_FindFirstChild(m_hInput, "naht");
    CheckValue(messages, "naht/aw", ZVDOM_GetDouble(naht, "aw"), kWeldThroatRange, true, {2, 6, 17, 1});
    CheckValue(messages, "naht/al", ZVDOM_GetDouble(naht, "al"), kPlateSizeRange, true, {2, 6, 16, 1});
    // the spacings of the strap's fasteners
    const ZVHANDLE group = ZVDOM_FindFirstChild(m_hInput, CVerbind::GetGroupElementName(10));
    for (const auto& [key, item] :
         {std::pair<const char*, int>{"aup", 5}, {"arp", 5}, {"aus", 6}, {"ars", 6}})
        CheckValue(messages, std::string("Gruppe/") + key, ZVDOM_GetDouble(group, key), kSpacingRange, false,
                   {2, 3, item, 1});
    // the forces of every load case, and the factors of the load combination
    if (withLoads) CheckLoadValues(messages, H1LoadKeys(m_bNative != 0), {3, 7, 0, 0});
    CheckCombinationFactors(messages);
}

void CAnschlussPlausi::CheckH1Layout(CPlausiMessageList& messages, int bohrung) {
    CVerbind& group = Gruppen[0];
    CheckGroupCounts(messages, ZVDOM_FindFirstChild(m_hInput, CVerbind::GetGroupElementName(10)), group, 3);
    if (group.AnzF < 1 || group.AnzS < 1) return;  // row 10
    const ZVHANDLE strap = ZVDOM_FindFirstChild(m_hInput, "blech_0");
    const double strapB = ZVDOM_GetDouble(strap, "b") / 10, strapL = ZVDOM_GetDouble(strap, "l") / 10;
    const CBauteil& post = Bauteile[kHangerPost];
    const double postWidth = bohrung == 1 ? post.b.GetValue() : post.h.GetValue();
    const double d0 = 2 * group.GetRadius();
    const double aus = group.aus.GetValue(), ars = group.ars.GetValue();
    const double aup = group.aup.GetValue(), arp = group.arp.GetValue();
    // spacings of 0 put the fasteners into one another
    if (group.AnzF > 1 && !(aup > 0)) Add(messages, kError, 83, 2, 3, 5, 1);
    if (group.AnzS > 1 && !(aus > 0)) Add(messages, kError, 83, 2, 3, 6, 1);
    // the rows across, holes and spacings, lie within the strap's width and the post's width
    // across them, in the post also with their edge distances and the minimum ones of the
    // spacing rules
    const double across = (group.AnzS - 1) * aus;
    const auto holesFit = [&](double width) { return group.AnzS * d0 < width && across + d0 <= width; };
    const int item = bohrung == 1 ? 4 : 6;
    if (!holesFit(strapB)) Add(messages, kError, 22, 2, 4, item, 1);
    if (!holesFit(postWidth) || !(across + 2 * ars <= postWidth) ||
        group.AnzS > group.GetMaxNumberInRow(postWidth, false, false))
        Add(messages, kError, 22, 2, 1, item, 1);
    // the fasteners along the grain, from the loaded end, lie on the strap
    if (!(strapL > 0) || !group.FitsInLength(strapL) || !(arp + (group.AnzF - 1) * aup <= strapL))
        Add(messages, kError, 21, 2, 4, 13, 1);
    // the spacings against the minima of EN 1995-1-1 Tables 8.2-8.5 for the force the straps
    // hand over, along the post's grain; across the grain the edge distance is the one the rows
    // leave in the post's width
    SetSpacingsWithoutForces(group, true);
    SSpacingRows rows = StoredSpacings(group, 2, 3);
    rows[0].target.item = rows[1].target.item = 5;
    rows[2].target.item = 6;
    rows[3] = {group.min_ars.GetValue(), (postWidth - across) / 2, {2, 1, item, 1}};
    RefuseSpacingsBelowMinimum(messages, 0, rows);
}

// Rows 14-16: the fasteners by their kind and the code.
void CAnschlussPlausi::CheckH1Fasteners(CPlausiMessageList& messages, int bohrung, double strapH) {
    CheckH1FastenerCounts(messages);
    if (Gruppen[0].IsScrew()) CheckH1Screws(messages, bohrung);
    // only for a connector that is chosen completely
    if (Gruppen[0].IsConnector() && Gruppen[0].IsSelectionValid()) CheckH1Connectors(messages, strapH);
}

// Row 14: the fastener counts each code asks for.
void CAnschlussPlausi::CheckH1FastenerCounts(CPlausiMessageList& messages) const {
    const CVerbind& group = Gruppen[0];
    const int total = group.AnzF * group.AnzS;
    const double d = LeadingNumber(group.DiameterText());
    const bool screws = group.IsScrew();
    const bool bolts = group.IsBolt() || group.IsFittedBolt();
    const bool connectors = group.IsConnector();
    switch (Norm) {
        case 0:
            if (screws && d <= 8 && total < 4) Add(messages, kError, 23, 2, 3, 5, 1);
            if (screws && d > 8 && total < 2) Add(messages, kError, 24, 2, 3, 5, 1);
            if (!screws && bolts && group.AnzF > 12) Add(messages, kError, 21, 2, 3, 5, 1);
            break;
        case 1:
            if ((screws || bolts) && total < 2) {
                Add(messages, kError, 24, 2, 3, 5, 1);
            } else if (connectors && Feuchte >= 0 && Feuchte < static_cast<int>(FeuchteListe.size()) &&
                       FeuchteListe[static_cast<std::size_t>(Feuchte)] == "Nutzungsklasse 3") {
                Add(messages, kError, 167, 2, 3, 0, 1);
            }
            break;
        case 2:
            if (NAD == 3 && (AnteilG < 0 || AnteilG > 1)) Add(messages, kError, 207, 3, 0, 0, 0);
            break;
        case 3:
            if (connectors && group.AnzF > 4) Add(messages, kError, 84, 2, 3, 5, 1);
            if (connectors && group.AnzS > 4) Add(messages, kError, 84, 2, 3, 6, 1);
            break;
        default:
            break;
    }
}

// Row 15: the screw product's approval and the post thick enough for the screws' minimum
// penetration.
void CAnschlussPlausi::CheckH1Screws(CPlausiMessageList& messages, int bohrung) {
    const CVerbind& group = Gruppen[0];
    const CBauteil& post = Bauteile[kHangerPost];
    const double d = LeadingNumber(group.DiameterText());
    double k = 4;
    if (group.TypeText() == "Allgemeine Schrauben") {
        k = Norm == 0 ? 8 : Norm == 2 || Norm == 3 ? 6 : 4;
    } else {
        const int flags = CheckScrewProduct(1, 1, 0);
        if (flags & 32) Add(messages, kError, 40, 2, 3, 1, 1);
        if (flags & 16) Add(messages, kError, 139, 2, 3, 3, 1);
        if (flags & 8) Add(messages, kError, 40, 2, 3, 1, 1);
        if (flags & 4) Add(messages, kError, 24, 2, 3, 5, 1);
        if (flags & 2) Add(messages, kError, 40, 2, 3, 1, 1);
        if (flags & 1) Add(messages, kError, 138, 2, 3, 1, 1);
    }
    if (d * k / 10 > (bohrung == 1 ? post.h.GetValue() : post.b.GetValue()))
        Add(messages, kError, 37, 2, 1, bohrung == 1 ? 6 : 4, 1);
}

// Row 16: the connector for the post's timber and the strap's minimum thickness, by code.
void CAnschlussPlausi::CheckH1Connectors(CPlausiMessageList& messages, double strapH) const {
    const CVerbind& group = Gruppen[0];
    const CBauteil& post = Bauteile[kHangerPost];
    const double d = LeadingNumber(group.DiameterText());
    const std::string product = group.TypeText();
    const bool weakTimber = post.Mat == "NH S 7" || post.Mat == "NH MS 7";
    const bool kerto = HasText(post.Mat, "KERTO") && product.rfind("A", 0) != 0;
    switch (Norm) {
        case 0:
            if (product != "Appel ") {
                if (weakTimber || post.Art == "LH") Add(messages, kError, 40, 2, 3, 0, 1);
                const double n1 = PropertyOf(ConnectorRecord(group), "zul.N1_30");
                if ((strapH < 8 && n1 <= 20) || (strapH < 10 && n1 == 28) || (strapH < 12 && n1 > 30))
                    Add(messages, kError, 4, 2, 4, 6, 1);
            } else {
                if (weakTimber) Add(messages, kError, 40, 2, 3, 0, 1);
                if ((strapH < 8 && d <= 95) || (strapH < 10 && d == 128) || (strapH < 12 && d > 128))
                    Add(messages, kError, 4, 2, 4, 6, 1);
            }
            break;
        case 1:
            if (kerto) Add(messages, kError, 78, 2, 3, 0, 1);
            if (product != "B1 " && post.Art == "LH") Add(messages, kError, 40, 2, 3, 0, 1);
            break;
        case 2:
            if (kerto) Add(messages, kError, 78, 2, 3, 0, 1);
            break;
        case 3:
            if (product != "B1 " && post.Art == "LH") Add(messages, kError, 40, 2, 3, 0, 1);
            break;
        default:
            break;
    }
}

void CAnschlussPlausi::CheckH1Loads(CPlausiMessageList& messages, int bohrung) {
    const CVerbind& group = Gruppen[0];
    const CBauteil& post = Bauteile[kHangerPost];
    const bool native = m_bNative != 0;
    const std::int64_t count = ZVDOM_GetInt(m_hLoads, "Anzahl");
    // the minimum sizes do not change between load cases: looked up once; one the record
    // lacks is not checked and refused as missing
    const bool connectors = group.IsConnector() && group.IsSelectionValid();
    std::optional<double> minB = 0.0, minA = 0.0;
    if (connectors) {
        const CMateObj record = ConnectorRecord(group);
        if (Norm == 0) {
            minB = ConnectorValue(record, "minB_30");
            minA = ConnectorValue(record, "minA_30");
        } else if (Norm == 1 || Norm == 2) {
            minB = ConnectorValue(record, "dc", 1.2);
            minA = ConnectorValue(record, "he", 3.75);
        } else if (Norm == 3) {
            minB = ConnectorValue(record, "dc");
            if (minB) minB = group.AnzS * 4 * *minB / 3;
            minA = ConnectorValue(record, "hc", 2);
        }
    }
    bool anyLoaded = false;
    for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, count)) {
        bool loaded = false;
        for (const char* key : H1LoadKeys(native)) loaded = loaded || ZVDOM_GetDouble(lc.element, key) != 0;
        if (!loaded) continue;
        anyLoaded = true;
        // the strap hangs the beam: a support force that lifts it is not carried (the loads
        // page refuses it as typed; a converted or imported position can still hold one)
        for (const std::size_t column : {std::size_t{3}, std::size_t{7}})
            if (ZVDOM_GetDouble(lc.element, H1LoadKeys(native)[column]) < 0)
                messages.emplace_back(kError, Format(GetMessage(227).c_str(), static_cast<int>(lc.index) + 1),
                                      3, 7, static_cast<int>(lc.index) + 1, static_cast<int>(column) + 1);
        if (!connectors) continue;
        const double across = bohrung == 1 ? post.b.GetValue() : post.h.GetValue();
        const double along = bohrung == 1 ? post.h.GetValue() : post.b.GetValue();
        if (minB && across < *minB) Add(messages, kError, 44, 2, 1, bohrung == 1 ? 4 : 6, 1);
        if (minA && along < *minA) Add(messages, kError, 44, 2, 1, bohrung == 1 ? 6 : 4, 1);
        if (!minB || !minA)
            RefuseMissingConnectorValues(messages, 3, group,
                                         Norm == 0 ? std::initializer_list<const char*>{"minB_30", "minA_30"}
                                         : Norm == 3 ? std::initializer_list<const char*>{"dc", "hc"}
                                                     : std::initializer_list<const char*>{"dc", "he"});
    }
    if (count <= 0 || !anyLoaded) Add(messages, kError, 3, 3, 7, 0, 0);
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH1(int norm) {
    using namespace rangerows;
    Table t;
    for (const SMemberEntry& m : kHangerMembers) Append(t, Member(m.element));
    Append(t, Group("Gruppe"));
    Append(t, {
                  {"blech_0", "b", 0, 10000, kReal, "mm"},
                  {"blech_0", "h", 0, 10000, kReal, "mm"},
                  {"blech_0", "l", 0, 10000, kReal, "mm"},
                  {"blech_1", "b", 0, 10000, kReal, "mm"},
                  {"blech_1", "h", 0, 10000, kReal, "mm"},
                  {"blech_1", "l", 0, 10000, kReal, "mm"},
                  {"naht", "aw", 0, 100, kReal, "mm"},
                  {"naht", "al", 0, 10000, kReal, "mm"},
                  {"anschluss", "Querholz", 0, 1, kInteger, ""},
                  {"anschluss", "Bohrung", 0, 2, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My", "Ab", "Nq", "Qq", "Mq", "Aq"}, "HZ", norm));
    Append(t, Position());
    return t;
}

SInputNames InputNamesH1() {
    static constexpr SMaterialInput kMaterials[] = {{kHangerMembers[kHangerBeam].element, -1},
                                                    {kHangerMembers[kHangerPost].element, -1},
                                                    {kHangerMembers[kHangerCross].element, -1},
                                                    {"blech_0", 1},
                                                    {"blech_1", 1}};
    static constexpr SPageWords kWords[] = {
        // the post's depth is titled as its page shows it; the other sizes by the member table
        {"balken_1", "h", "Hängesäule, Dicke"},
        {"blech_0", "b", "Stahllasche, Breite"},
        {"blech_0", "h", "Stahllasche, Dicke"},
        {"blech_0", "l", "Stahllasche, Länge"},
        {"blech_0", "Mat", "Stahllasche, Material"},
        {"blech_1", "b", "Druckplatte, Breite"},
        {"blech_1", "h", "Druckplatte, Dicke"},
        {"blech_1", "l", "Druckplatte, Länge"},
        {"blech_1", "Mat", "Druckplatte, Material"},
        {"Gruppe", "AnzF", "Verbindungsmittel Stahl-Holz, Anz. par. Faser"},
        {"Gruppe", "AnzS", "Verbindungsmittel Stahl-Holz, Anz. senkr. Faser"},
        {"naht", "aw", "Verbindungsmittel Stahl-Stahl, Schweißnaht aw"},
        {"naht", "al", "Verbindungsmittel Stahl-Stahl, Schweißnaht al"},
        {"", "Nb", "Aufgehängter Balken, N"},
        {"", "Qz", "Aufgehängter Balken, V"},
        {"", "My", "Aufgehängter Balken, M"},
        {"", "Ab", "Aufgehängter Balken, A"},
        {"", "Nq", "Querbalken, N"},
        {"", "Qq", "Querbalken, V"},
        {"", "Mq", "Querbalken, M"},
        {"", "Aq", "Querbalken, A"},
    };
    static constexpr SInputGroup kGroups[] = {{"Gruppe", "Verbindungsmittel Stahl-Holz"}};
    return {kMaterials, kWords, nullptr, nullptr, {}, kHangerMembers, kGroups};
}
