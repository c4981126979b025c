// The loads page of the connection types that enter design loads in the load-case grid: the
// grid, the reminder to enter design loads, the load ratio and the value transfer buttons.
#pragma once

#include "modules/kesbran/pages/grid_page.h"

class CLoadsPage : public CGridPage {
public:
    struct SControls {
        int grid;
        int typeCode;
        int hint;   // the label "Wichtig: …"; -1 for one without id
        int ratio;  // "Lastverhältnis"; -1 for none
        int transfer;
    };

    CLoadsPage(UINT templateId, std::string type, std::string context, SControls controls);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate MakeLoadsTemplate(int templateId, const SControls& controls);

protected:
    void Bind(const SGrid& slot, CZEVGridCtrl& grid) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override { return &m_map; }
    // Gives the load grid the page's type object.
    virtual void BindLoads(CLastBasisGrid& grid) = 0;

    SControls m_controls;

private:
    void OnRatio();
    MessageMap m_map;
};
