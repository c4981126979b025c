// The beam support's geometry page of its notch kind.
#pragma once

#include "modules/kesbran/pages/loads_page.h"
#include "modules/kesbran/pages/zapfen_grid_page_h7.h"

class CZapfen;

class CZAkGeom : public CZapfenGridPage {
public:
    static constexpr int kTemplate = 26086;
    CZAkGeom();
    static DialogTemplate Template();

protected:
    void OnPageShown() override;
};
