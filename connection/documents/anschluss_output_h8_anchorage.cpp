// The roof's notch and anchorage section, shared by notched supports and ridge purlins.
#include "connection/documents/anschluss_output.h"

bool CAnschlussOutput::WriteAnchorageH8(long /*k*/, bool /*noCrackFactor*/, int /*side*/) {
    return false;
}
