// The hanger's calculation document: the beam hangs on a pressure plate carried by two
// screw bolts from steel plates fastened to the hanger post. Preparation of the members,
// plates and fastener group, the verification chapter per load case or for the governing
// load cases, and the utilisation charts between its sections.
#include <array>
#include <cstdint>
#include <string>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/documents/anschluss_output.h"
#include "connection/documents/document_text.h"
#include "platform/win/format.h"

using namespace conndoc;

namespace {

struct SBolt {
    const char* name;
    double area;  // tensile stress area, cm²
};

constexpr std::array<SBolt, 11> kBolts = {{
    {"M 6", 0.201},
    {"M 8", 0.366},
    {"M 10", 0.58},
    {"M 12", 0.843},
    {"M 14", 1.15},
    {"M 16", 1.57},
    {"M 20", 2.45},
    {"M 22", 3.03},
    {"M 24", 3.53},
    {"M 27", 4.59},
    {"M 30", 5.61},
}};

int BoltIndex(const std::string& name) {
    for (std::size_t i = 0; i < kBolts.size(); ++i)
        if (name == kBolts[i].name) return static_cast<int>(i);
    return 0;
}

// Bits of "Ausgabe" the hanger writer reads.
constexpr int kChartPressurePlate = 8;
constexpr int kChartSteelPlates = 16;
constexpr int kChartHungBeam = 32;
constexpr int kChartCrossBeam = 64;
constexpr int kGoverningOnly = 128;

}  // namespace

double CAnschlussOutput::BoltAreaH1() const {
    const int index = m_H1.boltIndex;
    return index >= 0 && index < static_cast<int>(kBolts.size())
               ? kBolts[static_cast<std::size_t>(index)].area
               : kBolts[0].area;
}

