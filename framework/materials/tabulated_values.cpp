#include "framework/materials/tabulated_values.h"

namespace {

constexpr double kDivisor = 2.67;

// Columns of tables A and C: type 0 with kinds 0 to 4, type 1, type 2 with kinds 0 and 1.
struct SSizeRow {
    double size;
    double t0[5];
    double t1;
    double t2[2];
};

// First row: every size without a row of its own.
constexpr SSizeRow kTableA[] = {
    {0, {0.3, 0.5, 0.5, 0, 0}, 0.6, {0.5, 0.5}},
    {4, {0.4, 0.7, 0.8, 0.9, 0}, 1.1, {0.7, 0.8}},
    {6, {0.5, 0.9, 1, 1.2, 0}, 1.5, {0.7, 0.9}},
    {8, {0.6, 1, 1.2, 1.4, 0}, 2, {0.8, 1}},
    {12, {0.8, 1.2, 1.6, 1.8, 1.9}, 2.2, {0.9, 1.1}},
    {20, {1, 1.6, 1.9, 2.4, 3}, 3.2, {0.9, 1.1}},
    {28, {0, 1.8, 2.3, 3, 3.5}, 3.7, {0.9, 1.1}},
    {36, {0, 0, 0, 3.5, 4}, 0, {0, 0}},
    {48, {0, 0, 0, 4, 4.5}, 0, {0, 0}},
    {60, {0, 0, 0, 4.5, 5}, 0, {0, 0}},
};

// Table C has no type-1 column (type 1 goes to the step rules).
constexpr SSizeRow kTableC[] = {
    {0, {0.9, 1.5, 1.5, 0, 0}, 0, {1.5, 1.5}},      {4, {1.2, 2.2, 2.5, 2.8, 0}, 0, {2.2, 2.5}},
    {6, {1.5, 2.8, 3.1, 3.7, 0}, 0, {2.2, 2.8}},    {8, {1.8, 3.1, 3.7, 4.4, 0}, 0, {2.5, 3.1}},
    {10, {2.2, 3.4, 4.4, 5, 0}, 0, {2.7, 3.3}},     {12, {2.5, 3.7, 5, 5.6, 6}, 0, {2.8, 3.4}},
    {16, {2.8, 4.4, 5.5, 6.6, 7.7}, 0, {2.8, 3.4}}, {20, {3.1, 5, 6, 7.5, 9.4}, 0, {2.8, 3.4}},
    {28, {0, 5.6, 7.2, 9.4, 11}, 0, {2.8, 3.4}},    {36, {0, 0, 0, 11, 12.5}, 0, {0, 0}},
    {48, {0, 0, 0, 12.5, 14}, 0, {0, 0}},           {60, {0, 0, 0, 14, 15.5}, 0, {0, 0}},
};

template <std::size_t N>
double SizeRowValue(const SSizeRow (&table)[N], double size, int type, int kind) {
    const SSizeRow* row = &table[0];
    for (const SSizeRow& r : table) {
        if (r.size == size) row = &r;
    }
    if (type == 0 && kind >= 0 && kind <= 4) return row->t0[kind];
    if (type == 1) return row->t1;
    if (type == 2 && (kind == 0 || kind == 1)) return row->t2[kind];
    return 0.0;
}

// Size rule: factor for sizes within [from, to].
struct SSizeBand {
    double from, to, factor;
};
constexpr SSizeBand kSizeRule[] = {{1, 9, 0.35}, {11, 13, 0.32}, {16, 25, 0.3}};

// Table B: rows by range and the lower size bound (inclusive); columns by kind 0 to 3.
struct SRangeRow {
    int range;
    double from;
    double k[4];
};
constexpr SRangeRow kTableB[] = {
    {0, 0, {0.6, 1.5, 2.4, 3.6}},  {0, 50, {0.9, 1.8, 2.7, 4.2}}, {1, 0, {0.6, 1.5, 2.4, 3.6}},
    {1, 20, {1.2, 2.7, 4.2, 5.4}}, {1, 50, {1.8, 3.3, 4.8, 6}},   {2, 0, {0.6, 1.5, 2.4, 3.6}},
    {2, 20, {1.5, 4.5, 6, 7.5}},   {2, 50, {2.1, 6, 7.5, 10.5}},  {2, 100, {3, 7.5, 9, 12}},
    {3, 0, {0.6, 1.5, 2.4, 3.6}},  {3, 5, {1.2, 2, 2.5, 3}},      {3, 10, {1.8, 3, 3.6, 4.5}},
    {3, 20, {3.6, 6, 7.5, 9}},     {3, 50, {6, 10.5, 12, 15}},    {3, 100, {9, 13.5, 16.5, 21}},
};
constexpr double kOtherRange[4] = {0.6, 1.5, 2.4, 3.6};

// Step rules: the value for sizes up to and including the bound; the last row for the rest.
struct SStep {
    double upTo, value;
};
constexpr SStep kStepsAlt[] = {{4, 2.8}, {6, 3.7}, {8, 4.4}, {10, 5}, {12, 5.6}, {16, 6}, {1e300, 7.5}};
constexpr SStep kSteps[] = {{2, 1.8},  {4, 3.4},  {6, 4.7}, {8, 6.2},     {10, 6.6},
                            {12, 6.9}, {16, 8.5}, {20, 10}, {1e300, 11.6}};

double SizeRule(double size) {
    for (const SSizeBand& b : kSizeRule) {
        if (size >= b.from && size <= b.to) return b.factor * size;
    }
    return 0.0;
}

double TableB(double size, int kind, int range) {
    const int column = kind >= 1 && kind <= 3 ? kind : 0;
    if (range < 0 || range > 3) return kOtherRange[column];
    double value = 0.0;
    for (const SRangeRow& r : kTableB) {
        if (r.range == range && size >= r.from) value = r.k[column];
    }
    // Sizes below the first bound of the range (negative ones) take its first row.
    if (value == 0.0) value = kOtherRange[column];
    return value;
}

template <std::size_t N>
double Step(const SStep (&steps)[N], double size) {
    for (const SStep& s : steps) {
        if (size <= s.upTo) return s.value;
    }
    return steps[N - 1].value;
}

}  // namespace

double LookupSizeKindValue(int code, int option, double size, int type, int kind, BOOL bTable, int range,
                           BOOL bAlt) {
    if (code == 9) {
        if (option == 1) return SizeRowValue(kTableA, size, type, kind);
        return option == 0 ? SizeRule(size) : 0.0;
    }
    if (!bTable) return TableB(size, kind, range) / kDivisor;
    if (option == 1) {
        if (type == 1) return (bAlt ? Step(kStepsAlt, size) : Step(kSteps, size)) / kDivisor;
        return SizeRowValue(kTableC, size, type, kind) / kDivisor;
    }
    return option == 0 ? size / kDivisor : 0.0;
}
