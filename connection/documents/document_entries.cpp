#include "connection/documents/document_entries.h"

#include "connection/documents/anschluss_output.h"
#include "platform/vistrom/vistrom.h"

namespace {

// The headless graph for the document; one that the caller had stays as it was.
void WriteWithGraph(ZVHANDLE input, ZVHANDLE result, const SStoredCombinations& combinations) {
    const bool created = Vistrom_GetPlotarin2DPtr() == nullptr;
    if (created) Vistrom_Create2D(600, 400, 1);
    CAnschlussOutput writer;
    writer.m_combinations = combinations;
    writer.WriteDocument(input, input, result, FALSE, TRUE);
    if (created) Vistrom_Destroy();
}

}  // namespace

BOOL WriteConnectionDocument(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, BYTE bAppend, int bFull,
                             const SStoredCombinations& combinations) {
    CAnschlussOutput writer;
    writer.m_combinations = combinations;
    return writer.WriteDocument(input, loads, result, bAppend ? TRUE : FALSE, bFull ? TRUE : FALSE);
}

int WriteDocumentOfCalculatedPosition(ZVHANDLE document, int bOutput,
                                      const SStoredCombinations& combinations) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (!root || !input || !result || bOutput == 0) return 1;
    WriteWithGraph(input, result, combinations);
    return 1;
}

void WriteDocumentAfterCalculation(ZVHANDLE input, ZVHANDLE result, const SStoredCombinations& combinations) {
    if (!input || !result) return;
    WriteWithGraph(input, result, combinations);
}
