// printf-style formatting into std::string under the C locale, so that the formats the
// documents are written with ("%.*lf", "LF_%ld") give the same text on every machine.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/win/export.h"

ZEV_API std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
ZEV_API std::string FormatV(const char* format, va_list args);

// One number written or read with a format taken from a table rather than from the code
// ("%.2lf", "%ld"): the argument's type follows the format's single conversion, so a
// format that does not fit the number cannot misread the arguments. A format with no
// conversion, more than one, or one that takes no number is not used: writing falls back
// to "%lg", reading fails. A fixed-point conversion ("%.2lf") writes a number of a billion
// or more with an exponent instead ("1.00e+300"), keeping its flags, width and precision.
ZEV_API std::string FormatNumber(const std::string& format, double value);
// TRUE when the text starts with a number the format reads; *value is then that number.
ZEV_API bool ScanNumber(const std::string& text, const std::string& format, double* value);
// Why a number other than 0 typed into a field of that format is not taken, completing "Die
// Eingabe „…“ …": one the format writes as a zero ("0.00" for 0.001 under "%.2lf"), or one so
// small that the machine keeps it only without its full precision (1e-310), whatever the
// format. Empty for any other number, 0 included.
ZEV_API std::string ZeroLookingNumber(const std::string& format, double value);
