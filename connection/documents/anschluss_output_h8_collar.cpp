// The roof's collar-beam block and its input-data steps.
#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"

void CAnschlussOutput::WriteCollarBlockH8(long k, BOOL bFull) {
    const CRoofDocument::SItem item = CRoofDocument::Item(*this, "Kehlb_", k);
    CRoofDocument::Heading(*this, item);
    WriteAnnotation(3);
    WriteInputH8(bFull, 2);
}

void CAnschlussOutput::WriteInputCollarH8(BOOL /*bFull*/) {}
