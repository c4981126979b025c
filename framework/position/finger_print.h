// The 16-byte digest the document store computes for an element or a file. Sixteen
// zero bytes stand for no fingerprint at all (a position stored with them is calculated
// again); callers compare the bytes directly.
#pragma once

#include "platform/win/win_types.h"

class CFingerPrint {
public:
    CFingerPrint() = default;
    virtual ~CFingerPrint() = default;

    BYTE m_Digest[16] = {};
};
