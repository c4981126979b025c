#include "host/scene_export.h"

#include <cstdint>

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
    const ZVHANDLE doc = ZVDOM_OpenDoc(positionPath);
    if (!doc) {
        run.reason = "cannot open " + positionPath + " as a position document";
        return run;
    }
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
    Vistrom_Create2D(CPlotarin2D::kDefaultWidth, CPlotarin2D::kDefaultHeight, 0);
    Vistrom_Create3D(CPlotarin3D::kDefaultWidth, CPlotarin3D::kDefaultHeight, 0);
    run.drawn = draw(static_cast<std::int64_t>(doc)) == 1;
    ZVDOM_CloseDoc(doc);
    if (const std::string file = WritePreviewPng(*Vistrom_GetPlotarin2DPtr(), positionPath); !file.empty())
        run.pictures.push_back(file);
    const std::string file3D = PreviewPicturePath(positionPath, "-3D");
    if (Vistrom_GetPlotarin3DPtr()->RenderPng(file3D)) run.pictures.push_back(file3D);
    if (run.pictures.empty()) run.reason = "the preview pictures could not be written";
    return run;
}
