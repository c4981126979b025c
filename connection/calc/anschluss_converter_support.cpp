// Member ends of a frame position converted: beam support, glued-in rods.
#include "connection/calc/anschluss_converter.h"
#include "connection/calc/anschluss_converter_steps.h"
#include "connection/calc/anschluss_keys.h"
#include "connection/calc/anschluss_keys_h10.h"
#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/load_combinations.h"
#include "connection/calc/verstaerkung.h"
#include "connection/design/formed_part_choice.h"

using convsteps::CConversion;
using convsteps::EValue;

BOOL CAnschlussConverter::ConvertBeamSupport() {
    CConversion conv(*this);
    if (!conv.Open("H7", true, convsteps::DetailPath(SourceStem(), m_hInput))) return FALSE;
    const ZVHANDLE input = conv.Input();
    // the formed part as the source names it; without one the record as constructed
    CFormedPartChoice choice;
    choice.ReadData(m_hInput, "Formteil");
    choice.WriteData(input, "Formteil");
    // the frame member is the supported beam, or the main beam of a notched support (kind 2);
    // a kind the support does not know takes no foreign size
    const ZVHANDLE settings = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    conv.Members({"balken_0", "balken_1"}, ForeignMember(kBeamSupportMembers, KeyInteger(settings, "Art")));
    CVerstaerkung notch;
    notch.Prepare(Norm, NAD, Bauteile[1].Mat);
    notch.ReadData(m_hInput, 0.0, "Ausklinkung", true);
    notch.WriteData(input, "Ausklinkung");
    convsteps::CopyValues(m_hInput, input,
                          {{EValue::Formula, "Zapfen_b"},
                           {EValue::Formula, "Zapfen_h"},
                           {EValue::Formula, "Zapfen_t"},
                           {EValue::Formula, "Zapfen_ao"},
                           {EValue::Formula, "Zapfen_dh"}});
    if (!convsteps::CopyLoadCases(m_hLoads, input, conv.Count(),
                                  {{EValue::Formula, "N", "Nb"},
                                   {EValue::Formula, "Q", "Qz"},
                                   {EValue::Formula, "M", "My"},
                                   {EValue::Formula, "A", "Az"},
                                   {EValue::Formula, "Ax"},
                                   {EValue::Formula, "Ay"},
                                   {EValue::Truncated, "kled", "HZ"}}))
        return FALSE;
    // the share of permanent load is read by both calculations: the native one finds it here
    conv.Settings({{EValue::Int, "Art"},
                   {EValue::Int, "TypC"},
                   {EValue::Int, "TypN"},
                   {EValue::Int, "Eine"},
                   {EValue::Formula, "Abst"},
                   {EValue::Formula, "SAbst"},
                   {EValue::Formula, "ZaB"},
                   {EValue::Formula, "AufT"},
                   {EValue::Double, "AnteilG"}});
    return conv.Save() ? TRUE : FALSE;
}

BOOL CAnschlussConverter::ConvertGluedInRods() {
    CConversion conv(*this);
    if (!conv.Open("H10", true, convsteps::DetailPath(SourceStem(), m_hInput), false)) return FALSE;
    const ZVHANDLE input = conv.Input();
    conv.Members({"balken"}, ForeignMember(kGluedInRodsMembers));
    // the design loads in a list of their own: the cases the frame calculation takes
    while (const ZVHANDLE old = ZVDOM_FindFirstChild(input, "Lasten")) ZVDOM_DeleteElement(old);
    const ZVHANDLE list = ZVDOM_AddChildElement(input, "Lasten");
    if (list == 0) return FALSE;
    for (const ZVHANDLE source : LastRecords(m_hLoads, false, convsteps::kMaxLoadCases)) {
        const ZVHANDLE last = ZVDOM_AddChildElement(list, "last");
        ZVDOM_SetInt(last, "einwirkung", 0);
        ZVDOM_SetInt(last, "Lastfall", 0);
        ZVDOM_SetString(last, "Text", " ");
        const CDouble zero(0.0);
        WriteCDouble(last, "qa", &zero);
        ZVDOM_SetInt(last, "Richtung", 0);
        ZVDOM_SetInt(last, "art", 0);
        convsteps::CopyValues(source, last,
                              {{EValue::Formula, "N"},
                               {EValue::Formula, "Qy"},
                               {EValue::Formula, "Qz"},
                               {EValue::Formula, "Mx"},
                               {EValue::Formula, "My"},
                               {EValue::Formula, "Mz"},
                               {EValue::Int, "kled"}});
    }
    const int flag = conv.VerificationFlag();
    // the rods' direction to the grain as the frame calculation takes it (along it when not given)
    if (const ZVHANDLE a = conv.Settings(
            {{EValue::Flag, "Nachweis"}, {EValue::Int, "BemAuf"}, {EValue::Int, "Faser"}}, true)) {
        ZVDOM_SetInt(a, "Design", 1);
        const CDouble zero(0.0);
        WriteCDouble(a, "e", &zero);
    }
    convsteps::CopyGroups(*this, input, 100, flag != 0, 1, 0);
    return conv.Save() ? TRUE : FALSE;
}
