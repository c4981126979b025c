// The beam support's geometry page of its formed-part kind.
#pragma once

#include "modules/kesbran/pages/loads_page.h"
#include "modules/kesbran/pages/zapfen_grid_page_h7.h"

class CZapfen;

class CJGeom : public CZapfenGridPage {
public:
    static constexpr int kTemplate = 26085;
    CJGeom();
    static DialogTemplate Template();
};
