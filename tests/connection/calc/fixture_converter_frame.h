// Fixtures of the tests of the frame and column builders: a frame position made from a type's
// template (its input as the frame program gives it, the member's section and load cases under
// the frame program's keys in its loads element), the conversion with both calculations, and
// the comparison of the two calculations' results.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_converter.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/entries/calculate_position.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/calc/fixture_converter.h"
#include "tests/support/build_paths.h"

using FrameValues = std::vector<std::pair<const char*, double>>;

// A position of the frame program at a member end of the type, made from the type's template.
class FrameSource : public ForeignPosition {
public:
    FrameSource(const std::string& path, const std::string& type, int calc, int index = 3)
        : ForeignPosition(path, "DOZO", type.c_str()) {
        const ZVHANDLE templ =
            ZVDOM_OpenDoc(SourcePath("data/Vorlagen/ZV-ZARN_" + type + " Vorbelegung.zvx"));
        ZVDOM_CloneElementTree(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(templ), "input"), input);
        ZVDOM_CloseDoc(templ);
        // the frame program gives the loads, the service class and the switches elsewhere
        for (ZVHANDLE c = ZVDOM_GetFirstChild(input); c != 0;) {
            const ZVHANDLE next = ZVDOM_GetNextChild(c);
            const std::string name = ZVDOM_GetElementName(c);
            if (name.rfind("lasten_", 0) == 0 || name == "Lasten" || name == "lastUeberlagerung")
                ZVDOM_DeleteElement(c);
            c = next;
        }
        for (const char* key : {"Anzahl", "type", "Verfahren"}) ZVDOM_DeleteAttr(input, key);
        ZVDOM_SetString(input, "progname", "DOZO");
        ZVDOM_SetString(input, "modulename", type);
        const std::pair<const char*, int> ints[] = {{"Version", 1},   {"Pos", 1},        {"calc", calc},
                                                    {"Index", index}, {"nutzklasse", 0}, {"keinKCR", 0}};
        for (const auto& [key, value] : ints) ZVDOM_SetInt(input, key, value);
        anschluss = ZVDOM_FindFirstChild(input, "anschluss");
        ZVDOM_DeleteAttr(anschluss, "Feuchte");
        ZVDOM_DeleteAttr(anschluss, "keinKCR");
        ZVDOM_SetInt(loads, "Anzahl", 0);
    }

    // The frame member's section in the loads element.
    void Section(double b, double h) const {
        ZVDOM_SetDouble(loads, "b", b);
        ZVDOM_SetDouble(loads, "h", h);
    }
    // Load case i with its forces and class; "Anzahl" counts it.
    ZVHANDLE Load(int i, const FrameValues& values, int kled = 2) const {
        const ZVHANDLE e = ZVDOM_AddChildElement(loads, "lasten_" + std::to_string(i));
        for (const auto& [key, value] : values) ZVDOM_SetDouble(e, key, value);
        ZVDOM_SetInt(e, "kled", kled);
        if (ZVDOM_GetInt(loads, "Anzahl") <= i) ZVDOM_SetInt(loads, "Anzahl", i + 1);
        return e;
    }

    ZVHANDLE anschluss = 0;
};

// A document written by the converter, open while it lives.
class ConvertedDocument {
public:
    explicit ConvertedDocument(const std::string& path) {
        m_doc = ZVDOM_OpenDoc(path);
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_doc), "input");
    }
    ~ConvertedDocument() { ZVDOM_CloseDoc(m_doc); }
    ConvertedDocument(const ConvertedDocument&) = delete;
    ConvertedDocument& operator=(const ConvertedDocument&) = delete;
    ZVHANDLE Child(const char* name) const { return ZVDOM_FindFirstChild(input, name); }

    ZVHANDLE input = 0;

private:
    ZVHANDLE m_doc = 0;
};

// The results of the converted document, calculated as the connection module calculates a
// position of its own: refused when its input check finds errors, else into a fresh result
// element.
class NativeResults {
public:
    explicit NativeResults(const std::string& path) : m_position(path) {
        m_scratch = ZVDOM_CreateDoc("");
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(m_scratch), "result");
        CPlausiMessageList messages;
        RunInputCheck(m_position.input, m_position.input, messages);
        for (const CPlausiMessages& m : messages)
            if (m.m_bError) failure += m.m_strText + "\n";
        if (!failure.empty()) return;
        calculated =
            connentries::CalculatePosition1(m_position.input, m_position.input, result, &failure) == 1;
    }
    ~NativeResults() { ZVDOM_CloseDoc(m_scratch); }
    NativeResults(const NativeResults&) = delete;
    NativeResults& operator=(const NativeResults&) = delete;

    bool calculated = false;
    std::string failure;
    ZVHANDLE result = 0;

