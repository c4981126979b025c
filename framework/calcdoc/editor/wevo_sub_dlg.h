// The editor of a position's calculation document: a child dialog of the variable-sheet
// page holding the rich-text editor and two tool bars. It binds the editor to the
// position's document data, calculates the document on request, shows the format at the
// caret on the tool bars, and carries out the commands of its buttons, accelerators and
// menus (formatting, formulas, tables, symbols, search and replace, value lists, imports
// and the insertion of material values, documents and load-transfer protocols).
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/editor/wevo_dlg_symbol.h"
#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"
#include "framework/ui/resize_ctrl.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tool_bar.h"
#include "platform/zvdom/zvdom.h"

class CWevoSubData;
class CWevoOwner;

class CWevoSubDlg : public CDialog {
public:
    class CFirstToolBar : public CToolBar {};
    class CSecondToolBar : public CToolBar {};

    explicit CWevoSubDlg(CWnd* parent = nullptr);
    ~CWevoSubDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    const MessageMap* GetMessageMap() const override;

    // Creates the window from its template as a child of `parent`.
    BOOL Create(CWnd* parent);
    using CDialog::Create;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnCmdMsg(UINT id, UINT code) override;
    virtual BOOL UpdateDialogData(int bSave);

    void CalculateDocument();
    void UpdateToolbarStates();
    void ShowContextMenu(int x, int y);
    void ApplyZoom();
    void LayoutControls();
    BOOL CreateToolbarCombos();
    BOOL OnToolTipText(NMHDR* header, LRESULT* result);
    void ShowSymbolDialog();

    // Commands.
    void OnFind();
    void OnReplace();
    void OnFindNext();
    void OnReplaceNext();
    void OnNewTable();
    void OnChangeTable();
    void OnSettings();
    void OnFormulaOverview();
    void OnCalculateWithInputs();
    void OnFormula(BOOL toggle);
    void OnCharEffect(int id);
    void OnSymbolFont();
    void OnInsertMenu();
    void OnHelp();
    void OnStyle(int index);
    void OnFontSize();
    void OnAlign(int alignment);
    void OnLineSpacing();
    void OnNumbering();
    void OnBullets();
    void OnIndent();
    void OnOutdent();
    void OnScript();
    void OnLoadTransfer();
    void OnCalcAndOpen();
    void OnPageBreak();
    void InsertMaterialValues();
    void InsertDocument(int folder);
    void InsertTransferProtocol();
    void InsertSingleValue();
    void SaveAsBuildingBlock();
    void DeleteAll();
    BOOL AskInputValues(CWevoSubData* data);
    void ImportLoadTransferRefs();
    void GetAutoTextMenu(std::vector<std::string>& paths);
    std::string GetAutoText(const std::string& path);

    // The position the document belongs to; none without bound data or owner.
    CWevoOwner* GetOwner() const;

    CButtonST m_btnMain;
    int m_nStartIndent = 0;
    int m_nOffset = 0;
    signed char m_nLineSpacing = -1;
    CWevoRichEditCtrl m_editor;
    CFirstToolBar m_toolBar1;
    CSecondToolBar m_toolBar2;
    CComboBox m_comboStyle;
    CComboBox m_comboSize;
    CComboBox m_comboZoom;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    BOOL m_bSubscript = FALSE;
    BOOL m_bSuperscript = FALSE;
    BOOL m_bSymbol = FALSE;
    BOOL m_bFormula = FALSE;
    int m_nStyle = -1;
    int m_nAlign = -1;
    int m_nNumbering = 0;
    HACCEL m_hAccel = nullptr;
    CWevoSubData* m_pData = nullptr;
    BOOL m_bSymbolCreated = FALSE;
    BOOL m_bSymbolShowAgain = FALSE;
    CWevoDlgSymbol m_symbolDlg;
    ZVHANDLE m_hAutoText = 0;
    CResizeCtrl m_resize;

protected:
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnMouseWheel(UINT flags, short delta, POINT point) override;
    void OnDestroy() override;

private:
    void RunContextCommand(UINT id);
    // Style, size, alignment and formatting entries; false for any other entry.
    bool RunContextFormatCommand(int n);
    // Editing and insertion entries.
    void RunContextActionCommand(int n);
    void UpdateCharFormatStates();
    void UpdateParaFormatStates();
    void StreamTextInto(CWevoSubData& data);
    bool m_bResizeRegistered = false;
    std::vector<std::string> m_contextShortNames;
};

// Writes the text into the file, replacing it whole; FALSE (and the file as it was) when
// it cannot be written.
BOOL WriteTextFile(const std::string& path, const std::string& text);
