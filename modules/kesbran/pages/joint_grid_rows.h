// The rows the splice plate and the slotted-in plate share in the connection grids: the beam's
// forces, without a moment where the joint carries none, and the hinged group and the rigid
// ones, one chosen at a time. Each type says when its joint carries a moment and which
// distance and choice its kind shows.
#pragma once

#include <cstddef>

#include "modules/kesbran/grids/fastener_rows.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/load_rows.h"
#include "modules/kesbran/grids/verb_basis_grid.h"

template <class Type>
class CJointLoadRows : public CMemberLoadRows<Type> {
public:
    explicit CJointLoadRows(Type* joint)
        : CMemberLoadRows<Type>(joint, {&CH245Load::Nb, &CH245Load::Qz, &CH245Load::My}) {}

    const SLoadColumns& Columns() const override {
        static const SLoadColumns columns{
            {"Lastfall", "N", "V", "M", ""}, {{1, "Balken"}, {4, ""}}, {3}, {1, 1, 1, 1, 2}, {3}};
        return columns;
    }
    void PrepareRow(CLastBasisGrid& grid, int row, ILoadList& loads, int record) override {
        const bool moment = CarriesMoment();
        if (!moment)
            if (CDouble* my = loads.Value(record, 3)) *my = 0.0;
        grid.EnableCell(row, 3, moment ? TRUE : FALSE);
    }

protected:
    virtual bool CarriesMoment() const = 0;
};

template <class Type>
class CTwoGroupFastenerRows : public IFastenerRows {
public:
    explicit CTwoGroupFastenerRows(Type* joint) : m_joint(joint) {}

    SFastenerBinding Bind() override {
        SFastenerBinding b;
        if (!m_joint) return b;
        const int chosen = m_joint->SelectedGroup == 1 ? 1 : 0;
        b.group = &m_joint->m_groups[static_cast<std::size_t>(chosen)];
        b.verification = m_joint->Nachweis;
        b.target = &m_joint->BemAuf;
        b.distance = &m_joint->Abstand;
        b.groupChoice = chosen;
        return b;
    }
    CBasis* TypeObject() const override { return m_joint; }
    void ShowRows(CVerbBasisGrid& grid, CVerbind& /*group*/) override {
        grid.ShowDesignedRows();
        grid.ShowJointRows();
        ShowChoiceRows(grid);
    }
    void ChooseGroup(int choice) override {
        if (m_joint) m_joint->SelectedGroup = choice;
    }

protected:
    // The distance between groups and the choice of a group, as the joint's kind has them.
    virtual void ShowChoiceRows(CVerbBasisGrid& grid) = 0;

    Type* m_joint;
};
