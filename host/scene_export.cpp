#include "host/scene_export.h"

#include <cstdint>

#include "host/careful_save.h"
#include "host/module_driver.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/files.h"
#include "platform/win/loader.h"

std::string PreviewPicturePath(const std::string& positionPath, const std::string& suffix) {
    const std::string native = NativePath(positionPath);
    const size_t slash = native.rfind('/');
    const size_t dot = native.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? native.substr(0, dot) : native) + suffix + ".png";
}

std::string WritePreviewPng(const CPlotarin2D& graph, const std::string& positionPath) {
    const std::string path = PreviewPicturePath(positionPath, "-2D");
    return graph.RenderPng(path) ? path : std::string();
}

SPreviewRun WritePositionPreview(const std::string& installDir, const std::string& positionPath) {
    SPreviewRun run;
    const ZVHANDLE doc = OpenPositionDocument(positionPath, true, run.reason);
    if (!doc) return run;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const std::string program = ZVDOM_GetString(root, "progname"),
                      module = ZVDOM_GetString(root, "modulename");
    const auto routines = FindModuleRoutines(installDir, program, module);
    const HMODULE library = routines ? LoadLibraryA(routines->calcDLLName) : nullptr;
    using PreviewRoutine = int (*)(std::int64_t document);
    const auto draw =
        library ? reinterpret_cast<PreviewRoutine>(GetProcAddress(library, "previewFunc")) : nullptr;
    if (!draw) {
        ZVDOM_CloseDoc(doc);
        run.reason = "the module of " + program + " " + module + " draws no preview";
        return run;
    }
    // A read-only picture is kept as a read-only position is: nothing is written. A picture
    // that something else stands in the way of is named, and the other one written.
    const std::string files[] = {PreviewPicturePath(positionPath, "-2D"),
                                 PreviewPicturePath(positionPath, "-3D")};
    bool blocked[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        const std::string why = FileInTheWay(files[i], "picture");
        if (why.empty()) continue;
        if (IsReadOnlyFile(files[i])) {
            ZVDOM_CloseDoc(doc);
            run.reason = why + "; nothing was written";
            return run;
        }
        blocked[i] = true;
        run.notWritten.push_back(files[i] + " (" + why + ")");
    }
    Vistrom_Create2D(CPlotarin2D::kDefaultWidth, CPlotarin2D::kDefaultHeight, 0);
    Vistrom_Create3D(CPlotarin3D::kDefaultWidth, CPlotarin3D::kDefaultHeight, 0);
    const bool complete = draw(static_cast<std::int64_t>(doc)) == 1;
    ZVDOM_CloseDoc(doc);
    const CPlotarin2D& g2 = *Vistrom_GetPlotarin2DPtr();
    const CPlotarin3D& g3 = *Vistrom_GetPlotarin3DPtr();
    if (g2.Objects().empty() && g2.Messages().empty() && g3.Objects().empty() && g3.Messages().empty()) {
        // blank pictures would only pass for a drawing
        run.notWritten.clear();
        run.reason = "the module of " + program + " " + module +
                     " draws no preview of this type (only the composite cross-sections have one); "
                     "nothing was written";
        return run;
    }
    run.drawn = complete;
    if (!complete) run.reason = "a part of the position could not be drawn";
    for (int i = 0; i < 2; ++i) {
        if (blocked[i]) continue;
        const bool written = i == 0 ? g2.RenderPng(files[i]) : g3.RenderPng(files[i]);
        if (written) {
            run.pictures.push_back(files[i]);
        } else {
            run.notWritten.push_back(files[i] + " (it could not be written)");
        }
    }
    return run;
}
