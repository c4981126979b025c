// The roof's ridge-point block and its input-data steps.
#include "connection/documents/anschluss_output.h"
#include "connection/documents/anschluss_output_h8.h"

void CAnschlussOutput::WriteRidgeBlockH8(long k, BOOL bFull) {
    const CRoofDocument::SItem item = CRoofDocument::Item(*this, "First_", k);
    CRoofDocument::Heading(*this, item);
    WriteAnnotation(2);
    WriteInputH8(bFull, 1);
}

void CAnschlussOutput::WriteInputRidgeH8(BOOL /*bFull*/) {}
