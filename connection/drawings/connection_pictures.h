// The pictures of a connection's calculation document: one picture drawn by a drawing
// object on the document's 2D graph and saved as an EMF file, with an answer the document
// writer can act on (insert the file, or leave a note where the picture would have been).
// The hanger's pictures are named here with the arguments its document draws them with.
#pragma once

#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

class CPlotarin2D;

enum class EPictureStatus {
    kWritten,       // the file holds the picture
    kNothingDrawn,  // the position gave nothing to draw (missing load case or results); no file
    kNotWritten,    // the file could not be written (no graph, a bad folder)
};

// The arguments of CAnschlussDraw::Draw for one picture.
struct SPictureRequest {
    int nLoadCase = 1;
    bool bDimensions = false;
    bool bLoads = false;
    bool bResults = false;
    int nItem = 0;
    int option = 0;
};

// Clears the graph, draws the picture with a drawing object of its own and saves it at
// `path`. Nothing is written unless something was drawn.
EPictureStatus WriteConnectionPicture(CPlotarin2D* graph, ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result,
                                      const SPictureRequest& request, const std::string& path);

// The hanger's pictures as its document draws them: the dimensioned construction sketch,
// the loads of load case n, the static system of the cross plate for load case n, and
// chart `item` (0 to 12) of load case m (its governing case in the governing mode).
SPictureRequest HangerGeometryPicture();
SPictureRequest HangerLoadPicture(int n);
SPictureRequest HangerSystemPicture(int n);
SPictureRequest HangerChartPicture(int item, int m, bool governing);

struct SWrittenPicture {
    std::string name;  // file name inside the folder
    std::string path;
    EPictureStatus status = EPictureStatus::kNotWritten;
};

// Every picture of a calculated hanger into the folder: "ZarnGeomGraf.emf", one
// "ZarnLastGraf_<n>.emf" per load case, "ZarnSystemGraf.emf" (the cross plate under its
// governing load case) and "ZarnNettoGraf_<item>.emf" for the charts 0, 2, 3, 5 and 7, each
// from the load case that governs its first verification. Each entry says whether its
// file was written.
std::vector<SWrittenPicture> WriteHangerPictures(CPlotarin2D* graph, ZVHANDLE input, ZVHANDLE loads,
                                                 ZVHANDLE result, const std::string& folder, bool governing);
