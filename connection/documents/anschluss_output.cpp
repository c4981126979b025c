#include "connection/documents/anschluss_output.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>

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

CAnschlussOutput::Writer CAnschlussOutput::WriterOfType(std::string_view module) {
    // each type's document by its token, in the order of the type list
    static constexpr Writer kWriters[] = {
#define ZEV_WRITER(token, number, name, loads, verdict) &CAnschlussOutput::WriteDocument##token,
        ZEV_CONNECTION_TYPES(ZEV_WRITER)
#undef ZEV_WRITER
    };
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
        if (module != "H8" && !module.empty() && module.front() == 'H' && input && result) {
            // the frame program's calculation codes, in type order; the glued-in rods of a frame
            // get no document of their own
            static constexpr struct {
                std::int64_t first, last;
                Writer write;
                bool verdict;
            } kCodes[] = {
                {10, 10, &CAnschlussOutput::WriteDocumentH1, false},
                {21, 22, &CAnschlussOutput::WriteDocumentH2, false},
                {41, 42, &CAnschlussOutput::WriteDocumentH4, false},
                {51, 53, &CAnschlussOutput::WriteDocumentH5, false},
                {71, 74, &CAnschlussOutput::WriteDocumentH7, true},
                {100, 100, nullptr, false},
            };
            const std::int64_t calc = ZVDOM_GetInt(input, "calc");
            const auto code = std::find_if(std::begin(kCodes), std::end(kCodes),
                                           [&](const auto& c) { return calc >= c.first && calc <= c.last; });
            if (code == std::end(kCodes)) {
                ok = FALSE;
            } else if (code->write != nullptr) {
                const BOOL written = (this->*code->write)(bAppend, bFull);
                if (code->verdict) ok = written;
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
