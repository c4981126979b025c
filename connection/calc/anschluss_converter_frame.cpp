// Member ends of a frame position converted: hanger, lap joint, splice plate, slotted plate.
// Each starts from its type's template; the frame member's section replaces member 0's, the
// load cases take the native keys, the connection settings and fastener group follow.
#include <algorithm>

#include "connection/calc/anschluss_converter.h"
#include "connection/calc/anschluss_converter_steps.h"
#include "connection/calc/anschluss_keys_h1.h"
#include "connection/calc/anschluss_keys_h2.h"
#include "connection/calc/anschluss_keys_h5.h"
#include "connection/calc/splice_plate_keys.h"
#include "connection/calc/verstaerkung.h"

using convsteps::CConversion;
using convsteps::EValue;
using convsteps::SCopy;

namespace {

// The frame program's forces of a load case under the native keys.
const std::vector<SCopy> kFrameLoads = {{EValue::Formula, "N", "Nb"},
                                        {EValue::Formula, "Q", "Qz"},
                                        {EValue::Formula, "M", "My"},
                                        {EValue::Int, "kled", "HZ"}};

}  // namespace

// Fills the hanger document step by step from the source: members, both plates, the weld element,
// load cases, settings, then the fastener group. It keeps its own load list instead of kFrameLoads
// because it also takes A from Ab and sets four further keys to zero. A FALSE from the load cases
// leaves before Save, so a partly filled document is not stored.
BOOL CAnschlussConverter::ConvertHanger() {
    CConversion conv(*this);
    if (!conv.Open("H1", true, convsteps::DetailPath(SourceStem(), m_hInput))) return FALSE;
    // From here on input is the element being written, while m_hInput stays the source position;
    // swapping the two would read the template's example values as if they were the frame's.
    const ZVHANDLE input = conv.Input();
    conv.Members({"balken_0", "balken_1"}, ForeignMember(kHangerMembers));
    // Both plates take the same four keys, each from the source element of the same name; the
    // target element is added when the template has none.
    for (const char* plate : {"blech_0", "blech_1"})
        convsteps::CopyValues(
            ZVDOM_FindFirstChild(m_hInput, plate), convsteps::FoundOrAdded(input, plate),
            {{EValue::Formula, "b"}, {EValue::Formula, "h"}, {EValue::Formula, "l"}, {EValue::Text, "Mat"}});
    convsteps::CopyValues(ZVDOM_FindFirstChild(m_hInput, "naht"), convsteps::FoundOrAdded(input, "naht"),
                          {{EValue::Formula, "aw"}, {EValue::Formula, "al"}});
    // the hanger's cross forces of the native position: none in a frame
    if (!convsteps::CopyLoadCases(m_hLoads, input, conv.Count(),
                                  {{EValue::Formula, "N", "Nb"},
                                   {EValue::Formula, "Q", "Qz"},
                                   {EValue::Formula, "M", "My"},
                                   {EValue::Formula, "A", "Ab"},
                                   {EValue::Zero, "Nq"},
                                   {EValue::Zero, "Qq"},
                                   {EValue::Zero, "Mq"},
                                   {EValue::Zero, "Aq"},
                                   {EValue::Int, "kled", "HZ"}}))
        return FALSE;
    // Settings hands back the element it wrote to, or zero, so the fixed Querholz value goes in
    // only when that element exists.
    if (const ZVHANDLE a =
            conv.Settings({{EValue::Int, "Bohrung"}, {EValue::Text, "Bolzen"}, {EValue::Double, "AnteilG"}}))
        ZVDOM_SetInt(a, "Querholz", 0);
    // The hanger passes a constant true and a height of 0 here, where the other three builders
    // pass a value derived from the verification flag and a member height.
    convsteps::CopyGroups(*this, input, 10, true, 1, 0);
    return conv.Save() ? TRUE : FALSE;
}

