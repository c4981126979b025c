// libFuzzer target: any bytes read as RTF (inserted files, pasted text) give a document or
// an empty one, never a crash, a hang or a sanitizer report.
#include <cstdint>
#include <string_view>

#include "platform/richedit/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RichDocument doc = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const RichParagraph* p : doc.Paragraphs()) (void)p->Text();
    return 0;
}
