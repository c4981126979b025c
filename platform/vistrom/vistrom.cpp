#include "platform/vistrom/vistrom.h"

#include <optional>

namespace {

// A headless graph stays in the same storage for the life of the library, so a pointer a
// caller kept keeps working; a new activation builds a fresh graph in place.
template <class Graph>
struct Headless {
    std::optional<Graph> graph;
    bool active = false;

    void Activate(int width, int height) {
        if (active) return;
        graph.emplace(width, height);
        active = true;
    }
};

Headless<CPlotarin2D>& Graph2D() {
    static Headless<CPlotarin2D> headless;
    return headless;
}

Headless<CPlotarin3D>& Graph3D() {
    static Headless<CPlotarin3D> headless;
    return headless;
}

}  // namespace

int Vistrom_Create2D(int width, int height, int /*flag*/) {
    Graph2D().Activate(width, height);
    return 1;
}

int Vistrom_Create3D(int width, int height, int /*flag*/) {
    Graph3D().Activate(width, height);
    return 1;
}

CPlotarin2D* Vistrom_GetPlotarin2DPtr() {
    return Graph2D().active ? &*Graph2D().graph : nullptr;
}

CPlotarin3D* Vistrom_GetPlotarin3DPtr() {
    return Graph3D().active ? &*Graph3D().graph : nullptr;
}

int Vistrom_Destroy() {
    auto& h2 = Graph2D();
    auto& h3 = Graph3D();
    const bool wasActive = h2.active || h3.active;
    // Emptied, not destroyed: an outer writer whose graph an inner call deactivated keeps
    // drawing and saving on it.
    if (h2.active) h2.graph->Clear();
    if (h3.active) h3.graph->BeginScene3D(TRUE, TRUE, FALSE);
    h2.active = false;
    h3.active = false;
    return wasActive ? 1 : 0;
}
