// What the three geometry pages of the beam support share: the grids bound to the support,
// the material editor on the main beam, the show steps.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CZapfen;

class CZapfenGridPage : public CGridPage {
public:
    CZapfenGridPage(UINT templateId, std::vector<SGrid> grids, int materialButton);
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    void Bind(const SGrid& slot, CZEVGridCtrl& grid) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override { return &m_map; }
    CZapfen* Support() const;

    MessageMap m_map;

private:
    void OnMaterial();
};
