// The process-wide state of the RTF library: the open document (its template header,
// header fields and body so far), the table being written, the announced file and the
// output name, and the user-interaction hooks. Internal to the library.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtfx/rtf_template.h"
#include "platform/rtfx/rtfx.h"

struct RtfTableState {
    bool open = false;
    std::vector<int> boundaries;  // \cellx of the rows being written
    int cellsInRow = 0;
    int rowFormat = 0;
    bool onlyHeadingRows = true;  // heading rows repeat on a new page only at the table's top
    std::string rowDefinition;    // the last row definition, for rows of the same kind
    int rowDefinitionFormat = -1;
    bool rowDefinitionRepeats = false;
};

struct RtfWriterState {
    bool open = false;
    std::string path;
    RtfSplitDocument layout;  // the template: header tables, page width
    std::string name, title, version;
    int firstPage = 1;
    std::string body;
    std::string cellStart;  // the opening of a cell's paragraph, the same for every cell
    RtfTableState table;

    std::string announcedPath;
    std::string outputName;
    bool templateNoteShown = false;
    RtfProgressHook progress;
    RtfFileDialogHook fileDialog;
};

RtfWriterState& TheRtfWriter();

// "\pard\plain\sN" and the style's formatting, for a paragraph of that style.
std::string ParagraphStart(const RtfWriterState& state, int style);
// Ends an open table (an incomplete row padded).
void FinishTable(RtfWriterState& state);
// A picture group for the file, or its placeholder text (with a note when the file is
// missing or unreadable), appended to the body.
void AppendPictureOrPlaceholder(RtfWriterState& state, const char* file, double widthCm, double heightCm);
// A note through the message entry.
void RtfNote(const std::string& text);

// Runs an entry on the state; nothing thrown inside reaches the caller.
template <typename Body>
int Guarded(Body body) {
    try {
        return body(TheRtfWriter());
    } catch (const std::exception&) {
        return 0;
    }
}
