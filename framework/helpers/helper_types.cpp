#include "framework/helpers/helper_types.h"

#include <type_traits>

// The records are plain values: copied member by member, no hidden resources.
static_assert(std::is_trivially_copyable_v<XY>);
static_assert(std::is_trivially_copyable_v<XYZ>);
static_assert(std::is_trivially_copyable_v<XYPair>);
static_assert(std::is_trivially_copyable_v<XYZChain>);
static_assert(std::is_trivially_copyable_v<XYZValue>);
static_assert(std::is_trivially_copyable_v<LineXY>);
static_assert(std::is_trivially_copyable_v<StopWatch>);
static_assert(std::is_aggregate_v<TabItem>);
