// The rich-text editor on which the calculation document's editor is built. For now it
// holds what works on RTF text alone (the table-row record); the control itself (window,
// streaming, selection) joins it later on top of the RichEdit control, so that callers
// already name these types as they will stay.
#pragma once

class COleRichEditCtrl {
public:
    // One row of an RTF table as the table dialog reads and rewrites it (rtf_table_row.h).
    class CRtfTableRow;
};
