// Column foot positions built in code: a native compression joint H9 (a column 12/12 of C24
// on a sill 12/12 or on the example column base "SF 120") and the call document of a column
// position of the column program ("KOLB") with its loads and its "basepoint" result element.
// Shared by the tests of the calculation, the input checks, the document and the drawing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_h7.h"

struct ColumnLoad {
    double az = 0, ax = 0, ay = 0, mx = 0, my = 0, mz = 0;
    int kled = 2;
};

struct ColumnSpec {
    int art = 1;
    int norm = 2, nad = 0;
    std::string feuchte = "Nutzungsklasse 1";
    double anteilG = 0;
    double b0 = 12, h0 = 12, b1 = 12, h1 = 12;  // the column "Stuetze1", the sill "Schwelle"
    std::string mat0 = "NH C 24", mat1 = "NH C 24";
    std::string sort = "Stützenfüße", series = "SF Beispiel", type = "SF 120";
    int f1 = 1, f2 = 1, h1Flag = 1, h2Flag = 0, m1 = 0, m2 = 0;
    int typ = 1, eine = 1;
    double abstand = 0, zapfen = 0;
    int ausgabe = 0;
    std::vector<ColumnLoad> loads{ColumnLoad{30}};
};

class ColumnDocument {
public:
    explicit ColumnDocument(const ColumnSpec& s) {
        m_doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        ZVDOM_SetString(root, "progname", "ZARN");
        ZVDOM_SetString(root, "modulename", "H9");
        input = ZVDOM_AddChildElement(root, "input");
        result = ZVDOM_AddChildElement(root, "result");
        ZVDOM_SetString(input, "progname", "ZARN");
        ZVDOM_SetString(input, "modulename", "H9");
        ZVDOM_SetInt(input, "Norm", s.norm);
        ZVDOM_SetInt(input, "NAD", s.nad);
        ZVDOM_SetInt(input, "Ausgabe", s.ausgabe);
        const auto member = [&](const char* name, double b, double h, const std::string& mat) {
            const ZVHANDLE e = ZVDOM_AddChildElement(input, name);
            ZVDOM_SetInt(e, "Exist", 1);
            ZVDOM_SetDouble(e, "b", b);
            ZVDOM_SetDouble(e, "h", h);
            ZVDOM_SetString(e, "Mat", mat);
        };
        member("Stuetze1", s.b0, s.h0, s.mat0);
        member("Schwelle", s.b1, s.h1, s.mat1);
        const ZVHANDLE f = ZVDOM_AddChildElement(input, "Formteil");
        ZVDOM_SetString(f, "Art", s.sort);
        ZVDOM_SetString(f, "Reihe", s.series);
        ZVDOM_SetString(f, "Typ", s.type);
        const std::pair<const char*, int> flags[] = {{"F1vorh", s.f1},     {"F2vorh", s.f2},
                                                     {"H1vorh", s.h1Flag}, {"H2vorh", s.h2Flag},
                                                     {"M1vorh", s.m1},     {"M2vorh", s.m2}};
        for (const auto& [k, v] : flags) ZVDOM_SetInt(f, k, v);
        const ZVHANDLE a = ZVDOM_AddChildElement(input, "anschluss");
        ZVDOM_SetInt(a, "Art", s.art);
        ZVDOM_SetInt(a, "Typ", s.typ);
        ZVDOM_SetInt(a, "Eine", s.eine);
        ZVDOM_SetDouble(a, "Abstand", s.abstand);
        ZVDOM_SetDouble(a, "Zapfen", s.zapfen);
        ZVDOM_SetDouble(a, "AnteilG", s.anteilG);
        ZVDOM_SetString(a, "Feuchte", s.feuchte);
        WriteColumnLoads(input, s.loads);
    }
    ~ColumnDocument() { ZVDOM_CloseDoc(m_doc); }
    ColumnDocument(const ColumnDocument&) = delete;
    ColumnDocument& operator=(const ColumnDocument&) = delete;
    bool Save(const std::string& path) const { return ZVDOM_SaveDocAs(m_doc, path) != 0; }