private:
    ConvertedDocument m_position;
    ZVHANDLE m_scratch = 0;
};

// Every value below `foreign` against the same place below `native` (the n-th child of a name
// against the n-th of that name): numbers to 0.1 % (absolutely below 1e-9), texts alike. The
// number of values that are not zero, so that a comparison of empty results cannot pass. The
// keys in `skip` are left out (on `foreign` itself, not below it).
inline int ExpectSameResults(ZVHANDLE foreign, ZVHANDLE native, const std::string& place = "",
                             const std::vector<std::string>& skip = {}) {
    int nonZero = 0;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(foreign); a != 0; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string key = ZVDOM_GetAttrNameByHandle(a);
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const std::string text = ZVDOM_GetStringByHandle(a);
        const std::string where = place + "/" + key;
        if (ZVDOM_DoesAttributeExist(native, key) == FALSE) {
            ADD_FAILURE() << where << " missing in the converted position's results";
            continue;
        }
        char* end = nullptr;
        const double f = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') {
            EXPECT_EQ(ZVDOM_GetString(native, key), text) << where;
            continue;
        }
        const double n = ZVDOM_GetDouble(native, key);
        EXPECT_NEAR(n, f, std::max(1e-9, std::fabs(f) * 1e-3)) << where;
        nonZero += f != 0;
    }
    for (ZVHANDLE c = ZVDOM_GetFirstChild(foreign); c != 0; c = ZVDOM_GetNextChild(c)) {
        const std::string name = ZVDOM_GetElementName(c);
        int nth = 0;
        for (ZVHANDLE s = ZVDOM_FindFirstChild(foreign, name); s != c; s = ZVDOM_FindNextChild(s, name))
            ++nth;
        ZVHANDLE match = ZVDOM_FindFirstChild(native, name);
        for (int k = 0; k < nth && match != 0; ++k) match = ZVDOM_FindNextChild(match, name);
        if (match == 0) {
            ADD_FAILURE() << place << "/" << name << " missing in the converted position's results";
            continue;
        }
        nonZero += ExpectSameResults(c, match, place + "/" + name);
    }
    return nonZero;
}

// Compares the source's results (its "all") with the converted position's result element.
using ResultComparison = std::function<void(ZVHANDLE all, ZVHANDLE native)>;

inline void ExpectEveryResultAlike(ZVHANDLE all, ZVHANDLE native) {
    EXPECT_GT(ExpectSameResults(all, native), 0);
}

// The installation of the converter tests with a position saved beside which the converter
// writes.
class FrameConversion : public ConverterInstall {
protected:
    // Converts the source (saved already); TRUE when a document was written.
    static BYTE Convert(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result) {
        CAnschlussConverter converter;
        return converter.Convert(input, loads, result);
    }
    static BYTE Convert(const ForeignPosition& source) {
        return Convert(source.input, source.loads, source.result);
    }
    // Converts the saved source, calculates it by its program's entry and the converted document
    // at `output` as a position of the connection module, and compares the results.
    static void ExpectConvertedCalculatesAlike(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result,
                                               const std::string& output,
                                               const ResultComparison& compare = ExpectEveryResultAlike) {
        ASSERT_EQ(Convert(input, loads, result), TRUE);
        std::string failure;
        const BYTE calculated = connentries::CalculatePosition1(input, loads, result, &failure);
        for (ZVHANDLE e = ZVDOM_FindFirstChild(result, "error"); e != 0; e = ZVDOM_FindNextChild(e, "error"))
            failure += "\n" + ZVDOM_GetString(e, "Message");
        ASSERT_EQ(calculated, 1) << failure;
        const NativeResults native(output);
        ASSERT_TRUE(native.calculated) << native.failure;
        const ZVHANDLE all = ZVDOM_FindFirstChild(result, "all");
        ASSERT_NE(all, 0);
        compare(all, native.result);
    }
    static void ExpectConvertedCalculatesAlike(const ForeignPosition& source, const std::string& output) {
        ASSERT_TRUE(source.Save());
        ExpectConvertedCalculatesAlike(source.input, source.loads, source.result, output);
    }
};
