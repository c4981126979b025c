#include "framework/geometry/sketch/sketch_list_helpers.h"

#include <algorithm>
#include <cmath>
#include <functional>

void CopyPolygonList(const XYZVectorVector& source, XYZVectorVector& target) {
    target.clear();
    target.insert(target.end(), source.begin(), source.end());
}

void RemoveDuplicateIndices(INTVector& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int v = list[i];
        list.erase(std::remove(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(), v), list.end());
    }
}

void RemoveClosePoints(XYZVector& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const XYZ p = points[i];
        auto close = [&p](const XYZ& q) {
            return q.tolerance > std::fabs(p.x - q.x) && q.tolerance > std::fabs(p.y - q.y) &&
                   q.tolerance > std::fabs(p.z - q.z);
        };
        points.erase(std::remove_if(points.begin() + static_cast<std::ptrdiff_t>(i) + 1, points.end(), close),
                     points.end());
    }
}

void SortIndices(INTVector& list, bool ascending) {
    if (ascending) {
        std::sort(list.begin(), list.end());
    } else {
        std::sort(list.begin(), list.end(), std::greater<int>());
    }
}

void SwapPoints(CGXPunkt& a, CGXPunkt& b) {
    const CGXPunkt tmp = a;
    a = b;
    b = tmp;
}
