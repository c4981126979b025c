// The table dialog: changes the rows, columns and column widths of a table of the
// calculation document on a drawn preview (drag the border handles, click a column for
// its menu), and saves and loads column layouts as table templates ("*.ttp").
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/wevo/rtf_table_row.h"
#include "platform/ui/dialog.h"
#include "platform/vistrom/plotarin_2d.h"

class CWevoGridDlg : public CDialog, public IGraphEventSink {
public:
    using Row = COleRichEditCtrl::CRtfTableRow;

    explicit CWevoGridDlg(CWnd* parent = nullptr);
    ~CWevoGridDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    const MessageMap* GetMessageMap() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnApplyRowsColumns();
    void OnApplyTotalWidth();
    void OnLoadTemplate();
    void OnSaveTemplate();
    void OnHelp();
    void OnMarkerMoved(double dx, double dy);
    void OnObjectClicked(int id, double x, double y, BOOL flag1, BOOL flag2);
    void OnColumnCommand(int id);
    void DrawTable();
    void UpdateColumnMenu();
    void OnGraphEvent(const GraphEvent& event) override;

    std::vector<Row> m_rows;
    std::string m_strWidthLabel;
    double m_dNewWidth = 16.0;
    int m_nWidthRule = 0;
    int m_nCols = 0;
    int m_nRows = 0;
    CPlotarin2D m_graph;
    int m_nSelected = 0;
};

// The folder of the table templates, ending in a separator.
std::string GetTableTemplateDir();

// Writes table rows back into RTF, the last row first: a row with a span replaces it
// (a deleted row's span is removed), a new row goes in front of the first "\par}"
// (or, with `beforeLastBrace`, in front of the last '}'). Spans outside the text are
// skipped.
void WriteTableRowsIntoRtf(std::string& rtf, const std::vector<COleRichEditCtrl::CRtfTableRow>& rows,
                           bool beforeLastBrace);