BOOL CAnschlussOutput::WriteDocumentH1(BOOL bAppend, BOOL bFull) {
    m_H1 = SHangerState();
    SHangerState& s = m_H1;
    const ZVHANDLE input = InputElement();

    if (!bAppend && !OpenDocument("Name=ZV-ZARN/H1%cTitel=Aufhängung%cVersion=  %s%c%c")) return TRUE;
    ReadAnnotations(5);

    // 1. the elements of the hanger
    s.anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    s.blech0 = ZVDOM_FindFirstChild(input, "blech_0");
    s.blech1 = ZVDOM_FindFirstChild(input, "blech_1");
    s.naht = ZVDOM_FindFirstChild(input, "naht");

    // 2. options
    if (IsNative()) {
        s.options = static_cast<int>(ZVDOM_GetInt(input, "Ausgabe")) & 0xF8;
    } else {
        s.options = kGoverningOnly;
        Paragraph(-2, PlainText(ZVDOM_GetString(input, "Name")));
        Paragraph(0, T("Auflager mit Aufhängung an eine Hängesäule"));
        if (ModuleName() == "H2" || ModuleName() == "H3")
            Paragraph(0, T("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
    }
    s.governing = (s.options & kGoverningOnly) != 0;

    // 3. method
    Verfahren = IsNative() ? static_cast<int>(ZVDOM_GetInt(input, "Verfahren")) : 1;

    // 4. members: hung beam, hanger post, cross timber
    ReadMembers(input, kHangerMembers, -1, true);

    // 5. plates
    ReadPlatesH1();

    // 6. variable sheet and result base
    if (IsNative()) EmbedVariableSheet();
    s.resultBase = IsNative() ? ResultElement() : ZVDOM_FindFirstChild(ResultElement(), "all");

    // 7. layout and bolt
    const SHangerKeys keys = ReadHangerKeys(s.anschluss);
    s.bohrung = keys.bohrung;
    s.querholz = keys.querholz;
    s.bolt = keys.bolzen;
    s.boltIndex = BoltIndex(s.bolt);

    // 8. fastener group 0: the steel plate on the first side, the hanger post on the second
    SetGroupMembers(0, -1, 1);
    CVerbind& group = Group(0);
    group.SetSystem(21);
    group.SetMemberSize(true, s.plate0[1] / 10, s.plate0[0] / 10);
    group.SetMaterials(s.plate0Mat, Member(kHangerPost).Mat);
    SetupGroup(0, 10, true, s.bohrung == 1, 0, "");

    // 9. input data
    if (!bAppend && !bFull) EmptyParagraphs(1);
    WriteInputH1(bFull);

    // 10. verifications
    const int count = static_cast<int>(ZVDOM_GetInt(s.resultBase, "maxLF"));
    WriteVerificationsH1(count, s.governing);

    // 11. closing
    CloseDocument(bAppend);
    return TRUE;
}

void CAnschlussOutput::ReadPlatesH1() {
    SHangerState& s = m_H1;
    static constexpr const char* kKeys[] = {"b", "h", "l"};
    for (int i = 0; i < 3; ++i) {
        s.plate0[i] = ZVDOM_GetDouble(s.blech0, kKeys[i]);
        s.plate1[i] = ZVDOM_GetDouble(s.blech1, kKeys[i]);
    }
    s.plate0Mat = ZVDOM_GetString(s.blech0, "Mat");
    s.plate1Mat = ZVDOM_GetString(s.blech1, "Mat");
    ValidateSteel(s.plate0Mat);
    ValidateSteel(s.plate1Mat);
}

void CAnschlussOutput::ValidateSteel(std::string& name) const {
    try {
        ValidateMaterialName(name, 1, "H1");
    } catch (const std::exception&) {
        // No steel offered for the code: the name stays as the position holds it.
    }
}

void CAnschlussOutput::WriteVerificationsH1(int count, bool governing) {
    SHangerState& s = m_H1;
    if (count < 1) return;
    const int passes = governing ? 1 : BoundedLoadCaseCount(count);
    for (int pass = 1; pass <= passes; ++pass) {
        const int n = governing ? 0 : pass;
        if (pass == 1) {
            Paragraph(-2, TF("%s:", T("Nachweis").c_str()));
            if (Norm == 0)
                Paragraph(
                    0, T("Aufgrund der unterschiedlichen Sicherheitskonzepte in der DIN 1052(1988) und der "
                         "DIN 18800 werden die Stahlteile mit den \"alten\" zulässigen Spannungen ohne "
                         "Teilsicherheitsbeiwerte nachgewiesen."));
            Paragraph(
                0,
                T("Die Nachweise erfolgen unter Berücksichtigung der Eigenlasten von Druckplatte, "
                  "Schraubenbolzen und Stahllaschen. Die Verbindungsmittel Stahllasche - Hängesäule werden "
                  "hierbei nicht berücksichtigt."));
        }
        EmptyParagraphs(1);
        if (!governing) Paragraph(-3, TF("%s %i", T("Lastfall").c_str(), n));

        s.loadCase = n;
        s.current = ZVDOM_FindFirstChild(s.resultBase, Format("LF_%d", n));
        s.currentLoad = governing ? 0 : ZVDOM_FindFirstChild(LoadsElement(), Format("lasten_%d", n - 1));

        RtfLoadCaseNotes(s.currentLoad, s.anschluss);

        WriteCrossTimberH1();
        // the cross beam's chart stands under its section: none without a cross timber
        if ((s.options & kChartCrossBeam) && s.querholz == 1) {
            SelectGoverningH1("mass2", false);
            InsertChartH1(s.bohrung == 2 ? 7 : 5, 7.5);
        }
        WriteHungBeamH1();
        if ((s.options & kChartHungBeam) && s.bohrung == 1) {
            SelectGoverningH1("mass6", false);
            InsertChartH1(0, 7.5);
        }
        WritePressurePlateH1();
        if (s.options & kChartPressurePlate) {
            SelectGoverningH1("mass8", false);
            InsertChartH1(2, 7.5);
        }
        WriteScrewBoltsH1();
        WriteWeldsH1();
        WriteSteelPlatesH1();
        // as wide as the other charts: at 2.5 cm its texts could not be read
        if (s.options & kChartSteelPlates) InsertChartH1(3, 7.5);
        WriteHangerPostCompressionH1();
        WriteFastenersH1();
        WriteFastenerTensionH1();
        WriteHangerPostH1();
    }
    if (!governing && passes < count) OmittedLoadCasesNote(passes);
}

int CAnschlussOutput::GoverningNumberH1(const char* governingKey) const {
    const SHangerState& s = m_H1;
    const std::int64_t number = ZVDOM_GetInt(s.resultBase, governingKey);
    // A number that names no load case of the position would show values of nothing: the
    // extreme results stand in for it.
    const std::int64_t count = ZVDOM_GetInt(s.resultBase, "maxLF");
    return number < 0 || number > count ? 0 : static_cast<int>(number);
}

void CAnschlussOutput::SelectGoverningH1(const char* key, bool withLoad) {
    SHangerState& s = m_H1;
    if (!s.governing) return;
    const int number = GoverningNumberH1(key);
    s.loadCase = number;
    s.current = ZVDOM_FindFirstChild(s.resultBase, Format("LF_%d", number));
    if (withLoad) s.currentLoad = ZVDOM_FindFirstChild(LoadsElement(), Format("lasten_%d", number - 1));
}

double CAnschlussOutput::Res(const char* key) const {
    return ZVDOM_GetDouble(m_H1.current, key);
}

double CAnschlussOutput::ResOf(const char* governingKey, const char* key) const {
    if (!m_H1.governing) return Res(key);
    return ZVDOM_GetDouble(
        ZVDOM_FindFirstChild(m_H1.resultBase, Format("LF_%d", GoverningNumberH1(governingKey))), key);
}

double CAnschlussOutput::Load(const char* key) const {
    return ZVDOM_GetDouble(m_H1.currentLoad, key);
}

void CAnschlussOutput::InsertChartH1(int item, double width) {
    const int option = m_H1.governing ? 1 : 0;
    InsertPicture("ZarnNettoGraf.emf", InputElement(), LoadsElement(), ResultElement(), -m_H1.loadCase, 0, 0,
                  0, item, option, width, 0.0, false);
}
