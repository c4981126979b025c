// The colour, font and style tables of a document's header, parsed into entries with
// their numbers, texts and keys (colour components, font and style names), so that the
// references of an inserted document can be mapped onto the output's tables: entries are
// matched by key and the missing ones are added under free numbers. The output's header
// is written from these tables when the document is closed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class RtfTableKind { Color, Font, Style };

// Old number → new number, one map per kind of reference.
struct RtfNumberMaps {
    std::map<int, int> colors, fonts, styles;
};

class RtfHeaderTable {
public:
    struct Entry {
        int number = 0;
        std::string key;         // empty for entries that are never matched (character styles)
        std::string text;        // the entry as written in the table
        std::string formatting;  // styles: the formatting words of the style
    };

    explicit RtfHeaderTable(RtfTableKind kind) : m_kind(kind) {}

    // Reads the table from its whole group ("{\colortbl …}", "{\fonttbl …}", "{\stylesheet …}").
    void Parse(std::string_view group);
    std::string ToRtf() const;

    const std::vector<Entry>& entries() const { return m_entries; }
    const Entry* FindByNumber(int number) const;
    const Entry* FindByKey(std::string_view key) const;
    // The colour's number, added to the table when it has none.
    int EnsureColor(int red, int green, int blue);
    // Maps every entry of the other table onto this one, adding the missing entries; the
    // texts of added fonts and styles are renumbered with the maps filled so far.
    std::map<int, int> Merge(const RtfHeaderTable& other, const RtfNumberMaps& maps);
    // Adds the entries of the other table whose numbers this one lacks, under those
    // numbers: colours at the positions beyond this table's own, fonts and styles by number.
    void AddMissing(const RtfHeaderTable& other);

private:
    Entry ParseEntry(std::string_view text, int position) const;
    int NextFreeNumber() const;

    RtfTableKind m_kind;
    std::vector<Entry> m_entries;
};

// The text with its colour (\cf, \cb, \highlight, cell and border colours), font (\f) and
// style (\s) references renumbered by the maps; numbers without a mapping stay.
std::string RenumberReferences(std::string_view rtf, const RtfNumberMaps& maps);
