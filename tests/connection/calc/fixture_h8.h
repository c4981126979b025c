// The roof sample position (examples/roof_h8.zvx) opened as a document: one ridge point, one
// collar-beam joint, one notched support and one rafter foot with three load cases each. Shared
// by the tests of the calculation, the document and the host's verdict reader.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"

class RoofSample {
public:
    explicit RoofSample(const char* file = "examples/roof_h8.zvx") {
        // a path of its own, or one of the checkout
        m_doc = ZVDOM_OpenDoc(file[0] == '/' ? std::string(file) : SourcePath(file));
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_FindFirstChild(root, "input");
        result = ZVDOM_FindFirstChild(root, "result");
        if (result == 0) result = ZVDOM_AddChildElement(root, "result");
    }
    ~RoofSample() { ZVDOM_CloseDoc(m_doc); }
    RoofSample(const RoofSample&) = delete;
    RoofSample& operator=(const RoofSample&) = delete;

    // The calculation as the entries set it up for a native position.
    bool Calculate(std::string* failure = nullptr) const {
        CAnschlussCalc calc;
        calc.m_hInput = input;
        calc.m_hLoads = input;
        calc.m_hResult = result;
        calc.progname = "ZARN";
        calc.modulename = "H8";
        calc.SetCode(static_cast<int>(ZVDOM_GetInt(input, "Norm")),
                     static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        calc.m_bNative = 1;
        const bool ok = calc.CalculateRoof() != FALSE;
        if (failure) *failure = calc.m_strFailure;
        return ok;
    }

    ZVHANDLE Detail(const std::string& name) const { return ZVDOM_FindFirstChild(input, name); }
    // The ridge point without its strap: both rafters notched 4 cm onto the ridge purlin; load
    // case 1 gets the bearing forces given (left horizontal and vertical, right vertical).
    void RestRidgeOnPurlin(double ahl, double avl, double avr) const {
        const ZVHANDLE ridge = Detail("First_0");
        ZVDOM_SetInt(ZVDOM_FindFirstChild(ridge, "Firstlasche"), "Exist", 0);
        ZVDOM_SetInt(ZVDOM_FindFirstChild(ridge, "Firstpfette"), "Exist", 1);
        ZVDOM_SetDouble(ridge, "Ausklink_links", 4);
        ZVDOM_SetDouble(ridge, "Ausklink_rechts", 4);
        const ZVHANDLE lc = ZVDOM_FindFirstChild(ridge, "lasten_0");
        ZVDOM_SetDouble(lc, "Ahl_Fi", ahl);
        ZVDOM_SetDouble(lc, "Avl_Fi", avl);
        ZVDOM_SetDouble(lc, "Avr_Fi", avr);
    }
    ZVHANDLE Results(const std::string& name) const { return ZVDOM_FindFirstChild(result, name); }
    ZVHANDLE Set(const std::string& name, int j) const {
        return ZVDOM_FindFirstChild(Results(name), "LF_" + std::to_string(j));
    }
    ZVHANDLE Document() const { return m_doc; }
    void SaveAs(const std::string& path) const { ZVDOM_SaveDocAs(m_doc, path); }

    ZVHANDLE input = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

namespace roof_single_test {

// A roof-module call document for one detail of the sample roof: its flat keys in the input and
// loads elements, the members and groups it stores whole.
class SinglePoint {
public:
    SinglePoint(const RoofSample& roof, int calc) {
        m_doc = ZVDOM_CreateDoc("");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_AddChildElement(root, "input");
        loads = ZVDOM_AddChildElement(root, "loads");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetString(root, "version", "2017.01");
        ZVDOM_SetString(input, "progname", "VOZU");
        ZVDOM_SetString(input, "modulename", "DACH");
        ZVDOM_SetInt(input, "Version", 1);
        ZVDOM_SetInt(input, "norm", 2);
        ZVDOM_SetInt(input, "NAD", 0);
        ZVDOM_SetInt(input, "calc", calc);
        ZVDOM_SetInt(input, "nutzklasse", 0);
        ZVDOM_SetInt(input, "Nachweis", 1);
        static const char* const kDetails[4] = {"First_0", "Kehlb_0", "Auskl_0", "Fuss_0"};
        static const char* const kRafters[4] = {"Sparren_links", "Sparren_Kehl", "Sparren_Auskl",
                                                "Sparren_Fuss"};
        const ZVHANDLE detail = roof.Detail(kDetails[calc - 1]);
        const ZVHANDLE rafter = ZVDOM_FindFirstChild(detail, kRafters[calc - 1]);
        ZVDOM_SetDouble(input, "b_Sp", ZVDOM_GetDouble(rafter, "b"));
        ZVDOM_SetString(input, "Mat_Sp", ZVDOM_GetString(rafter, "Mat"));
        ZVDOM_SetDouble(input, "Alpha_Sp", ZVDOM_GetDouble(rafter, "WinkG"));
        ZVDOM_SetDouble(loads, "h_Sp", ZVDOM_GetDouble(rafter, "h"));
        const auto copy = [&](const char* name) {
            ZVDOM_CloneElementTree(ZVDOM_FindFirstChild(detail, name), ZVDOM_AddChildElement(input, name));
        };
        struct SMap {
            const char* count;
            std::vector<std::pair<const char*, const char*>> keys;  // native → roof module
        };
        SMap map{"", {}};
        if (calc == 3) {
            copy("Mittelpfette");
            copy("Verankerung");
            ZVDOM_SetDouble(input, "t", ZVDOM_GetDouble(detail, "Ausklink"));
            map = {"AnzahlAk",
                   {{"N_A", "N"},
                    {"Q_A", "Q"},
                    {"M_A", "M"},
                    {"A_A", "Av"},
                    {"A_Ah", "Ah"},
                    {"KLED_A", "kled"}}};
        } else if (calc == 4) {
            copy("Fusspfette");
            ZVDOM_SetInt(input, "ver", 1);
            for (const char* key : {"tv", "ho", "l", "a1", "a2"})
                ZVDOM_SetDouble(input, key, ZVDOM_GetDouble(detail, key));
            const ZVHANDLE g = ZVDOM_FindFirstChild(detail, "GruppeFu");
            ZVDOM_SetInt(input, "VMTyp", ZVDOM_GetInt(g, "Typ"));
            ZVDOM_SetInt(input, "VMArt", ZVDOM_GetInt(g, "Art"));
            ZVDOM_SetInt(input, "Durchm", ZVDOM_GetInt(g, "Durchm"));
            ZVDOM_SetInt(input, "Fest", ZVDOM_GetInt(g, "Fest"));
            map = {"AnzahlFu", {{"N_Fu", "N"}, {"Q_Fu", "Q"}, {"M_Fu", "M"}, {"KLED_Fu", "kled"}}};
        } else if (calc == 2) {
            copy("GruppeSp1");
            copy("GruppeKb1");
            const ZVHANDLE collar = ZVDOM_FindFirstChild(detail, "Kehlbalken");
            const ZVHANDLE plates = ZVDOM_FindFirstChild(detail, "Laschen");
            ZVDOM_SetDouble(input, "b_Kb", ZVDOM_GetDouble(collar, "b"));
            ZVDOM_SetString(input, "Mat_Kb", ZVDOM_GetString(collar, "Mat"));
            ZVDOM_SetDouble(loads, "h_Kb1", ZVDOM_GetDouble(collar, "h"));
            ZVDOM_SetInt(loads, "Index", 1);
            ZVDOM_SetDouble(input, "b_La", ZVDOM_GetDouble(plates, "b"));
            ZVDOM_SetDouble(input, "h_La", ZVDOM_GetDouble(plates, "h"));
            for (const char* key : {"Teile", "BemAufS", "BemAufK"})
                ZVDOM_SetInt(input, key, ZVDOM_GetInt(detail, key));
            map = {"Anzahl",
                   {{"N_Kb", "N"},
                    {"Q_Kb", "Q"},
                    {"M_Kb", "M"},
                    {"Nk_Kb", "Nk"},
                    {"Qk_Kb", "Qk"},
                    {"KLED_Kb", "kled"}}};
        } else if (calc == 1) {
            copy("Firstlasche");
            copy("Firstpfette");
            copy("GruppeFi");
            const ZVHANDLE right = ZVDOM_FindFirstChild(detail, "Sparren_rechts");
            ZVDOM_SetString(input, "Mat_SpR", ZVDOM_GetString(right, "Mat"));
            ZVDOM_SetDouble(input, "Alpha_SpR", ZVDOM_GetDouble(right, "WinkG"));
            ZVDOM_SetDouble(loads, "h_SpR", ZVDOM_GetDouble(right, "h"));
            map = {"AnzahlFi", {{"N_Fi", "N"}, {"Q_Fi", "Q"}, {"KLED_Fi", "kled"}}};
        }
        const std::int64_t n = ZVDOM_GetInt(detail, map.count);
        ZVDOM_SetInt(loads, "Anzahl", n);
        for (std::int64_t i = 0; i < n; ++i) {
            const std::string name = "lasten_" + std::to_string(i);
            const ZVHANDLE from = ZVDOM_FindFirstChild(detail, name);
            const ZVHANDLE to = ZVDOM_AddChildElement(loads, name);
            for (const auto& [native, flat] : map.keys)
                ZVDOM_SetString(to, flat, ZVDOM_GetString(from, native));
        }
    }
    ~SinglePoint() { ZVDOM_CloseDoc(m_doc); }
    SinglePoint(const SinglePoint&) = delete;
    SinglePoint& operator=(const SinglePoint&) = delete;

    ZVHANDLE Document() const { return m_doc; }

    ZVHANDLE input = 0, loads = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

}  // namespace roof_single_test
