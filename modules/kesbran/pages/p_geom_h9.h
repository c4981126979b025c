// The column foot's geometry page of the column on a sill, which is also the beam support's
// page of its compression kind.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CPressung;
class CZapfen;

class CPGeom : public CGridPage {
public:
    static constexpr int kTemplate = 26044;
    enum : int { kSill = 26095, kColumn = 26096, kMaterial = 26099, kSingle = 26201 };
    // Entries the page shows or hides.
    enum : int { kEntryDistance = 0, kEntryBearing = 3, kEntryTenonWidth = 26, kEntrySillDistance = 52 };

    CPGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    bool Serves(const std::string& type) const override { return type == "H9" || type == "H7"; }
    void BindType(const std::string& type, CBasis* object) override;

    // The variant of the current type (TypC of the beam support, Typ of the column foot), -1
    // for another type.
    int m_nVariant = -1;

protected:
    void Bind(const SGrid& slot, CZEVGridCtrl& grid) override;
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    bool ForBeamSupport() const;
    // `Eine` of the current type's data; null for another type.
    bool* Single() const;
    void RefreshVariant();
    void OnSingle();
    void OnMaterial();
    void Redraw();
    void TitleGrid(int id, const std::string& title);

    CZapfen* m_pZapfen = nullptr;
};
