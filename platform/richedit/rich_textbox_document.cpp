// The Rich Textbox's text view: one document of the RichEdit model behind the control of
// platform/ui, which registers nothing itself (it lies below this library).
#include <memory>

#include "platform/richedit/rich_edit_state.h"
#include "platform/richedit/rich_rtf_writer.h"
#include "platform/richedit/rtf_reader.h"

namespace {

class TextboxDocument final : public RichTextboxDocument {
public:
    TextboxDocument() { NormalizeStory(m_doc); }

    void Load(std::string_view content) override {
        m_doc = IsRtf(content) ? ReadRtf(content) : PlainTextStory(content);
        NormalizeStory(m_doc);
    }
    void SetText(std::string_view text) override {
        m_doc = PlainTextStory(text);
        NormalizeStory(m_doc);
    }
    std::string Text() const override { return StoryText(m_doc); }
    std::string Rtf() const override { return WriteRichRtf(m_doc); }

private:
    RichDocument m_doc;
};

}  // namespace

std::unique_ptr<RichTextboxDocument> MakeRichTextboxDocument() {
    return std::make_unique<TextboxDocument>();
}
