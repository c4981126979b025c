// The position data object of the member modules: one position of the program "ZIDO". The
// framework part reads and writes the framework sections; the composite cross-sections Q1
// and Q2, the wall panel T1 and the storey walls T2 are read, written, checked and documented by their module
// objects, as are the storey walls T2.
#pragma once

#include <string>
#include <vector>

#include "framework/position_data/base_data.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "modules/tramvel/wall_panel/ct1.h"

class CHolzDlg;
class CTramvelPreview;

class CHolzData : public CBaseData, private CT2PlanViewSource, private CPlauGridOwner, private CH1PageState {
public:
    CHolzData();
    ~CHolzData() override;

    BOOL UpdateVariables() override;
    void ReadData(ZVHANDLE document) override;
    BOOL WriteData(ZVHANDLE document) override;
    void ResetToDefaults() override;
    BOOL CheckInput(std::vector<std::string>* messages, int nMode) override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    void ReadResults(ZVHANDLE document);
    void WriteOutputDocument(BOOL bDocOpen, BOOL bFullOutput);
    void RedrawCurrent(int) override;
    void Redraw2D(int) override;
    void Redraw3D(int) override;
    // A drawn element the user picked in the preview: the current module's pick handler.
    void OnViewPick(int code) override;

    // Hands the dialog's pages their module objects.
    void SetDialog(CHolzDlg* dialog);
    // Gives the module objects the preview's graphs; null unbinds them.
    void SetPreview(CTramvelPreview* preview);
    // The preview shows the module objects' pictures from now on.
    void MarkPreviewShown();

    // What the main input dialog and the preview ask of the current module.
    std::vector<std::string>* TabAnnotations() override { return &m_annotations; }
    void ReadViewResults() override { ReadResults(m_hDoc); }
    // The calculation document the module writes, as it is named; empty for another module.
    std::string ViewOutputFile() const override;

    // A composite cross-section of this program.
    bool IsComposite() const;

    std::vector<std::string> m_annotations;
    std::string m_strFileName;
    CH1 m_H1;
    CT1 m_T1;
    CT2 m_T2;
    CHolzDlg* m_pDialog = nullptr;
    CTramvelPreview* m_pPreview = nullptr;

private:
    // The grid of the current module's number on the dialog's pages, for the input check's jumps.
    CZEVGridCtrl* GridOfNumber(int number) override;
    void LinkModule();
    // The storey plan follows the dialog's storey page and the preview's wall tools.
    ST2PlanView PlanView() const override;
    // The composite section's pictures follow the dialog's pages.
    bool SettingsPageShown() const override;
    bool GeometryPageShown() const override;
    // Sets the module objects of the mask (1 section, 2 panel, 4 storey) to their defaults.
    void ResetModules(unsigned objects);
};
