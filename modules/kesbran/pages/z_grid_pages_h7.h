// The beam support's geometry pages, one per kind (formed part, notch, tenon; the
// compression page is the column foot's), and its loads page.
#pragma once

#include "modules/kesbran/pages/load_page.h"

class CZapfen;

// What the three geometry pages of the beam support share: the grids bound to the support,
// the material editor on the main beam, the show steps.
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

class CJGeom : public CZapfenGridPage {
public:
    static constexpr int kTemplate = 26085;
    CJGeom();
    static DialogTemplate Template();
};

class CZAkGeom : public CZapfenGridPage {
public:
    static constexpr int kTemplate = 26086;
    CZAkGeom();
    static DialogTemplate Template();

protected:
    void OnPageShown() override;
};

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

class CZLast : public CLoadsPage {
public:
    static constexpr int kTemplate = 3272;
    CZLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void BindLoads(CLastBasisGrid& grid) override;
    void OnPageShown() override;
};
