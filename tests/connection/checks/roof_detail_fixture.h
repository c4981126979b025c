// One roof detail built in code, as a roof position (or the roof frame program) stores it: the
// roof's "input" with its code and "anschluss", and below it the detail element with its
// members, fastener groups, anchorings, plain values and load cases.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "connection/design/verbind.h"
#include "platform/zvdom/zvdom.h"

struct RoofMember {
    std::string name;
    double b = 0, h = 0, slope = 0;
    std::string mat = "NH C 24";
    int kat = 0;  // index in the member's category list: 1 is steel for a purlin
};

struct RoofGroup {
    int code = 81;
    std::string kind;  // the kind's text; its first type and diameter unless given
    std::string type;
    int anzF = 2, anzS = 2, bohr = 1, diameter = 0;
    double minArs = 0, minArp = 0, aus = 0, aup = 0;  // cm; the group's own unless aus is given
    // cm: the end distance beyond the last fastener and the edge distance beside the outer rows,
    // as a page lays them in members of the tests' sizes
    double arp = 10, ars = 6;
};

struct RoofAnchor {
    std::string name;
    int nach = 1;
    std::string art = "Sparrenpfettenanker";
    int max = 0;
};

using RoofValues = std::vector<std::pair<std::string, double>>;

struct RoofDetail {
    std::string progname = "ZARN";
    std::string element = "First_0";
    int norm = 2, nad = 0, nachweis = 1;
    std::string feuchte = "Nutzungsklasse 1";
    bool withAnschluss = true;
    RoofValues values;  // numbers of the detail element ("calc" among them)
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<RoofMember> members;
    std::vector<RoofGroup> groups;
    std::vector<RoofAnchor> anchors;
    std::string countKey = "AnzahlFi";
    std::vector<RoofValues> loads;

    void Set(const std::string& key, double value) {
        for (auto& [k, v] : values)
            if (k == key) {
                v = value;
                return;
            }
        values.emplace_back(key, value);
    }
    RoofMember& Member(const std::string& name) {
        for (RoofMember& m : members)
            if (m.name == name) return m;
        RoofMember& m = members.emplace_back();
        m.name = name;
        return m;
    }
    void Remove(const std::string& name) {
        std::erase_if(members, [&](const RoofMember& m) { return m.name == name; });
    }
    RoofGroup& Group(int code) {
        for (RoofGroup& g : groups)
            if (g.code == code) return g;
        RoofGroup& g = groups.emplace_back();
        g.code = code;
        return g;
    }
    RoofAnchor& Anchor(const std::string& name) {
        for (RoofAnchor& a : anchors)
            if (a.name == name) return a;
        RoofAnchor& a = anchors.emplace_back();
        a.name = name;
        return a;
    }
};

class RoofDocument {
public:
    explicit RoofDocument(const RoofDetail& d) {
        m_doc = ZVDOM_CreateDoc("roof");
        const ZVHANDLE root = ZVDOM_GetRootElement(m_doc);
        input = ZVDOM_AddChildElement(root, "input");
        ZVDOM_SetInt(input, "Norm", d.norm);
        ZVDOM_SetInt(input, "NAD", d.nad);
        if (d.withAnschluss) {
            const ZVHANDLE a = ZVDOM_AddChildElement(input, "anschluss");
            ZVDOM_SetString(a, "Feuchte", d.feuchte);
            ZVDOM_SetInt(a, "Nachweis", d.nachweis);
        }
        detail = ZVDOM_AddChildElement(input, d.element);
        ZVDOM_SetString(detail, "progname", d.progname);
        ZVDOM_SetString(detail, "modulename", "H8");
        if (d.progname != "ZARN") {
            ZVDOM_SetInt(detail, "norm", d.norm);
            ZVDOM_SetInt(detail, "NAD", d.nad);
            ZVDOM_SetInt(detail, "Nachweis", d.nachweis);
        }
        for (const auto& [k, v] : d.values) ZVDOM_SetDouble(detail, k, v);
        for (const auto& [k, v] : d.texts) ZVDOM_SetString(detail, k, v);
        for (const RoofMember& m : d.members) {
            const ZVHANDLE e = ZVDOM_AddChildElement(detail, m.name);
            ZVDOM_SetInt(e, "Exist", 1);
            ZVDOM_SetDouble(e, "b", m.b);
            ZVDOM_SetDouble(e, "h", m.h);
            ZVDOM_SetDouble(e, "WinkG", m.slope);
            ZVDOM_SetString(e, "Mat", m.mat);
            if (m.kat != 0) ZVDOM_SetInt(e, "Kat", m.kat);
        }
        for (const RoofGroup& rg : d.groups) WriteGroup(rg, d.norm, d.nad);
        for (const RoofAnchor& a : d.anchors) {
            const ZVHANDLE e = ZVDOM_AddChildElement(detail, a.name);
            ZVDOM_SetInt(e, "nach", a.nach);
            ZVDOM_SetString(e, "Art", a.art);
            ZVDOM_SetInt(e, "max", a.max);
        }
        ZVDOM_SetInt(detail, d.countKey, static_cast<int>(d.loads.size()));
        for (std::size_t i = 0; i < d.loads.size(); ++i) {
            const ZVHANDLE e = ZVDOM_AddChildElement(detail, "lasten_" + std::to_string(i));
            for (const auto& [k, v] : d.loads[i]) ZVDOM_SetDouble(e, k, v);
        }
    }
    ~RoofDocument() { ZVDOM_CloseDoc(m_doc); }
    RoofDocument(const RoofDocument&) = delete;
    RoofDocument& operator=(const RoofDocument&) = delete;
    ZVHANDLE input = 0, detail = 0;

private:
    void WriteGroup(const RoofGroup& rg, int norm, int nad) const {
        int base = rg.code;
        CVerbind::GetGroupElementName(rg.code, &base);
        CVerbind g;
        g.SetCode(norm, nad);
        g.SetSystem(base == 83 ? 10 : 20);  // as the check sets it: the connector types depend on it
        g.FillKindList(base);
        for (std::size_t i = 0; i < g.m_Kinds.size(); ++i)
            if (g.m_Kinds[i] == rg.kind) g.m_nKind = static_cast<int>(i);
        g.FillTypeList(false);
        for (std::size_t i = 0; i < g.m_Types.size(); ++i)
            if (g.m_Types[i] == rg.type) g.m_nType = static_cast<int>(i);
        g.m_nDiameter = rg.diameter;
        g.AnzF = rg.anzF;
        g.AnzS = rg.anzS;
        g.m_nPredrilled = rg.bohr;
        g.UpdateCount();
        g.arp = rg.arp;
        g.ars = rg.ars;
        if (rg.aus > 0) {
            g.min_ars = rg.minArs;
            g.min_arp = rg.minArp;
            g.aus = rg.aus;
            g.aup = rg.aup;
        }
        g.WriteData(detail, rg.code);
    }
    ZVHANDLE m_doc = 0;
};

// The types a roof group of the kind offers under the code, as the check lists them.
inline std::vector<std::string> RoofGroupTypes(int code, const std::string& kind, int norm, int nad) {
    int base = code;
    CVerbind::GetGroupElementName(code, &base);
    CVerbind g;
    g.SetCode(norm, nad);
    g.SetSystem(base == 83 ? 10 : 20);
    g.FillKindList(base);
    for (std::size_t i = 0; i < g.m_Kinds.size(); ++i)
        if (g.m_Kinds[i] == kind) g.m_nKind = static_cast<int>(i);
    g.FillTypeList(false);
    return g.m_Types;
}
