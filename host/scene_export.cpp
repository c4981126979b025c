#include "host/scene_export.h"

#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/files.h"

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