    static void WriteColumnLoads(ZVHANDLE element, const std::vector<ColumnLoad>& loads) {
        ZVDOM_SetInt(element, "Anzahl", static_cast<int>(loads.size()));
        for (std::size_t i = 0; i < loads.size(); ++i) {
            const ZVHANDLE e = ZVDOM_AddChildElement(element, "lasten_" + std::to_string(i));
            const ColumnLoad& l = loads[i];
            const std::pair<const char*, double> values[] = {{"Az", l.az}, {"Ax", l.ax}, {"Ay", l.ay},
                                                             {"Mx", l.mx}, {"My", l.my}, {"Mz", l.mz}};
            for (const auto& [k, v] : values) ZVDOM_SetDouble(e, k, v);
            ZVDOM_SetInt(e, "kled", l.kled);
        }
    }

    ZVHANDLE input = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

// The call document of a column position: its input with the column's own keys, its loads
// and the element "basepoint" the results go into.
struct ColumnCallSpec {
    std::string modulename = "H1";
    int calc = 1, art = 1, norm = 2, nad = 0, nutzklasse = 0;
    double bx = 12, by = 12, bCill = 12, hCill = 12;
    std::string matCol = "NH C 24", matCill = "NH C 24";
    int rand = 1, gele = 0;
    int sfArt = 0, sfReihe = 0, sfTyp = 0;
    std::vector<ColumnLoad> loads{ColumnLoad{30}};
};

class ColumnCallDocument {
public:
    explicit ColumnCallDocument(const ColumnCallSpec& s) {
        m_doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        ZVDOM_SetString(root, "progname", "KOLB");
        input = ZVDOM_AddChildElement(root, "input");
        loads = ZVDOM_AddChildElement(root, "loads");
        const ZVHANDLE r = ZVDOM_AddChildElement(root, "result");
        result = ZVDOM_AddChildElement(r, "basepoint");
        ZVDOM_SetString(input, "progname", "KOLB");
        ZVDOM_SetString(input, "modulename", s.modulename);
        const std::pair<const char*, int> ints[] = {{"calc", s.calc},
                                                    {"art", s.art},
                                                    {"norm", s.norm},
                                                    {"NAD", s.nad},
                                                    {"nutzklasse", s.nutzklasse},
                                                    {"Rand", s.rand},
                                                    {"gele", s.gele},
                                                    {"SFArt", s.sfArt},
                                                    {"SFReihe", s.sfReihe},
                                                    {"SFTyp", s.sfTyp}};
        for (const auto& [k, v] : ints) ZVDOM_SetInt(input, k, v);
        const std::pair<const char*, double> sizes[] = {
            {"bx_col", s.bx}, {"by_col", s.by}, {"b_cill", s.bCill}, {"h_cill", s.hCill}};
        for (const auto& [k, v] : sizes) ZVDOM_SetDouble(input, k, v);
        ZVDOM_SetString(input, "Mat_col", s.matCol);
        ZVDOM_SetString(input, "Mat_cill", s.matCill);
        ColumnDocument::WriteColumnLoads(loads, s.loads);
    }
    ~ColumnCallDocument() { ZVDOM_CloseDoc(m_doc); }
    ColumnCallDocument(const ColumnCallDocument&) = delete;
    ColumnCallDocument& operator=(const ColumnCallDocument&) = delete;
    bool Save(const std::string& path) const { return ZVDOM_SaveDocAs(m_doc, path) != 0; }

    ZVHANDLE input = 0, loads = 0, result = 0;

private:
    ZVHANDLE m_doc = 0;
};

// The calculations as the entries set them up.
inline BOOL CalculateColumn(CAnschlussCalc& calc, const ColumnDocument& doc) {
    calc.m_hInput = doc.input;
    calc.m_hLoads = doc.input;
    calc.m_hResult = doc.result;
    calc.progname = "ZARN";
    calc.modulename = "H9";
    calc.SetCode(static_cast<int>(ZVDOM_GetInt(doc.input, "Norm")),
                 static_cast<int>(ZVDOM_GetInt(doc.input, "NAD")));
    calc.m_bNative = 1;
    return calc.CalculateCompression();
}

inline BOOL CalculateColumnCall(CAnschlussCalc& calc, const ColumnCallDocument& doc) {
    calc.m_hInput = doc.input;
    calc.m_hLoads = doc.loads;
    calc.m_hResult = doc.result;
    calc.progname = "KOLB";
    calc.modulename = ZVDOM_GetString(doc.input, "modulename");
    calc.SetCode(static_cast<int>(ZVDOM_GetInt(doc.input, "norm")),
                 static_cast<int>(ZVDOM_GetInt(doc.input, "NAD")));
    calc.m_bNative = 0;
    return calc.CalculateColumnSill();
}
