// A step joint H6 position built in code: a C24 member 16/22 with a C24 strut 14/16 at 45°
// in a front notch 4 cm deep, 30 cm in front of it, one load case; each test changes what it
// needs before building. Shared by the tests of the calculation, the input checks and the
// documents.
#pragma once

#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

struct SStepMember {
    double b = 0, h = 0;
    std::string mat = "NH C 24";
    double alpha = 0, tvv = 0, tvh = 0;
};

struct SStepLoad {
    double nb = 0, qz = 0, my = 0, n1 = 0, n2 = 0;
    int hz = 2;
};

struct StepJointSpec {
    int norm = 2, nad = 0;
    std::string feuchte = "Nutzungsklasse 1";
    std::string art = "Stirnversatz";
    int einseitig = 1, nachweis = 1, keinKCR = 0;
    double anteilG = 0;
    int ausgabe = 55;
    SStepMember beam{16, 22, "NH C 24"};
    double lv = 30;
    SStepMember strut1{14, 16, "NH C 24", 45, 4, 0};
    SStepMember strut2{14, 16, "NH C 24", 45, 4, 0};
    std::vector<SStepLoad> loads{SStepLoad{42, 0, 0, -35, 0, 2}};
    std::vector<std::string> without;  // children left out
    int anzahl = -1;                   // -1: the number of load records
};

// A document per test, closed at its end.
class StepJointDocument {
public:
    explicit StepJointDocument(const StepJointSpec& s) {
        m_doc = ZVDOM_CreateDoc("stepjoint");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_AddChildElement(root, "input");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetString(input, "progname", "ZARN");
        ZVDOM_SetString(input, "modulename", "H6");
        ZVDOM_SetInt(input, "Norm", s.norm);
        ZVDOM_SetInt(input, "NAD", s.nad);
        ZVDOM_SetInt(input, "Ausgabe", s.ausgabe);
        const auto child = [&](const char* name) {
            for (const std::string& w : s.without)
                if (w == name) return ZVHANDLE{0};
            return ZVDOM_AddChildElement(input, name);
        };
        const auto member = [&](const char* name, const SStepMember& m, bool strut) {
            const ZVHANDLE e = child(name);
            ZVDOM_SetDouble(e, "b", m.b);
            ZVDOM_SetDouble(e, "h", m.h);
            ZVDOM_SetString(e, "Mat", m.mat);
            if (strut) {
                ZVDOM_SetDouble(e, "tvv", m.tvv);
                ZVDOM_SetDouble(e, "tvh", m.tvh);
                ZVDOM_SetDouble(e, "Alpha", m.alpha);
            }
            return e;
        };
        ZVDOM_SetDouble(member("balken", s.beam, false), "lv", s.lv);
        member("strebe_0", s.strut1, true);
        member("strebe_1", s.strut2, true);
        ZVDOM_SetInt(input, "Anzahl", s.anzahl >= 0 ? s.anzahl : static_cast<int>(s.loads.size()));
        for (std::size_t i = 0; i < s.loads.size(); ++i) {
            const SStepLoad& l = s.loads[i];
            const ZVHANDLE e = ZVDOM_AddChildElement(input, "lasten_" + std::to_string(i));
            const std::pair<const char*, double> v[] = {
                {"Nb", l.nb}, {"N1", l.n1}, {"N2", l.n2}, {"Qz", l.qz}, {"My", l.my}};
            for (const auto& [key, value] : v) ZVDOM_SetDouble(e, key, value);
            ZVDOM_SetInt(e, "HZ", l.hz);
        }
        const ZVHANDLE a = child("anschluss");
        ZVDOM_SetString(a, "Feuchte", s.feuchte);
        ZVDOM_SetInt(a, "keinKCR", s.keinKCR);
        ZVDOM_SetString(a, "Art", s.art);
        ZVDOM_SetInt(a, "Einseitig", s.einseitig);
        ZVDOM_SetInt(a, "Nachweis", s.nachweis);
        ZVDOM_SetDouble(a, "AnteilG", s.anteilG);
    }
    ~StepJointDocument() { ZVDOM_CloseDoc(m_doc); }
    StepJointDocument(const StepJointDocument&) = delete;
    StepJointDocument& operator=(const StepJointDocument&) = delete;

    // Saved under the path: a document is written beside its position file.
    void SaveAs(const std::string& path) const { ZVDOM_SaveDocAs(m_doc, path); }

    ZVHANDLE input = 0;
    ZVHANDLE result = 0;

private:
    ZVHANDLE m_doc = 0;
};
