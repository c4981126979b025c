/*
 * Keeps scaled section outlines in one map shared by the whole process, which drawing fills, the
 * getter copies from and clearing empties.
 */
#include "platform/sekvat/sekvat.h"

#include <map>

namespace {

std::map<int, std::vector<KVRdefDrawPt>>& Records() {
    static std::map<int, std::vector<KVRdefDrawPt>> records;
    return records;
}

}  // namespace

int Sekvat_DrawSection(int object, int target, double scale) {
    if (target < 0) return 0;
    int count = 0;
    // The call without a buffer only asks for the count, which sizes the vector before the second
    // call fills it.
    if (KVR_PRO_GetDrawingPoints(object, nullptr, &count) == -1 || count < 1) return 0;
    std::vector<KVRdefDrawPt> points(count);
    if (KVR_PRO_GetDrawingPoints(object, points.data(), &count) == -1) return 0;
    points.resize(count);
    for (KVRdefDrawPt& p : points) p.x *= scale, p.y *= scale;
    Records()[target] = std::move(points);
    return 1;
}

int Sekvat_GetRecordedOutline(int target, std::vector<KVRdefDrawPt>& points) {
    const auto it = Records().find(target);
    if (it == Records().end()) return 0;
    points = it->second;
    return 1;
}

void Sekvat_ClearRecords() {
    Records().clear();
}
