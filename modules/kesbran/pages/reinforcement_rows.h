// The screws of a transverse-tension reinforcement in the fastener grid: one layout and binding
// for every type that offers one. A type adds only its own rules on where the reinforcement is
// offered (`AfterExchange`, `ReinforcementShown`).
#pragma once

#include <string>
#include <vector>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "modules/kesbran/grids/fastener_rows.h"

// `screwedFromAbove`: the screws may come from either face, predrilled only while present.
inline const SFastenerLayout& ReinforcementLayout(bool screwedFromAbove) {
    static const SFastenerLayout plain{.kindCode = 70,
                                       .title = "Querzugverstärkung",
                                       .along = "Anzahl",
                                       .across = nullptr,
                                       .acrossFirst = false,
                                       .reinforcement = true,
                                       .boltHeader = nullptr};
    static const SFastenerLayout fromAbove = [] {
        SFastenerLayout layout = plain;
        layout.predrilledWithReinforcement = true;
        layout.fromAbove = true;
        return layout;
    }();
    return screwedFromAbove ? fromAbove : plain;
}

// `Type` has the reinforcement, the member whose width the screws sit across, and
// `GetMaterialList` for the plates.
template <class Type>
class CReinforcementRows : public IFastenerRows {
public:
    CReinforcementRows(Type* type, CVerstaerkung Type::*reinforcement, CBauteil Type::*member,
                       bool screwedFromAbove)
        : m_type(type), m_reinforcement(reinforcement), m_member(member), m_fromAbove(screwedFromAbove) {}

    const SFastenerLayout& Layout() const override { return ReinforcementLayout(m_fromAbove); }
    SFastenerBinding Bind() override {
        SFastenerBinding b;
        if (!m_type) return b;
        b.reinforcement = &(m_type->*m_reinforcement);
        b.group = &(m_type->*m_reinforcement).Gruppe;
        return b;
    }
    CBasis* TypeObject() const override { return m_type; }
    double ReinforcedWidth() const override { return m_type ? (m_type->*m_member).b.GetValue() : 0; }
    void PlateMaterials(std::vector<std::string>& list) const override {
        if (m_type) m_type->GetMaterialList(list);
    }

protected:
    Type* m_type;

private:
    CVerstaerkung Type::*m_reinforcement;
    CBauteil Type::*m_member;
    bool m_fromAbove;
};
