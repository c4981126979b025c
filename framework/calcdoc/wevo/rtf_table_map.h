// The colour table, font table or style sheet of an RTF header, parsed into entries with
// their texts, numbers and keys (colour components, font and style names). The calculation
// document's body refers to entries by number; merging it into an output document maps
// those numbers onto the template's entries by key, and formula extraction finds the
// Symbol and Arial fonts by name.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"
#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"

class CWevoRichEditCtrl::CRtfTableMap {
public:
    virtual ~CRtfTableMap() = default;
    CRtfTableMap(const CRtfTableMap&) = delete;
    CRtfTableMap& operator=(const CRtfTableMap&) = delete;

    // The table as RTF: its keyword, the entry texts and the closing brace.
    virtual void ToRtf(std::string& out) const = 0;
    // The number an added entry gets.
    virtual int GetNextFreeNumber() const = 0;
    // Moves pos from the start of an entry behind it (fonts and styles: onto the table's
    // closing brace after the last entry); TRUE when another entry follows.
    virtual BOOL FindEntryEnd(std::string_view text, int& pos) const = 0;
    // The number by which the body refers to the entry at that position.
    virtual int GetEntryNumber(int position, const std::string& entryText) const = 0;
    virtual std::string GetEntryKey(const std::string& entryText) const = 0;
    // Makes the entry's text carry the new number.
    virtual void RenumberEntry(int position, int newNumber) = 0;

    // Parses the table behind the first occurrence of the keyword in chunk 0. start is the
    // keyword's position and end the table's end (-1 both when there is no such table).
    void Parse(const CRtfChunkBuffer& rtf, const char* keyword, int* start, int* end);
    // Appends an entry under the key (not made unique) and answers its position.
    int AddEntry(int number, const std::string& text, const std::string& key);
    // The position of the key, -1 when absent.
    int FindKey(const std::string& key) const;

    // An index outside the table raises CInvalidArgException.
    int GetCount() const { return static_cast<int>(texts.size()); }
    const std::string& GetText(int i) const;
    std::string GetKey(int i) const;
    int GetNumber(int i) const;

protected:
    // entryMark: the character every entry text holds (';' for colours, '{' otherwise), so
    // that an empty table yields no entry.
    explicit CRtfTableMap(char entryMark) : m_entryMark(entryMark) {}

    std::string& EntryText(int i);
    // The lowest number from `first` up that no entry uses.
    int LowestFreeNumber(int first) const;

private:
    // A key as its stem and the count of underscores behind it, so that keys made unique
    // by appending "_" cost no more than their stem however many entries share it.
    struct SKey {
        std::string stem;
        std::size_t underscores = 0;
        auto operator<=>(const SKey&) const = default;
    };
    static SKey SplitKey(std::string_view key);
    int AppendEntry(std::string text, int number, const SKey& key);

    std::vector<std::string> texts;
    std::vector<SKey> keys;
    std::vector<int> numbers;
    std::map<SKey, int> keyMap;

    char m_entryMark;
    std::map<SKey, std::size_t> m_uniqueFrom;  // per key asked for: below this count all are taken
    std::set<int> m_usedNumbers;
    mutable int m_freeFirst = 0, m_freeFrom = 0;  // every number in [m_freeFirst, m_freeFrom) is used
};

// Colours are numbered by position; an entry ends at ';'.
class CWevoRichEditCtrl::CRtfColorTable : public CWevoRichEditCtrl::CRtfTableMap {
public:
    CRtfColorTable() : CRtfTableMap(';') {}
    void ToRtf(std::string& out) const override;
    int GetNextFreeNumber() const override { return GetCount(); }
    BOOL FindEntryEnd(std::string_view text, int& pos) const override;
    int GetEntryNumber(int position, const std::string&) const override { return position; }
    std::string GetEntryKey(const std::string& entryText) const override;
    void RenumberEntry(int, int) override {}
};

// Fonts are numbered by their \f; an entry is a group.
class CWevoRichEditCtrl::CRtfFontTable : public CWevoRichEditCtrl::CRtfTableMap {
public:
    CRtfFontTable() : CRtfTableMap('{') {}
    void ToRtf(std::string& out) const override;
    int GetNextFreeNumber() const override { return LowestFreeNumber(0); }
    BOOL FindEntryEnd(std::string_view text, int& pos) const override;
    int GetEntryNumber(int position, const std::string& entryText) const override;
    std::string GetEntryKey(const std::string& entryText) const override;
    void RenumberEntry(int position, int newNumber) override;
};

// Styles are numbered by their \s (0 without one); an entry is a group.
class CWevoRichEditCtrl::CRtfStyleTable : public CWevoRichEditCtrl::CRtfTableMap {
public:
    CRtfStyleTable() : CRtfTableMap('{') {}
    void ToRtf(std::string& out) const override;
    int GetNextFreeNumber() const override { return LowestFreeNumber(1); }
    BOOL FindEntryEnd(std::string_view text, int& pos) const override;
    int GetEntryNumber(int position, const std::string& entryText) const override;
    std::string GetEntryKey(const std::string& entryText) const override;
    void RenumberEntry(int position, int newNumber) override;
};
