// Texts of the load-combination data and dialogs: translated in the section
// "mirbel_i_common" with the context "LKDlg", and shown in the class library's box.
#pragma once

#include <string>
#include <string_view>

std::string LKText(std::string_view text);
// Shows the text as it stands (OK button).
void LKMessage(const std::string& text);
// Translates, then formats the number into the translated text ("%d").
void LKMessage(std::string_view text, int number);
