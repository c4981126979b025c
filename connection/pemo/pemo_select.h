// The selection of governing loads at a member end or node: from the combinations of one
// group (modes 22, 24), the load cases of one action (41), the actions combined by the
// design code's rules through the combination generator (51), or the modal results of one
// seismic direction (33, index 1 to 3) or of all three with the static loads in the last
// row (43). Because the load-duration
// class decides the timber's resistance, a choice among combinations divides each candidate
// by its k_mod (EN 1995-1-1 3.1.3, Table 3.1), so a permanent combination can govern over a
// larger short-term one.
//
//   sel_prepare(51, 1);                       // once for a set of results
//   sel_set_service_class(1);                 // then per component and sign
//   int n = sel_governing(rows, 6, selector, numbers, values, out, 0.0, &cls);
//   sel_close();
#pragma once

#include <string>
#include <vector>

inline constexpr int kSelMaxActions = 15;
inline constexpr int kSelDurationClasses = 5;

void sel_prepare(int mode, int index);
// The governing row (or generated combination) for component selector / 2, the maximum
// for an even selector and the minimum for an odd one: its values into out[ncol], its
// load-duration class into `cls`. The number of what was chosen; 0 when nothing. `ncol` is
// the caller's row width. A row whose load-duration class lies outside 0 to 4 is refused
// (with a message) and takes no part.
int sel_governing(int n, int ncol, int selector, const int* numbers, const double* values, double* out,
                  double threshold, int* cls);
void sel_set_service_class(int column);
// k_mod by service-class column (0 leaves every value unchanged, 1 to 3 the service classes)
// and load-duration class 0 (permanent) to 4 (very short-term); 1.0 for a negative class,
// 0.0 for a class or column beyond the table (no division may use it).
double sel_kmod(int column, int cls);
int sel_mode();
void sel_close();

// Mode 51: the generated combinations of the actions and the rule text of one (the load
// cases of the text are the action numbers).
int sel_combination_count();
std::string sel_combination_text(int index);

// The six internal forces (the 7th to 12th value of the start or end set) of a member end
// for each load case, from the member's block in chapter EVLB: one row per load case that
// has a result record, its number into `numbers`. end 0 the start, 1 the end. false when
// the member or its results are missing.
bool PemoMemberEndLoads(int member, int end, std::vector<int>& numbers, std::vector<double>& values);
inline constexpr int kPemoForces = 6;
