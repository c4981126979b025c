// The calculation document of a position: its RTF text, its own macro text, the table
// defaults of the editor, the last search and material-import settings, the values it
// exports to other positions and those the user marks as inputs, and the macro session
// in which its macros run. Stored as the element "Wevo" below the position's "input".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CWevoOwner;
class CWevoSubDlg;

class CWevoSubData {
public:
    // One variable the document exports or marks as input.
    class CVariableDef {
    public:
        void ReadData(ZVHANDLE element);
        void WriteData(ZVHANDLE element) const;

        std::string desc;
        std::string varName;
        std::string unit;
        double val = 0.0;
    };

    // The defaults of the table dialog; also the content of its template files.
    class CTableProp {
    public:
        CTableProp();
        CTableProp(const CTableProp& other);
        CTableProp& operator=(const CTableProp& other);

        void ReadData(ZVHANDLE element);
        void WriteData(ZVHANDLE element) const;

        std::vector<int> colWidths;  // twips, one per column
        std::vector<std::string> defaultTexts;
        int nCol = 7;
        int nRow = 2;
        int nWidth = 160;
    };

    // The document events; each runs "<name>( \"<title>\", \"<folder>\")" when there is an owner.
    enum DocumentEvent {
        kEventInitDocument = 1,
        kEventExitDocument = 2,
        kEventStartCalculation = 3,
        kEventEndCalculation = 4,
    };

    CWevoSubData();
    virtual ~CWevoSubData();
    CWevoSubData(const CWevoSubData&) = delete;
    CWevoSubData& operator=(const CWevoSubData&) = delete;

    // Empties the text, both value lists and the macro text; table defaults, search and
    // material settings stay.
    void Clear();
    // Reads into a cleared or new object: the buffer is appended to.
    void ReadData(ZVHANDLE element);
    // Writes the element and the export values into the position's exports.
    void WriteData(ZVHANDLE element, ZVHANDLE exportsElement);
    // Defines the owner's imported values in its parser and, unless bNoEvaluation, evaluates
    // the document's formulas in place. Needs an owner and RTF.
    void UpdateImportValues(BOOL bNoEvaluation);
    // Refreshes the owner's imported values from their sources, then UpdateImportValues(FALSE).
    void Refresh();

    // Loads the macro files and the document's macro text into the session anew. Not
    // silent: the first faulty file or text is opened in the macro editor and the answer
    // is FALSE.
    BOOL LoadMacros(BOOL bSilent);
    // Runs the event's macro (see DocumentEvent); nothing without an owner.
    void RunDocumentEvent(int event);

    // The document has RTF exactly when the buffer holds one chunk.
    BOOL HasRtf() const { return rtf.GetSize() == 1; }

    CRtfChunkBuffer rtf;
    CTableProp tableProp;
    std::string searchStr;
    std::string replaceStr;
    int bWord = 0;
    int bCase = 0;
    int bDirection = 1;
    std::string lastPath;
    std::string lastObj;
    std::map<std::string, int> pathCheck;  // per material-database path, the ticked values (bit i: value i)
    int iPage = 1;
    std::vector<CVariableDef> exportValues;
    std::vector<CVariableDef> inputValues;
    int isEmpty = 1;
    int bReformatOnLoad = 0;
    CWevoSubDlg* editor = nullptr;  // not owned
    CWevoOwner* owner = nullptr;    // not owned
    int session = 0;
    std::string VBScript;
};
