// How a graph reports what the user did. The owning dialog installs one sink per graph;
// the graph calls it synchronously, after its own bookkeeping, so a handler may redraw
// the same graph. The control id given with the sink comes back with every event, so one
// dialog can serve several graphs through one sink, as its event map would.
#pragma once

#include "platform/win/win_types.h"

// 2D events
inline constexpr int kGraphEventClick = 1;        // x, y
inline constexpr int kGraphEventMarkerMoved = 2;  // x, y hold dx, dy
inline constexpr int kGraphEventPick = 3;         // value = pick id (0 = nothing), x, y, two flags
inline constexpr int kGraphEventMouseMove = 5;    // x, y
inline constexpr int kGraphEventCommand = 7;      // value = menu command id
// 3D events
inline constexpr int kGraphEvent3DCommand = 1;  // value = menu command id
inline constexpr int kGraphEvent3DPick = 3;     // value = pick id

struct GraphEvent {
    int controlId = 0;
    int id = 0;
    long value = 0;
    double x = 0.0;
    double y = 0.0;
    BOOL flag1 = FALSE;
    BOOL flag2 = FALSE;
};

class IGraphEventSink {
public:
    virtual ~IGraphEventSink() = default;
    virtual void OnGraphEvent(const GraphEvent& event) = 0;
};
