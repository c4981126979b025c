#include "modules/kesbran/pages/z_grid_rows_h7.h"

#include "connection/design/verbind.h"
#include "modules/kesbran/types/zapfen.h"

namespace {

// The main beam's forces and the secondary beam's support forces; no results kept in step.
class CBeamSupportLoadRows final : public CMemberLoadRows<CZapfen> {
public:
    explicit CBeamSupportLoadRows(CZapfen* support)
        : CMemberLoadRows(support, {&CH245Load::Nb, &CH245Load::Qz, &CH245Load::My, &CH245Load::Az,
                                    &CH245Load::Ax, &CH245Load::Ay}) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{{"Lastfall", "N", "V", "M", "Az", "Ax", "Ay", ""},
                                          {{1, "Hauptträger"}, {4, "Nebentr."}, {7, ""}},
                                          {3},
                                          {1, 1, 1, 1, 1, 1, 1, 2},
                                          {}};
        return columns;
    }
};

// The screws of the notch's transverse-tension reinforcement, predrilled only while it is
// present, screwed in from above where the kind allows.
class CBeamSupportFastenerRows final : public IFastenerRows {
public:
    explicit CBeamSupportFastenerRows(CZapfen* support) : m_support(support) {}

    const SFastenerLayout& Layout() const override {
        static const SFastenerLayout layout{.kindCode = 70,
                                            .title = "Querzugverstärkung",
                                            .along = "Anzahl",
                                            .across = nullptr,
                                            .acrossFirst = false,
                                            .reinforcement = true,
                                            .predrilledWithReinforcement = true,
                                            .fromAbove = true,
                                            .boltHeader = nullptr};
        return layout;
    }
    SFastenerBinding Bind() override {
        SFastenerBinding b;
        if (!m_support) return b;
        b.reinforcement = &m_support->m_notch;
        b.group = &m_support->m_notch.Gruppe;
        return b;
    }
    CBasis* TypeObject() const override { return m_support; }
    double ReinforcedWidth() const override { return m_support ? m_support->m_main.b.GetValue() : 0; }
    void PlateMaterials(std::vector<std::string>& list) const override {
        if (m_support) m_support->GetMaterialList(list);
    }

private:
    CZapfen* m_support;
};

}  // namespace

std::unique_ptr<IFastenerRows> BeamSupportFastenerRows(CZapfen* support) {
    return std::make_unique<CBeamSupportFastenerRows>(support);
}

std::unique_ptr<ILoadRows> BeamSupportLoadRows(CZapfen* support) {
    return std::make_unique<CBeamSupportLoadRows>(support);
}
