// libFuzzer target: any file opened as a document gives a polygon field that can be read,
// drawn, triangulated, cut by a plane and written again, never a crash, a hang or an
// exception out of the reader.
#include <cstdint>
#include <string>

#include "framework/geometry/gx_polyfield.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;  // debug messages are expected
    const FuzzDocument body(FuzzScratch() + "/body.xml", data, size);
    if (!body) return 0;
    const ZVHANDLE root = body.root();
    CPlotarin3D graph;
    CPolyField field(&graph);
    field.ReadFromDoc(root, "body");
    field.Draw(nullptr, false, true);
    field.Draw(nullptr, true, false);
    field.DrawColored();
    CPolyField cut = field;
    cut.CutByPlane(CGXEbene(CGXPunkt(0, 0, 0.5), CGXPunkt(1, 0, 0.5), CGXPunkt(0, 1, 0.5)),
                   CutSide{0, 0, 0, true}, true);
    cut.WriteToDoc(root, "cut");
    field.Triangulate();
    field.RemoveDuplicatePolygons();
    field.WriteToDoc(root, "body");
    return 0;
}
