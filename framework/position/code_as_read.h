// A position's design code as its reading took it, beside the code its input stores: a type
// that reads an old code as another one calculates and prints under the code read, and the
// input keeps what was stored.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/zvdom/zvdom.h"

class CodeAsRead {
public:
    CodeAsRead(ZVHANDLE input, int norm, int nad) : m_read{norm, nad} {
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            if (ZVDOM_DoesAttributeExist(input, kKeys[i])) m_stored[i] = ZVDOM_GetString(input, kKeys[i]);
    }
    void Into(ZVHANDLE input) const {
        for (std::size_t i = 0; i < kKeys.size(); ++i) ZVDOM_SetInt(input, kKeys[i], m_read[i]);
    }
    // the stored texts back as they were; a key the input did not hold is absent again
    void Restore(ZVHANDLE input) const {
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            if (m_stored[i])
                ZVDOM_SetString(input, kKeys[i], *m_stored[i]);
            else
                ZVDOM_DeleteAttr(input, kKeys[i]);
        }
    }

private:
    static constexpr std::array<const char*, 2> kKeys{"Norm", "NAD"};
    std::array<int, 2> m_read;
    std::array<std::optional<std::string>, 2> m_stored;
};
