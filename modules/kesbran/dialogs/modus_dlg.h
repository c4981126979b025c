// The calculation mode dialogs of the connection types share one frame: a modal dialog with
// one grid of drop-down rows and OK. Every choice goes into the type data at once and the
// preview is redrawn, so the dialog edits the position live; showing the dialog loads the
// grid, hiding it stores it, so a dialog closed without OK keeps the choices as OK does.
//
// Use: CBModusDlg dlg(parent); dlg.SetData(&lap); dlg.DoModal(); lap.UpdatePreview(0);
#pragma once

#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"
#include "platform/ui/dialog.h"

class CModusDlg : public CDialog {
public:
    static constexpr int kTemplate = 26063;
    static constexpr int kGrid = 26063;

    // `context`: the translation context of the dialog's own texts.
    CModusDlg(CSimpleGrid& grid, std::string context, CWnd* parent);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    CSimpleGrid& GetGrid() { return m_grid; }

protected:
    // Gives the grid the type data object, before it is built.
    virtual void BindGrid() = 0;

private:
    void ExchangeGrid(BOOL save);

    CSimpleGrid& m_grid;
    std::string m_context;
};

// The base of a mode grid: the option lists and row titles translated in the grid's context,
// and the value row of each of its rows.
class CModusGridBase : public CSimpleGrid {
public:
    explicit CModusGridBase(std::string context) : m_context(std::move(context)) {}

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    std::string Text(const char* text) const;
    std::vector<std::string> Texts(std::initializer_list<const char*> texts) const;
    // The grid row of an entry.
    int RowOf(int entry) const;

protected:
    // Column weights 6 and 4, the width shared out, repainted.
    void Relayout();

private:
    std::string m_context;
};

// A type's mode dialog: the frame with its own grid bound to the type data object.
template <class Grid, class Data>
class CTypeModusDlg : public CModusDlg {
public:
    CTypeModusDlg(const char* context, CWnd* parent) : CModusDlg(m_typeGrid, context, parent) {}
    void SetData(Data* data) { m_pData = data; }
    Grid m_typeGrid;

protected:
    void BindGrid() override { m_typeGrid.SetData(m_pData); }
    Data* m_pData = nullptr;
};
