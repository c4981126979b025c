// printf-style formatting into std::string under the C locale, so that the formats the
// documents are written with ("%.*lf", "LF_%ld") give the same text on every machine.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/win/export.h"

ZEV_API std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
ZEV_API std::string FormatV(const char* format, va_list args);
