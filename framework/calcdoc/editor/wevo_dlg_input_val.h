// The dialog "Eingabeparameter": the user types the values of the variables that the
// calculation document marks as inputs, each shown with its description and unit.
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/ui/simple_grid.h"
#include "platform/ui/dialog.h"

class CWevoDlgInputVal : public CDialog {
public:
    explicit CWevoDlgInputVal(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The write format of a value in `unit`: two decimals, then the unit in brackets as
    // plain text (a '%' in it is no conversion).
    static std::string WriteFormatFor(const std::string& unit);

    CSimpleGrid m_grid;
    std::vector<CWevoSubData::CVariableDef>* inputValues = nullptr;
};
