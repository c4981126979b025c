// The step joint's geometry page: the notched member and the two struts, with the buttons
// that copy one member's cross-section to the next.
#pragma once

#include "modules/kesbran/pages/loads_page.h"

class CVersatz;

class CVGeom : public CGridPage {
public:
    static constexpr int kTemplate = 3203;
    enum : int {
        kMember = 26016,
        kStrut1 = 26017,
        kStrut2 = 26018,
        kMaterial = 1329,
        kStrut1Copy = 1324,
        kStrut2Copy = 1327
    };

    CVGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    void Bind(const SGrid& slot, CZEVGridCtrl& grid) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    CVersatz* Joint() const;
    // The rows the kind, the calculation and the number of struts ask for.
    void ShowRowsOfTheKind();
    void OnMaterial();
    void OnStrut1Copy();
    void OnStrut2Copy();
};
