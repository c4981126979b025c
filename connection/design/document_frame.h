// The frame every calculation document of both module libraries shares: the document
// announced and opened with its header (name, title and version fields), the variable
// sheet the position keeps embedded at its head, and the document closed however its
// writing ends. A document whose writing an exception cuts short is discarded rather than
// written as if it were whole.
#pragma once

#include <functional>
#include <string>

#include "platform/zvdom/zvdom.h"

class CDocumentFrame {
public:
    CDocumentFrame() = default;
    // Closes a document still open: written when the writing ended, discarded while an
    // exception unwinds.
    ~CDocumentFrame();
    CDocumentFrame(const CDocumentFrame&) = delete;
    CDocumentFrame& operator=(const CDocumentFrame&) = delete;

    // Announces "<library> \"<path>\"" and opens the document at the path.
    void Open(const std::string& library, const std::string& path, int mode, int firstPage,
              const std::string& header);
    // Takes over a document the caller opened: this frame closes it.
    void Adopt();
    // Writes and closes the document now.
    void Close();
    // Discards the document unwritten.
    void Discard();
    bool IsOpen() const { return m_open; }

    // The product version the RTF library gives for the key as "major,minor". Without a
    // comma the whole text is read again: minor equals major. Both are single-precision,
    // as the header prints them.
    struct SVersion {
        float major = 0;
        float minor = 0;
    };
    static SVersion ProductVersion(const char* key);
    // A version text "major,minor" read by that rule.
    static SVersion ParseVersion(const std::string& text);
    // The header of a document with the product version: `name` followed by `fields` (the
    // title and version fields' format, "%cTitel=…%cVersion=  ") with the version, a minor
    // version below 10 written with a leading zero (12,5 is 12.05, 12,15 is 12.15), and the
    // closing empty field. The whole format goes through `translate` before it is filled.
    static std::string ProductHeader(const std::string& name, const std::string& fields, SVersion version,
                                     const std::function<std::string(const std::string&)>& translate);

    // Inserts the variable sheet the position document keeps ("rtfFiles", "vardef"), read
    // back through a folder of this run's own, with `before` (the annotation that opens
    // it) written first; false, and nothing written, when the position keeps none.
    static bool EmbedVariableSheet(ZVHANDLE document, const std::function<void()>& before);

private:
    bool m_open = false;
};
