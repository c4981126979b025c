// The grids of the lap joint's, splice plate's and slotted plate's pages by their control ids:
// the pages are made of them, and a pick in the preview names them to move the focus there.
#pragma once

namespace lap_controls {
inline constexpr int kMemberGrid = 26010;
inline constexpr int kFastenerGrid = 26021;
inline constexpr int kSpacingGrid = 26107;
inline constexpr int kReinforcementGrid = 26108;
inline constexpr int kLoadGrid = 26026;
}  // namespace lap_controls

namespace splice_controls {
inline constexpr int kBeamGrid = 26012;
inline constexpr int kPlateGrid = 26013;
inline constexpr int kFastenerGrid = 26022;
inline constexpr int kSpacingGrid = 26273;
inline constexpr int kLoadGrid = 26029;
}  // namespace splice_controls

namespace slotted_controls {
inline constexpr int kTimberGrid = 26014;
inline constexpr int kPlateGrid = 26015;
inline constexpr int kFastenerGrid = 26023;
inline constexpr int kSpacingGrid = 26024;
inline constexpr int kLoadGrid = 26028;
}  // namespace slotted_controls
