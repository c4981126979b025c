// The beam support's geometry page of its tenon kind.
#pragma once

#include "modules/kesbran/pages/loads_page.h"
#include "modules/kesbran/pages/zapfen_grid_page_h7.h"

class CZapfen;

class CZGeom : public CZapfenGridPage {
public:
    static constexpr int kTemplate = 3270;
    enum : int { kNotes = 3409 };
    CZGeom();
    static DialogTemplate Template();

protected:
    void OnPageShown() override;

private:
    void OnNotes();
};
