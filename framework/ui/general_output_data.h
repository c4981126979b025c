// What the general output settings dialog edits of a position: the free text line
// printed in the calculation document ("freeText"), the first page number ("nPage"),
// whether a page break follows the pre-text tables, and thicker lines in graphics
// ("dickeLinie"). The position data object, which lives above the dialog framework,
// provides them through this interface.
#pragma once

#include <string>

#include "platform/win/win_types.h"

class CGeneralOutputData {
public:
    virtual ~CGeneralOutputData() = default;

    virtual std::string GetFreeText() const = 0;
    virtual void SetFreeText(const std::string& text) = 0;
    virtual int GetFirstPage() const = 0;
    virtual void SetFirstPage(int page) = 0;
    virtual int GetPageBreak() const = 0;
    virtual void SetPageBreak(int pageBreak) = 0;
    virtual BYTE GetThickLines() const = 0;
    virtual void SetThickLines(BYTE thick) = 0;
};
