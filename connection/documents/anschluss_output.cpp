#include "connection/documents/anschluss_output.h"

#include <algorithm>
#include <exception>

#include "connection/documents/document_text.h"
#include "framework/system/private_temp_folder.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/files.h"
#include "platform/win/format.h"

using namespace conndoc;

CAnschlussOutput::CAnschlussOutput() = default;
CAnschlussOutput::~CAnschlussOutput() = default;

BOOL CAnschlussOutput::WriteDocument(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, BOOL bAppend,
                                     BOOL bFull) {
    SetElements(input, loads, result);

    CPlotarin2D* graph = Vistrom_GetPlotarin2DPtr();
    const bool created = graph == nullptr;
    if (created) {
        Vistrom_Create2D(600, 400, 1);
        graph = Vistrom_GetPlotarin2DPtr();
    }
    m_pGraph2D = graph;
    CPrivateTempFolder tempFolder;
    m_pTempFolder = &tempFolder;

    BOOL ok = TRUE;
    try {
        ok = Dispatch(input, result, bAppend, bFull);
    } catch (const std::exception&) {
        // A position the design base cannot read (no material offered for the code): a
        // document of our own that was cut short is discarded rather than written.
        m_Frame.Discard();
        ok = FALSE;
    }

    if (created) Vistrom_Destroy();
    m_pGraph2D = nullptr;
    m_pTempFolder = nullptr;
    return ok;
}

BOOL CAnschlussOutput::Dispatch(ZVHANDLE input, ZVHANDLE result, BOOL bAppend, BOOL bFull) {
    BOOL ok = TRUE;
    const std::string& program = ProgramName();
    const std::string& module = ModuleName();
    if (program == "ZARN") {
        // A position without a first page number starts at page 1, not 0.
        if (input) pageNr = std::max(1, static_cast<int>(ZVDOM_GetInt(input, "nSeite1")));
        SetNative(true);
        SetCode(static_cast<int>(ZVDOM_GetInt(input, "Norm")), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        if (module == "H1") WriteDocumentH1(bAppend, bFull);
        if (module == "H5") WriteDocumentH5(bAppend, bFull);
        if (module == "H2") WriteDocumentH2(bAppend, bFull);
        if (module == "H3") WriteDocumentH3(bAppend, bFull);
        if (module == "H6") WriteDocumentH6(bAppend, bFull);
        if (module == "H4") WriteDocumentH4(bAppend, bFull);
        if (module == "H7") ok = WriteDocumentH7(bAppend, bFull);
        if (module == "H10") WriteDocumentH10(bAppend, bFull);
        if (module == "H8") WriteDocumentH8(bAppend, bFull);
        if (module == "H9") ok = WriteDocumentH9(bAppend, bFull);
        // The writers of the other connection types are not part of this library yet.
    } else if (program == "VOZU") {
        SetNative(false);
        SetCode(static_cast<int>(ZVDOM_GetInt(input, "norm")), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        WriteDocumentH8(bAppend, bFull);
    } else if (program == "DOZO") {
        SetNative(false);
        SetCode(static_cast<int>(ZVDOM_GetInt(input, "Norm")), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        if (module != "H8" && !module.empty() && module.front() == 'H' && input && result) {
            switch (ZVDOM_GetInt(input, "calc")) {
                case 10:
                    WriteDocumentH1(bAppend, bFull);
                    break;
                case 21:
                case 22:
                    WriteDocumentH2(bAppend, bFull);
                    break;
                case 41:
                case 42:
                    WriteDocumentH4(bAppend, bFull);
                    break;
                case 51:
                case 52:
                case 53:
                    WriteDocumentH5(bAppend, bFull);
                    break;
                case 71:
                case 72:
                case 73:
                case 74:
                    ok = WriteDocumentH7(bAppend, bFull);
                    break;
                case 100:
                    break;  // types whose writers are not part of this library yet
                default:
                    ok = FALSE;
                    break;
            }
        }
    } else if (program == "KOLB") {
        SetNative(false);
        SetCode(static_cast<int>(ZVDOM_GetInt(input, "norm")), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        if (module == "H1" || module == "H2") ok = WriteDocumentH9(bAppend, bFull);
    }
    return ok;
}

bool CAnschlussOutput::OpenDocument(const char* headerFormat) {
    const ZVHANDLE document = ZVDOM_GetDocument(InputElement());
    const std::string position = ZVDOM_GetCompleteFileName(document);
    // A position that was never saved has no place for its document: writing ".rtf" into
    // whatever folder is current would be a file nobody asked for.
    if (position.empty()) return false;
    // Named by the position's rule, which never gives the position's own name.
    const std::string path = PositionFileStem(position) + ".rtf";

    const std::string version = ZVDOM_GetString(ZVDOM_GetRootElement(document), "version");
    // Three NUL-terminated fields and an empty one; the header is built by pieces so that a
    // version text cannot end it early.
    std::string header = TF(headerFormat, '\x01', '\x01', "\x02", '\x01', '\x01');
    std::string built;
    for (char c : header) {
        if (c == '\x01')
            built += '\0';
        else if (c == '\x02')
            built += version;
        else
            built += c;
    }
    m_Frame.Open("kesbran.dll", path, 1, pageNr, built);
    return true;
}

void CAnschlussOutput::ReadAnnotations(int count) {
    m_Annotations.assign(static_cast<std::size_t>(count), std::string());
    if (!IsNative()) return;
    for (int i = 0; i < count; ++i)
        m_Annotations[static_cast<std::size_t>(i)] =
            ZVDOM_GetString(InputElement(), Format("annotation_%d", i));
}

bool CAnschlussOutput::WriteAnnotation(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Annotations.size())) return false;
    const std::string& text = m_Annotations[static_cast<std::size_t>(index)];
    if (text.empty()) return false;
    Paragraph(0, PlainText(text));
    return true;
}

void CAnschlussOutput::EmbedVariableSheet() {
    const ZVHANDLE document = ZVDOM_GetDocument(InputElement());
    // a document that was never saved prints no sheet
    if (ZVDOM_GetCompleteFileName(document).empty()) return;
    CDocumentFrame::EmbedVariableSheet(document, [&] { WriteAnnotation(0); });
}

void CAnschlussOutput::CloseDocument(BOOL bAppend) {
    WriteAnnotation(4);
    if (!bAppend) m_Frame.Close();
}
