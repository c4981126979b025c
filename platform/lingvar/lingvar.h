// Localisation of user-visible texts. Every text of the system is written in German and
// passes through here with its category ("ZEV Eingabe"/"ZEV Ausgabe"), section and
// context. This stand-in shows the source text unchanged.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

ZEV_API std::string LGV_Translate(std::string_view category, std::string_view section,
                                  std::string_view context, std::string_view text);
// Translates a window's caption and the texts of its labels and buttons, walking all its
// descendants; every non-empty text is set to its translation.
ZEV_API void LGV_HWNDTranslate(std::string_view category, std::string_view section, std::string_view context,
                               HWND window);
