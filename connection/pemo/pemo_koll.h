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

// Derives the load-duration class of every row that holds a combination: the largest class
// of the load cases whose factor is significant (chapter STLB, offset 156).
void koll_update_classes();
// The factors of generated combination k (from 0) of a generator session into the row (entry
// 0 upward), the row marked as used. 0 (a message, the row unchanged) when the generator
// has more factors than a row holds or the row is beyond the table.
int koll_take_generated(std::int64_t generator, int k, int row);
// The combination as a text ("1.35*(1)+1.50*(2)-0.90*(4)") into `buffer` of `capacity`
// bytes, NUL-terminated, " ..." where the next entry would not fit. Row 0 is written
// without the overall factor. A row without a significant factor leaves the buffer alone.
void koll_text(int row, int capacity, char* buffer);
// Brings chapters STLB and STNB and the table into line with the loads of chapter LAST
// (plus `extra` when above 0).
void koll_sync(int extra);
// Deletes records that refer to missing nodes or members: couplings and members only with
// `withTopology` 1, loads always.
void dbs_purge_dangling(int withTopology);
// Generates combinations of the model's load cases through the combination generator into
// chapter STNB and the table. The count stored, negated when the limit of 1000 cut it short;
// 0 when nothing was generated.
int koll_generate(int code, int verification, int protocol, int plus, int minus, int flag, int clearMode,
                  int group, double h);

// Magnitude from which a factor counts.
inline constexpr double kKollSignificant = 0.01;
// Load cases 1 to 500 and combinations 1 to 1000.
inline constexpr int kKollLoadCases = kKollFactors - 1;
inline constexpr int kKollCombinations = kKollRows - 1;
