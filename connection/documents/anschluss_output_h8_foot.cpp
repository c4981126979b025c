// The roof's rafter-foot block and its input-data steps.
#include "connection/documents/anschluss_output.h"

void CAnschlussOutput::WriteFootBlockH8(long /*k*/, BOOL /*bFull*/) {}
void CAnschlussOutput::WriteInputFootH8(BOOL /*bFull*/) {}
