// The results grid of a wall panel and of a storey's wall: a group title (no format) or a
// value with its format and display factor (the planking's shear flows are kept in kN/m and
// shown in N/m).
#pragma once

#include <array>
#include <string>

#include "framework/ui/simple_grid.h"

struct SWallResultRow {
    const char* title;
    const char* format;
    double factor;
};

inline constexpr int kWallResultRowCount = 29;
inline constexpr SWallResultRow kWallResultRows[kWallResultRowCount] = {
    {"Aufteilung der Vertikallast", nullptr, 0}, {"Anteil Rippen", "%.2lf%%", 1},
    {"Anteil Beplankung", "%.2lf%%", 1},         {"Anteil Beplankung 1", "%.2lf%%", 1},
    {"Anteil Beplankung 2", "%.2lf%%", 1},       {"Knicken der Rippen", nullptr, 0},
    {"Randrippe, Knicklast", "%.2lf kN", 1},     {"Mittelrippe, Knicklast", "%.2lf kN", 1},
    {"Randrippe, Faktor kc", "%.2lf", 1},        {"Mittelrippe, Faktor kc", "%.2lf", 1},
    {"Zug in den Rippen", nullptr, 0},           {"Zugspannung", "%.2lf N/mm²", 1},
    {"Querpressung Randrippe", nullptr, 0},      {"Faktor kc,90", "%.2lf", 1},
    {"Eff. Druckfläche", "%.2lf cm²", 1},        {"Querpressung Mittelrippe", nullptr, 0},
    {"Querpressung Mittelrippen", nullptr, 0},   {"Faktor kc,90", "%.2lf", 1},
    {"Eff. Druckfläche", "%.2lf cm²", 1},        {"Beplankung vertikal", nullptr, 0},
    {"Bepl. 1, sv,90,d", "%.2lf N/m", 1000},     {"Bepl. 1, fv,90,d", "%.2lf N/m", 1000},
    {"Bepl. 2, sv,90,d", "%.2lf N/m", 1000},     {"Bepl. 2, fv,90,d", "%.2lf N/m", 1000},
    {"Beplankung horizontal", nullptr, 0},       {"Bepl. 1, sv,0,d", "%.2lf N/m", 1000},
    {"Bepl. 1, fv,0,d", "%.2lf N/m", 1000},      {"Bepl. 2, sv,0,d", "%.2lf N/m", 1000},
    {"Bepl. 2, fv,0,d", "%.2lf N/m", 1000},
};

using WallResultValues = std::array<double, kWallResultRowCount>;

// The grid's entries anew, titled, from the table: each value row shows its value in `values`;
// `translate` gives a title in the page's words.
template <class Translate>
void BuildWallResultGrid(CSimpleGrid& grid, WallResultValues& values, Translate translate) {
    grid.RemoveAllEntries();
    grid.SetTitle(translate("Ergebnisse"));
    for (int row = 0; row < kWallResultRowCount; ++row) {
        const SWallResultRow& r = kWallResultRows[row];
        if (r.format)
            grid.AddDouble(translate(r.title), &values[static_cast<std::size_t>(row)], r.format, r.factor);
        else
            grid.AddHeader(translate(r.title));
    }
    grid.FillGrid();
}
// Every row read-only and hidden until an item of the results shows its rows; the titles take
// the wider column.
void HideWallResultRows(CSimpleGrid& grid);
