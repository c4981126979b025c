// What the main input dialog and the preview of a module ask of the position they show:
// the bound document, its reading and writing, the tab it was left on, a calculation for
// the results page or the document view, and the redraw of the preview's views. The
// framework's position data object answers it; a module's data object adds what depends
// on its types (their results, output file and reaction to a pick).
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CGeneralOutputData;
class CWevoOwner;

// What one calculation for a page or a view came to.
struct SViewCalcOutcome {
    bool bOK = false;           // it ran, left a result and was not cancelled
    bool bCalculated = false;   // the input check let it run
    bool bStopped = false;      // the check was cancelled, or no result is left
    bool bInputChanged = true;  // the stored results do not belong to the current input
};

class CMainDlgPosition {
public:
    virtual ~CMainDlgPosition() = default;

    virtual ZVHANDLE BoundDocument() const = 0;
    // Takes the handle without reading it (0 unbinds).
    virtual void BindDocument(ZVHANDLE document) = 0;
    virtual void ReadPosition(ZVHANDLE document) = 0;
    virtual BOOL WritePosition(ZVHANDLE document) = 0;
    virtual void ResetPosition() = 0;
    virtual std::string ModuleName() const = 0;
    virtual std::string SheetTabTitle() const = 0;
    virtual CWevoOwner* SheetOwner() = 0;
    // What the general settings dialog edits.
    virtual CGeneralOutputData* GeneralOutput() = 0;
    // The tab the position was left on, or the default for a position opened first.
    virtual int StartTab(int defaultTab) = 0;
    virtual void RememberTab(int tab) = 0;
    virtual std::string& PositionDescription() = 0;
    // The per-tab annotation texts; none where the module keeps none.
    virtual std::vector<std::string>* TabAnnotations() { return nullptr; }
    // Why the pages' input cannot be taken as it stands (a field named as the page titles it);
    // empty when it can.
    virtual std::string RefusalOfInput() { return {}; }

    // Calculates through the input check of the message list when the input or output
    // changed; with output the calculation document is written too.
    virtual SViewCalcOutcome CalculateForView(bool withOutput, bool redraw) = 0;
    // The current type reads the results of the bound document.
    virtual void ReadViewResults() = 0;
    virtual std::string ViewOutputFile() const = 0;
    virtual void OpenOutput() = 0;
    virtual void RedrawViews() = 0;
    // Imported values of the variable sheet refreshed, their problems reported.
    virtual void RefreshImportedValues() = 0;
    // The current type's reaction to a drawn element the user picked.
    virtual void OnViewPick(int code) = 0;
};