// Same course as the hanger, but with the shared frame load list, a verification flag that steers
// the fastener group, and a reinforcement record at the end.
BOOL CAnschlussConverter::ConvertLapJoint() {
    CConversion conv(*this);
    if (!conv.Open("H2", true, convsteps::DetailPath(SourceStem(), m_hInput))) return FALSE;
    const ZVHANDLE input = conv.Input();
    // Has to run before the group and the reinforcement, which read the height and material of
    // Bauteile[0].
    conv.Members({"balken"}, ForeignMember(kLapJointMembers));
    if (!convsteps::CopyLoadCases(m_hLoads, input, conv.Count(), kFrameLoads)) return FALSE;
    const int flag = conv.VerificationFlag();
    conv.Settings({{EValue::Flag, "Nachweis"},
                   {EValue::Int, "BemAuf"},
                   {EValue::Int, "Schnitt"},
                   {EValue::Formula, "Abstand"},
                   {EValue::Int, "Gruppen"},
                   {EValue::Double, "AnteilG"}});
    // Any nonzero flag counts as true, so 0 gives false and 1 gives true.
    convsteps::CopyGroups(*this, input, 20, flag != 0, 1, Bauteile[0].h.GetValue());
    // Prepare gets the design code and member 0's material before ReadData takes the source's
    // values; only then is the record written under the same element name in the target.
    CVerstaerkung bracing;
    bracing.Prepare(Norm, NAD, Bauteile[0].Mat);
    bracing.ReadData(m_hInput, 0.0, "Verstaerkung", true);
    bracing.WriteData(input, "Verstaerkung");
    return conv.Save() ? TRUE : FALSE;
}

// Loads two members, beam and splice plate, since the group needs the height of both.
BOOL CAnschlussConverter::ConvertSplicePlate() {
    CConversion conv(*this);
    if (!conv.Open("H4", true, convsteps::DetailPath(SourceStem(), m_hInput))) return FALSE;
    const ZVHANDLE input = conv.Input();
    conv.Members({"balken", "lasche"}, ForeignMember(kSplicePlateMembers));
    if (!convsteps::CopyLoadCases(m_hLoads, input, conv.Count(), kFrameLoads)) return FALSE;
    const int flag = conv.VerificationFlag();
    conv.Settings({{EValue::Flag, "Nachweis"},
                   {EValue::Int, "BemAuf"},
                   {EValue::Int, "Anzahl"},
                   {EValue::Int, "Art"},
                   {EValue::Formula, "Abstand"},
                   {EValue::Double, "AnteilG"}});
    // a splice plate verifies on "Nachweis" 0, so its group reads the other way round
    const double hs = std::min(Bauteile[0].h.GetValue(), Bauteile[1].h.GetValue());
    // The smaller height governs: a beam of 200 with a plate of 160 passes 160. A flag of 0 gives
    // true here, and 1 gives false.
    convsteps::CopyGroups(*this, input, 40, flag == 0, 2, hs);
    return conv.Save() ? TRUE : FALSE;
}

// Writes Art as text, not as the source's number: 0 becomes "Gelenkiger Anschluss", any other
// value "Biegesteifer Anschluss". It is therefore set after the copied settings and left out of
// their list.
BOOL CAnschlussConverter::ConvertSlottedPlate() {
    CConversion conv(*this);
    if (!conv.Open("H5", true, convsteps::DetailPath(SourceStem(), m_hInput))) return FALSE;
    const ZVHANDLE input = conv.Input();
    conv.Members({"balken"}, ForeignMember(kSlottedPlateMembers));
    convsteps::CopyValues(ZVDOM_FindFirstChild(m_hInput, "blech"), convsteps::FoundOrAdded(input, "blech"),
                          {{EValue::Formula, "b"},
                           {EValue::Formula, "h"},
                           {EValue::Formula, "a"},
                           {EValue::Formula, "aw"},
                           {EValue::Text, "Mat"}});
    // A failure here returns before settings and groups are touched and before Save.
    if (!convsteps::CopyLoadCases(m_hLoads, input, conv.Count(), kFrameLoads)) return FALSE;
    const int flag = conv.VerificationFlag();
    // "System" (whether the second group carries) is the key both calculations read
    if (const ZVHANDLE a = conv.Settings({{EValue::Flag, "Nachweis"},
                                          {EValue::Int, "BemAuf"},
                                          {EValue::Int, "Anz_Bleche"},
                                          {EValue::Int, "System"},
                                          {EValue::Formula, "Abstand"},
                                          {EValue::Int, "Mittig"},
                                          {EValue::Int, "inVM"},
                                          {EValue::Double, "AnteilG"}}))
        ZVDOM_SetString(a, "Art",
                        ZVDOM_GetInt(ZVDOM_FindFirstChild(m_hInput, "anschluss"), "Art") != 0
                            ? "Biegesteifer Anschluss"
                            : "Gelenkiger Anschluss");
    // Reads the flag as the lap joint does, nonzero for true, and takes the height of the beam
    // alone, as the plate is no entry of the member list.
    convsteps::CopyGroups(*this, input, 50, flag != 0, 2, Bauteile[0].h.GetValue());
    return conv.Save() ? TRUE : FALSE;
}
