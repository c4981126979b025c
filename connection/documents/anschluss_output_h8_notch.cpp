// The roof's notched-support block and its input-data steps.
#include "connection/documents/anschluss_output.h"

bool CAnschlussOutput::WriteNotchBlockH8(long /*k*/, BOOL /*bFull*/) {
    return true;
}
void CAnschlussOutput::WriteInputNotchH8(BOOL /*bFull*/) {}
