// The load-combination coefficient table of a model: 1001 rows (0 a working row, 1 to 1000
// the combinations), each a row mark, a load-duration class and 501 factors (0 the overall
// factor, 1 to 500 the load cases), stored little-endian as a KOLL record is.
#pragma once

#include <cstdint>

inline constexpr int kKollRows = 1001;
inline constexpr int kKollFactors = 501;
inline constexpr int kKollRowBytes = 8 + 8 * kKollFactors;
static_assert(kKollRowBytes == 4016);

// row >= 0: zero that row; row < 0: zero rows 1 to 1000. 1; 0 for a row beyond the table.
int koll_clear(int row);
// Sets a factor (index 0 the overall factor, else the load case), marking a free row as used
// after zeroing it. 1; 0 for a row or index beyond the table (nothing is set).
int koll_set(int row, int index, double factor);
// The factor, and the row's class through `cls`; 0.0 and class 0 for a free row or one
// beyond the table.
double koll_get(int row, int index, int* cls);

// The row's 4016 bytes into `out`; false for a row beyond the table.
bool koll_row(int row, unsigned char* out);
// Replaces the row by 4016 bytes; false for a row beyond the table.
bool koll_put_row(int row, const unsigned char* bytes);
// Zeroes the whole table, row 0 included.
void koll_zero_all();
