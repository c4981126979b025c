// The output control of a member position: which chapters (numeric mode) or which pictures
// (graphic mode) its calculation document writes, as check rows of one grid, of which only
// the rows of the chosen mode are shown. Loaded when shown and stored when hidden, so Escape
// keeps the changes as OK does. The composite section and the wall panel each give their rows.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/grid_values_dlg.h"

class COutputControlDlg : public CGridValuesDlg {
public:
    static constexpr int kNumeric = 0;
    static constexpr int kGraphic = 1;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    int m_nMode = kNumeric;

protected:
    struct SSwitchRow {
        const char* title;
        int* value;
        bool graphic;
    };

    // `context`: the translation context of the dialog's texts.
    COutputControlDlg(CWnd* parent, std::string context);

    // The rows of both modes in grid order; none when there is nothing to switch.
    virtual std::vector<SSwitchRow> SwitchRows() = 0;
    std::string Translate(const char* text) const;

    void BuildRows() override;
    void OnGridShown() override;

private:
    std::string m_strContext;
    std::vector<bool> m_graphicRows;
};
