#include "framework/ui/choice_item_list.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/combo_box.h"

namespace {

// The position of the first element equal to `wanted`, or -1.
template <typename T>
int PositionOf(const std::vector<T>& list, const T& wanted) {
    const auto found = std::find(list.begin(), list.end(), wanted);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void CChoiceItemList::Add(int option, int id, double value, const std::string& text) {
    m_Options.push_back(option);
    m_Ids.push_back(id);
    m_Values.push_back(value);
    m_Texts.push_back(text);
}

void CChoiceItemList::Add(int id, double value, const std::string& text) {
    Add(GetCount(), id, value, text);
}

void CChoiceItemList::Add(int id, const std::string& text) {
    Add(GetCount(), id, GetCount(), text);
}

void CChoiceItemList::Add(double value, const std::string& text) {
    Add(GetCount(), GetCount(), value, text);
}

void CChoiceItemList::Add(const std::string& text) {
    Add(GetCount(), GetCount(), GetCount(), text);
}

void CChoiceItemList::AddStrings(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Add(text);
}

int CChoiceItemList::FindOption(int option) const {
    return PositionOf(m_Options, option);
}

int CChoiceItemList::OptionOfId(int id, int def) const {
    const int at = PositionOf(m_Ids, id);
    return at < 0 ? def : m_Options[at];
}

int CChoiceItemList::OptionOfValue(double value, int def) const {
    const int at = PositionOf(m_Values, value);
    return at < 0 ? def : m_Options[at];
}

int CChoiceItemList::OptionOfText(const std::string& text, int def) const {
    const int at = PositionOf(m_Texts, text);
    return at < 0 ? def : m_Options[at];
}

int CChoiceItemList::IdOfOption(int option, int def) const {
    const int at = FindOption(option);
    return at < 0 ? def : m_Ids[at];
}

double CChoiceItemList::ValueOfOption(int option, double def) const {
    const int at = FindOption(option);
    return at < 0 ? def : m_Values[at];
}

std::string CChoiceItemList::TextOfOption(int option, const std::string& def) const {
    const int at = FindOption(option);
    return at < 0 ? def : m_Texts[at];
}

int CChoiceItemList::IdOfText(const std::string& text, int def) const {
    return IdOfOption(OptionOfText(text, -1), def);
}

void CChoiceItemList::Clear() {
    m_Options.clear();
    m_Ids.clear();
    m_Values.clear();
    m_Texts.clear();
    m_LinkedLists.clear();
    m_SubLists.clear();
}

int CChoiceItemList::Remove(int id) {
    const int at = PositionOf(m_Ids, id);
    if (at < 0) return GetCount();
    m_Options.erase(m_Options.begin() + at);
    m_Ids.erase(m_Ids.begin() + at);
    m_Values.erase(m_Values.begin() + at);
    m_Texts.erase(m_Texts.begin() + at);
    for (std::size_t i = 0; i < m_Options.size(); ++i) m_Options[i] = static_cast<int>(i);
    return GetCount();
}

void CChoiceItemList::SetSubList(int id, const CChoiceItemList& list) {
    const int k = OptionOfId(id, 0);
    if (k < 0) return;
    // Copied before resizing: `list` may be one of our own sub-lists.
    CChoiceItemList copy = list;
    if (m_SubLists.size() <= static_cast<std::size_t>(k)) m_SubLists.resize(k + 1);
    m_SubLists[k] = std::move(copy);
}

CChoiceItemList CChoiceItemList::GetSubList(int id) const {
    const int k = OptionOfId(id, 0);
    if (k < 0 || static_cast<std::size_t>(k) >= m_SubLists.size()) return {};
    return m_SubLists[k];
}

void CChoiceItemList::SetLinkedList(int id, CChoiceItemList* list) {
    const int k = OptionOfId(id, 0);
    if (k < 0) return;
    if (m_LinkedLists.size() <= static_cast<std::size_t>(k)) m_LinkedLists.resize(k + 1, nullptr);
    m_LinkedLists[k] = list;
}

CChoiceItemList* CChoiceItemList::GetLinkedList(int id) const {
    const int k = OptionOfId(id, 0);
    if (k < 0 || static_cast<std::size_t>(k) >= m_LinkedLists.size()) return nullptr;
    return m_LinkedLists[k];
}

void CChoiceItemList::FillComboBox(CComboBox* combo, int sel) const {
    if (!combo) return;
    combo->ResetContent();
    for (const std::string& text : m_Texts) combo->AddString(text);
    if (sel >= 0) combo->SetCurSel(sel);
}
