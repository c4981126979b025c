// libFuzzer target: the reader of `zevhost edit`'s lines takes any bytes without harm. A
// script that reads gives actions whose blocks nest no deeper than the reader allows and
// whose lines are no longer than it reads; every line reads the same when read alone.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/edit_script.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void CheckAction(const SEditAction& action, int depth) {
    FuzzCheck(depth <= kMaxEditBlockDepth);
    FuzzCheck(action.line.size() <= kMaxEditLineLength);
    FuzzCheck(action.verb != EEditVerb::Ok && action.verb != EEditVerb::Cancel);
    FuzzCheck(action.block.empty() || action.verb == EEditVerb::Modal);
    if (action.verb != EEditVerb::Modal) {
        // the line as the transcript prints it reads back to the same action
        std::string error;
        const auto again = ParseEditLine(action.line, action.lineNumber, error);
        FuzzCheck(again && again->verb == action.verb && again->value == action.value &&
                  again->target.id == action.target.id && again->target.text == action.target.text);
    }
    for (const SEditAction& inner : action.block) CheckAction(inner, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto actions = ReadEditScript(text, error);
    for (const SEditAction& action : actions) CheckAction(action, 0);
    std::string words;
    SplitEditLine(text.substr(0, kMaxEditLineLength), words);
    return 0;
}
