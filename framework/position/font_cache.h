// One process-wide cache of fonts by face and attributes, and the operations that give a
// control a bold, large, italic or normal-weight form of its own font. The cache owns
// its fonts until the library is unloaded; callers never delete them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/font.h"
#include "platform/ui/window.h"

class CFontCache {
public:
    // The cached font for these values, made on first use.
    static CFont* GetFont(const std::string& face, int italic, int underline, int height, int weight);
    static void SetBoldFont(CWnd* window);
    static void SetLargeFont(CWnd* window);
    static void SetItalicFont(CWnd* window);
    static void SetNormalWeightFont(CWnd* window);

private:
    // Replaces the window's font by its cached variant; windows without a font are left.
    static void Restyle(CWnd* window, void (*change)(LOGFONT&));
    static std::map<std::string, std::unique_ptr<CFont>>& Fonts();
};
