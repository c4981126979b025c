// The roof sample position (examples/roof_h8.zvx) opened as a document: one ridge point, one
// collar-beam joint, one notched support and one rafter foot with three load cases each. Shared
// by the tests of the calculation, the document and the host's verdict reader.
#pragma once

#include <string>

#include "connection/calc/anschluss_calc.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"

class RoofSample {
public:
    explicit RoofSample(const char* file = "examples/roof_h8.zvx") {
        m_doc = ZVDOM_OpenDoc(SourcePath(file));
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
