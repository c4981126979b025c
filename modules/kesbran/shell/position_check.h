// What a connection position must hold before the library calculates it: one "input", a
// type whose calculation is built, a document version this library can read, the elements
// its type's template has, and at least one load case. A position that fails is left as it
// is, and the user is told why.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/zvdom/zvdom.h"

class CodeAsRead;

// The version of the position documents this library writes (the module descriptors'
// "versionDoc"); a position of a higher version was written by a newer library.
inline constexpr double kKesbranDocVersion = 2017.01;

// Why the position cannot be calculated, or nothing when it can.
std::optional<std::string> FindCalculationObstacle(ZVHANDLE document);

// A position read under another code than it stores (the glued-in rods' old code, read as DIN
// 1052 as the settings page shows it) is checked, calculated and printed under the code read;
// its input keeps the stored code. The calculation driver's input check and the calculation
// routine take it alike.
class CReadCodeScope {
public:
    explicit CReadCodeScope(ZVHANDLE input);
    ~CReadCodeScope();
    CReadCodeScope(const CReadCodeScope&) = delete;
    CReadCodeScope& operator=(const CReadCodeScope&) = delete;

private:
    ZVHANDLE m_input;
    std::unique_ptr<CodeAsRead> m_code;
};
