// Reversible escaping of element and attribute names into XML names, and the check of
// which texts an XML 1.0 attribute can carry as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/export.h"

namespace zvdom {

// The XML form of a caller's name: characters not allowed at their place and ":" become
// "_xHHHH_", and the "_" of a literal "_xHHHH_" is escaped too. "" has no XML form and
// gives "".
std::string EscapeName(std::string_view name);
// True when the name is its own XML form (nothing to escape).
bool IsPlainName(std::string_view name);
// The caller's name back from its XML form.
std::string UnescapeName(std::string_view xmlName);
// A name read from a file as a valid XML name without a colon: itself when it is one, else the
// XML form of the caller's name it stands for, each byte that is no UTF-8 read as U+FFFD
// ("x:y" becomes "x_x003A_y", callers see "x:y").
std::string ValidXmlName(std::string_view xmlName);
// True when the name is ASCII and its own XML form without a colon: a name read from a file
// that needs no normalizing (ValidXmlName gives it back as it is).
bool IsAsciiXmlName(std::string_view name);
// The ways a scan can test a block of bytes at once; the fastest this processor has is taken.
// Each gives the same results: they are named so that a test can hold every one a machine
// has to that.
enum class BlockTest { kPortable, kSse2, kAvx2 };
ZEV_API bool HasBlockTest(BlockTest test);
// True when the text is valid UTF-8 without control characters other than tab, line feed
// and carriage return.
bool IsXmlSafeText(std::string_view text);
ZEV_API bool IsXmlSafeText(std::string_view text, BlockTest test);
// The length of the leading part of a file's bytes that holds only printable ASCII, tabs and
// line ends and no character reference ("&#"): every name and value parsed from such a file is
// XML-safe text. A "&" at the very end is left out (what follows decides).
std::size_t PlainXmlPrefix(std::string_view raw);
ZEV_API std::size_t PlainXmlPrefix(std::string_view raw, BlockTest test);
// The same, noting where each ":" of the prefix stands (offsets into `raw`, ascending, appended):
// the only places where a name of a plain file may need normalizing.
std::size_t PlainXmlPrefix(std::string_view raw, std::vector<std::size_t>& colons);
ZEV_API std::size_t PlainXmlPrefix(std::string_view raw, BlockTest test, std::vector<std::size_t>& colons);

}  // namespace zvdom
