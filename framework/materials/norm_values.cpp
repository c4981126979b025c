/*
 * Picks values that depend on the design code. SelectByDefaultNorm overwrites a template's member
 * with the value belonging to the named norm. SetTableValues interpolates fixed tables at the
 * record's parameter, scales the results and copies into the record just the values its class
 * provides. The results are collected in a local array first, so the other values of the record
 * stay as they were.
 */
#include "framework/materials/norm_values.h"

#include "framework/helpers/trig_rounding.h"
#include "platform/win/nocase.h"

namespace {

using Table = double[5];

// The common parameter axis of all tables: column i of a table belongs to kParameters[i], so both
// must keep five entries in the same order.
constexpr double kParameters[5] = {0.0, 0.5, 1.0, 1.5, 2.0};

// Class 1 by kind (rows) and grade (columns); kind 0 has one table for every grade.
constexpr Table kClass1[4][3] = {
    {{0, 130, 180, 220, 250}, {0, 130, 180, 220, 250}, {0, 130, 180, 220, 250}},
    {{0, 150, 180, 220, 250}, {0, 220, 280, 330, 370}, {0, 330, 380, 440, 500}},
    {{0, 120, 140, 160, 180}, {0, 170, 210, 250, 280}, {0, 280, 320, 360, 400}},
    {{0, 90, 110, 130, 150}, {0, 140, 180, 210, 230}, {0, 200, 240, 270, 300}},
};

// Classes 2 and 3: values 1 to 4 (class 3 moves them to values 7 to 10).
constexpr Table kClass2[4] = {
    {0, 200, 270, 340, 400}, {0, 300, 370, 440, 500}, {0, 400, 470, 540, 600}, {0, 500, 570, 640, 700}};

// Class 3: values 1 to 6.
constexpr Table kClass3[6] = {{0, 200, 270, 340, 400}, {0, 300, 370, 440, 500}, {0, 330, 360, 390, 420},
                              {0, 280, 310, 340, 360}, {0, 250, 270, 290, 310}, {0, 220, 240, 260, 280}};

}  // namespace

BOOL SelectByDefaultNorm(const std::string& defaultNorm, BOOL bIsTemplate, int* member, int valueDIN,
                         int valueEC, int valueSIA, int valueECNA) {
    if (!bIsTemplate || member == nullptr) return FALSE;
    const int before = *member;
    const struct {
        const char* name;
        int value;
    } choices[] = {{"DIN", valueDIN}, {"EC", valueEC}, {"SIA", valueSIA}, {"ECNA", valueECNA}};
    // A name that matches none of the four leaves the member alone, and the function then returns
    // FALSE, as it does when the new value equals the old one.
    for (const auto& c : choices) {
        if (EqualsNoCase(defaultNorm, c.name)) *member = c.value;
    }
    return *member != before ? TRUE : FALSE;
}

BOOL SetTableValues(int nNorm, int nLaendercode, STableValueRecord& record) {
    // Norm 1 is raised whatever the Laendercode, norm 30 only with Laendercode 0. Class 1, kind 1,
    // grade 0 at parameter 1.0 reads 180, which becomes 252 with the factor.
    const double factor = nNorm == 1 || (nNorm == 30 && nLaendercode == 0) ? 1.4 : 1.0;
    const double p = record.parameter.GetValue();
    const auto look = [&](const Table& t) { return InterpolateTable(5, kParameters, t, p) * factor; };

    double values[10];
    // -1 marks a value the class does not provide; the copy at the end skips it.
    for (double& v : values) v = -1.0;
    switch (record.nClass) {
        case 1:
            // The bounds keep the table access in range; outside them class 1 provides no value.
            if (record.nKind >= 0 && record.nKind <= 3 && record.nGrade >= 0 && record.nGrade <= 2) {
                values[0] = look(kClass1[record.nKind][record.nGrade]);
            }
            break;
        case 2:
        case 3:
            for (int i = 0; i < 4; ++i) values[i] = look(kClass2[i]);
            if (record.nClass == 3) {
                // The class 2 results must be moved to indices 6 to 9 before the next loop
                // overwrites indices 0 to 3. Class 3 then fills all ten values.
                for (int i = 0; i < 4; ++i) values[6 + i] = values[i];
                for (int i = 0; i < 6; ++i) values[i] = look(kClass3[i]);
            }
            break;
        default:
            break;
    }
    if (record.nClass == 0) return FALSE;
    for (int i = 0; i < 10; ++i) {
        if (values[i] != -1.0) record.values[i] = values[i];
    }
    return TRUE;
}
