#include "connection/documents/anschluss_output.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "connection/calc/frame_hand_over.h"
#include "connection/documents/document_text.h"
#include "connection/pemo/connection_types.h"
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

namespace {

// Each type's document by its token, in the order of the type list.
constexpr CAnschlussOutput::Writer kWriters[] = {
// per type: WriteDocumentH1, WriteDocumentH2, WriteDocumentH3, WriteDocumentH4, WriteDocumentH5,
// WriteDocumentH6, WriteDocumentH7, WriteDocumentH8, WriteDocumentH9, WriteDocumentH10
#define ZEV_WRITER(token, number, name, loads, verdict) &CAnschlussOutput::WriteDocument##token,
    ZEV_CONNECTION_TYPES(ZEV_WRITER)
#undef ZEV_WRITER
};

}  // namespace

CAnschlussOutput::Writer CAnschlussOutput::WriterOfType(std::string_view module) {
    return ByConnectionType(kWriters, module);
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
        if (const SConnectionType* type = ConnectionTypeOf(module)) {
            const BOOL written = (this->*WriterOfType(module))(bAppend, bFull);
            if (type->verdict) ok = written;
        }
        // a position of any other type gets no document
    } else if (program == "VOZU") {
        SetNative(false);
        SetCode(static_cast<int>(ZVDOM_GetInt(input, "norm")), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        WriteDocumentH8(bAppend, bFull);
    } else if (program == "DOZO") {
        SetNative(false);
        SetCode(static_cast<int>(ZVDOM_GetInt(input, "Norm")), static_cast<int>(ZVDOM_GetInt(input, "NAD")));
        if (!FrameHandOverOf(module).framesOwn && !module.empty() && module.front() == 'H' && input &&
            result) {
            // the type that takes the frame program's calculation code writes the document,
            // where the frame position gets one of its own
            const SConnectionType* type = ConnectionTypeOfFrameCode(ZVDOM_GetInt(input, "calc"));
            if (type == nullptr) {
                ok = FALSE;
            } else if (FrameHandOverOf(type->token).document) {
                const BOOL written = (this->*ByConnectionType(kWriters, type->token))(bAppend, bFull);
                if (type->verdict) ok = written;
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
    // the first annotation stands under the heading with or without a sheet: a converted or
    // imported position names its source there
    if (!CDocumentFrame::EmbedVariableSheet(document, [&] { WriteAnnotation(0); })) WriteAnnotation(0);
}

void CAnschlussOutput::CloseDocument(BOOL bAppend) {
    WriteAnnotation(4);
    if (!bAppend) m_Frame.Close();
}
