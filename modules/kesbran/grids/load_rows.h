// A connection type's rows in the load grid: its columns, its load records and the rules its
// input keeps. Each type describes its own beside its pages (`*_grid_rows_<token>.cpp`); the load
// grid takes them through this one interface and knows no type.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "modules/kesbran/type_base/load_records.h"

class CBasis;
class CLastBasisGrid;

// What a row of the load grid edits: the load list of the type seen through one interface.
class ILoadList {
public:
    virtual ~ILoadList() = default;
    // Records, element 0 included.
    virtual int Size() const = 0;
    // The value of a column; null: the column edits nothing.
    virtual CDouble* Value(int record, int col) = 0;
    virtual int* Class(int record) = 0;
    // A load record and, where kept, a result.
    virtual void Append() = 0;
    // The record and its result.
    virtual void Erase(int record) = 0;
    // -1: no results in step with the loads.
    virtual int ResultCount() const = 0;
};

// The columns of a type's load grid.
struct SLoadColumns {
    // Labels of columns 0 .. last, the class column last.
    std::vector<const char*> labels;
    // Header titles by column; "" is the class column's title.
    std::vector<std::pair<int, const char*>> titles;
    // Value columns that hold a moment.
    std::vector<int> moments;
    std::vector<int> weights;
    // Columns whose enabled state a new row takes from the row above.
    std::vector<int> fromAbove;
};

class ILoadRows {
public:
    virtual ~ILoadRows() = default;
    virtual const SLoadColumns& Columns() const = 0;
    // The records the rows edit; a list without records while the type object is not bound.
    virtual std::unique_ptr<ILoadList> Loads() = 0;
    // The type object: its design code, its new load record, its preview. Null where the loads
    // are a roof detail's.
    virtual CBasis* TypeObject() const = 0;
    // False where grid row r shows record r - 1 (no hidden element 0).
    virtual bool HidesFirstRecord() const { return true; }
    // The load-duration class stored the old code's way (1 = H, 10 + n = HZ kind n).
    virtual bool OldClassCoding() const { return false; }
    // False while the type's input shows no load cases (the grid is left as it is).
    virtual bool Shown() const { return true; }
    // The class column's own label, null for the common one.
    virtual const char* ClassLabel() const { return nullptr; }
    // A detail's loads keep one case without a message, the page marks no new record.
    virtual bool DeletesQuietly() const { return false; }
    // Before the rows are filled: what the type's input says of its columns, once for all rows.
    virtual void BeforeRows(CLastBasisGrid& /*grid*/) {}
    // A row's value columns enabled as the type's input allows them, values it cannot carry
    // cleared (before the values are shown, so that a disabled cell shows none).
    virtual void PrepareRow(CLastBasisGrid& /*grid*/, int /*row*/, ILoadList& /*loads*/, int /*record*/) {}
    // The type's rules after a value typed into a row.
    virtual void AfterValue(CLastBasisGrid& /*grid*/, int /*row*/, int /*col*/, CDouble& /*value*/) {}
    // After the rows were shown.
    virtual void AfterShowing(CLastBasisGrid& /*grid*/) {}
    // The picture for a grid row; the type object's preview of the row's record unless the
    // rows draw their own. True when a selected cell redraws it.
    virtual void Preview(int row);
    virtual bool PreviewOnSelect() const;
};

// A load list over a vector of records: the fields of the value columns by member pointer,
// and the results kept in step (none for a null result vector).
template <class Load, class Result>
class CRecordLoads final : public ILoadList {
public:
    CRecordLoads(std::vector<Load>& loads, std::vector<Result>* results, std::vector<CDouble Load::*> fields,
                 int Load::*cls)
        : m_loads(loads), m_results(results), m_fields(std::move(fields)), m_cls(cls) {}

    int Size() const override { return static_cast<int>(m_loads.size()); }
    CDouble* Value(int record, int col) override {
        if (record < 0 || record >= static_cast<int>(m_loads.size())) return nullptr;
        if (col < 1 || col > static_cast<int>(m_fields.size())) return nullptr;
        return &(m_loads[static_cast<std::size_t>(record)].*m_fields[static_cast<std::size_t>(col - 1)]);
    }
    int* Class(int record) override {
        if (record < 0 || record >= static_cast<int>(m_loads.size())) return nullptr;
        return &(m_loads[static_cast<std::size_t>(record)].*m_cls);
    }
    void Append() override {
        m_loads.emplace_back();
        if (m_results) m_results->emplace_back();
    }
    void Erase(int record) override {
        if (record < 0 || record >= static_cast<int>(m_loads.size())) return;
        m_loads.erase(m_loads.begin() + record);
        // the result of a deleted case goes with it, so that no stale result is shown
        if (m_results && record < static_cast<int>(m_results->size()))
            m_results->erase(m_results->begin() + record);
    }
    int ResultCount() const override { return m_results ? static_cast<int>(m_results->size()) : -1; }

private:
    std::vector<Load>& m_loads;
    std::vector<Result>* m_results;
    std::vector<CDouble Load::*> m_fields;
    int Load::*m_cls;
};

template <class Load, class Result>
std::unique_ptr<ILoadList> MakeLoadList(std::vector<Load>& loads, std::vector<Result>* results,
                                        std::vector<CDouble Load::*> fields, int Load::*cls) {
    return std::make_unique<CRecordLoads<Load, Result>>(loads, results, std::move(fields), cls);
}

// No type object bound: a list without records.
std::unique_ptr<ILoadList> NoLoads();

// The rows of a type whose load cases are member-force records with the old code's classes
// (hanger aside, the joints and the beam support): the type's records and results, the fields
// of its value columns. A type without results keeps none in step.
template <class Type, class Load = CH245Load>
class CMemberLoadRows : public ILoadRows {
public:
    CMemberLoadRows(Type* type, std::vector<CDouble Load::*> fields)
        : m_type(type), m_fields(std::move(fields)) {}

    std::unique_ptr<ILoadList> Loads() override {
        if (!m_type) return NoLoads();
        if constexpr (requires { m_type->m_results; })
            return MakeLoadList(m_type->m_loads, &m_type->m_results, m_fields, &Load::HZ);
        else
            return MakeLoadList(m_type->m_loads, static_cast<std::vector<int>*>(nullptr), m_fields,
                                &Load::HZ);
    }
    CBasis* TypeObject() const override { return m_type; }
    bool OldClassCoding() const override { return true; }

protected:
    Type* m_type;

private:
    std::vector<CDouble Load::*> m_fields;
};
