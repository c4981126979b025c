#include "framework/profiles/double_t_section.h"

#include "platform/kvr/kvr.h"

namespace {

KVRWLine Line(double y1, double z1, double y2, double z2, double t, double r) {
    KVRWLine line{};
    line.y1 = y1, line.z1 = z1, line.y2 = y2, line.z2 = z2;
    line.t1 = line.t2 = t;
    line.ra1 = line.ra2 = line.rb1 = line.rb2 = r;
    return line;
}

}  // namespace

int CreateDoubleTSection(double h, double ts, double bo, double to, double bu, double tu, double r) {
    const int handle = KVR_PRO_Create();
    if (handle < 0) return handle;
    KVR_PRO_Init(handle, 0);
    // The web runs between the flanges' centre lines.
    const double zTop = (to - h) / 2, zBottom = (h - tu) / 2;
    KVR_PRO_AddWLine(handle, Line(0, zTop, 0, zBottom, ts, r));
    if (to > 0) KVR_PRO_AddWLine(handle, Line(-bo / 2, zTop, bo / 2, zTop, to, 0));
    if (tu > 0) KVR_PRO_AddWLine(handle, Line(-bu / 2, zBottom, bu / 2, zBottom, tu, 0));
    KVR_PRO_Calculate(handle);
    Tqs result{};
    KVR_PRO_GetResultTqs(handle, 0, &result);
    KVR_PRO_Move(handle, -result.yRef, -result.zRef);
    KVR_PRO_Calculate(handle);
    return handle;
}
