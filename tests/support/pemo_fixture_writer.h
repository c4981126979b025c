// Writes space-frame model files for the tests, field by field: every value is set by a
// name and a byte offset, and the writer keeps the list of fields with their offsets in the
// file, so that a test can change any one of them afterwards (a damaged file, a hostile
// value) without knowing the layout twice.
//
//   PemoDirectoryFile file;                       // "ZV-PEMO " directory format
//   file.Record("KNOT", 3, 120).I32("number", 0, 7).F64("x", 24, 1.5);
//   std::string bytes = file.Bytes();             // also file.Write(path)
//   for (const SPemoFileField& f : file.Fields()) // "KNOT[0].number" at its file offset ...
//
//   PemoPagedFile old(2.0f, 10.5);                // "ISAM" paged format, format and program
//   old.Record("KNOT", 88).I32("number", 0, 7);   // version (the "PEMO" chapter's first
//                                                 // record holds the program version)
//
// Chapters are written in the order of their first record; records of one chapter in the
// order they were added. Header fields have names too: "header.entries", "dir[j].nrec",
// "dir[j].offset", "dir[j].lrec", "dir[j].iver" (directory format), "page[p].next",
// "page[p].first", "header.format" (paged format).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One field of a record or of a file: its name, where it lies, how wide it is and its kind
// ('i' integer, 'f' float32, 'd' float64, 't' text, 'b' bytes).
struct SPemoFileField {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
    char kind = 'i';
};

class PemoFixtureRecord {
public:
    explicit PemoFixtureRecord(std::size_t length) : bytes(length, 0) {}

    PemoFixtureRecord& I32(std::string_view name, std::size_t at, std::int32_t v) {
        return Put(name, at, v, 'i');
    }
    PemoFixtureRecord& I16(std::string_view name, std::size_t at, std::int16_t v) {
        return Put(name, at, v, 'i');
    }
    PemoFixtureRecord& U8(std::string_view name, std::size_t at, std::uint8_t v) {
        return Put(name, at, v, 'i');
    }
    PemoFixtureRecord& F32(std::string_view name, std::size_t at, float v) { return Put(name, at, v, 'f'); }
    PemoFixtureRecord& F64(std::string_view name, std::size_t at, double v) { return Put(name, at, v, 'd'); }
    // A text of raw bytes (Windows-1252), NUL-terminated within `size` bytes.
    PemoFixtureRecord& Text(std::string_view name, std::size_t at, std::size_t size, std::string_view text) {
        Check(at, size);
        std::memset(bytes.data() + at, 0, size);
        std::memcpy(bytes.data() + at, text.data(), std::min(text.size(), size - 1));
        fields.push_back({std::string(name), at, size, 't'});
        return *this;
    }
    PemoFixtureRecord& Bytes(std::string_view name, std::size_t at, std::string_view raw) {
        Check(at, raw.size());
        std::memcpy(bytes.data() + at, raw.data(), raw.size());
        fields.push_back({std::string(name), at, raw.size(), 'b'});
        return *this;
    }

    std::vector<unsigned char> bytes;
    std::vector<SPemoFileField> fields;

private:
    template <typename T>
    PemoFixtureRecord& Put(std::string_view name, std::size_t at, T v, char kind) {
        Check(at, sizeof v);
        std::memcpy(bytes.data() + at, &v, sizeof v);
        fields.push_back({std::string(name), at, sizeof v, kind});
        return *this;
    }
    void Check(std::size_t at, std::size_t size) const {
        if (at + size > bytes.size()) throw std::out_of_range("fixture field beyond its record");
    }
};

namespace pemo_fixture {

template <typename T>
void PutAt(std::string& file, std::size_t at, T v) {
    if (at + sizeof v <= file.size()) std::memcpy(file.data() + at, &v, sizeof v);
}

struct SChapter {
    std::string name;
    int version = 0;
    int lrec = 0;
    std::vector<PemoFixtureRecord> records;
};

inline bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace pemo_fixture

// The current directory format.
class PemoDirectoryFile {
public:
    // Appends a record of `lrec` bytes to the chapter (made at its first record, with that
    // version and length).
    PemoFixtureRecord& Record(const std::string& chapter, int version, int lrec) {
        auto& c = Chapter(chapter, version, lrec);
        c.records.emplace_back(static_cast<std::size_t>(lrec));
        return c.records.back();
    }
    // A chapter without records (an entry with nrec 0).
    void Empty(const std::string& chapter, int version, int lrec) { Chapter(chapter, version, lrec); }

    std::string Bytes() const {
        m_fields.clear();
        const std::size_t n = m_chapters.size();
        std::size_t size = 32 + 32 * n;
        for (const auto& c : m_chapters) size += c.records.size() * static_cast<std::size_t>(c.lrec);
        std::string file(size, '\0');
        std::memcpy(file.data(), "ZV-PEMO ", 8);
        Field(file, "header.entries", 12, static_cast<std::int32_t>(n));
        std::size_t data = 32 + 32 * n;
        for (std::size_t j = 0; j < n; ++j) {
            const auto& c = m_chapters[j];
            const std::size_t at = 32 + 32 * j;
            const std::string dir = "dir[" + std::to_string(j) + "].";
            std::memcpy(file.data() + at, c.name.data(), std::min<std::size_t>(c.name.size(), 8));
            m_fields.push_back({dir + "name", at, 8, 'b'});
            Field(file, dir + "nrec", at + 16, static_cast<std::int32_t>(c.records.size()));
            Field(file, dir + "offset", at + 20, static_cast<std::int32_t>(data));
            Field(file, dir + "lrec", at + 24, static_cast<std::int32_t>(c.lrec));
            Field(file, dir + "iver", at + 28, static_cast<std::int32_t>(c.version));
            for (std::size_t k = 0; k < c.records.size(); ++k) {
                const auto& r = c.records[k];
                std::memcpy(file.data() + data, r.bytes.data(), r.bytes.size());
                for (const auto& f : r.fields)
                    m_fields.push_back(
                        {c.name + "[" + std::to_string(k) + "]." + f.name, data + f.offset, f.size, f.kind});
                data += r.bytes.size();
            }
        }
        return file;
    }
    // The fields of the file that Bytes() made last.
    const std::vector<SPemoFileField>& Fields() const { return m_fields; }
    bool Write(const std::string& path) const { return pemo_fixture::WriteFile(path, Bytes()); }

private:
    pemo_fixture::SChapter& Chapter(const std::string& name, int version, int lrec) {
        for (auto& c : m_chapters)
            if (c.name == name) return c;
        m_chapters.push_back({name, version, lrec, {}});
        return m_chapters.back();
    }
    void Field(std::string& file, const std::string& name, std::size_t at, std::int32_t v) const {
        pemo_fixture::PutAt(file, at, v);
        m_fields.push_back({name, at, 4, 'i'});
    }

    std::vector<pemo_fixture::SChapter> m_chapters;
    mutable std::vector<SPemoFileField> m_fields;
};

// The older paged format: 272-byte pages after an 8-byte head; page 1 the header, then one
// directory page per chapter (a ring from page 2), then the record pages of each chapter (a
// ring per chapter, one record per page).
class PemoPagedFile {
public:
    static constexpr std::size_t kPage = 272;

    PemoPagedFile(float formatVersion, double programVersion)
        : m_format(formatVersion), m_program(programVersion) {}

    // Appends a record (at most 264 bytes) to the chapter. The program version goes into the
    // first PEMO record at its offset 20 unless a test sets it there itself.
    PemoFixtureRecord& Record(const std::string& chapter, int lrec) {
        for (auto& c : m_chapters)
            if (c.name == chapter) return c.records.emplace_back(static_cast<std::size_t>(lrec));
        m_chapters.push_back({chapter, 1, lrec, {}});
        return m_chapters.back().records.emplace_back(static_cast<std::size_t>(lrec));
    }

    std::string Bytes() const {
        m_fields.clear();
        std::size_t pages = 1 + m_chapters.size();
        for (const auto& c : m_chapters) pages += c.records.size();
        std::string file(8 + pages * kPage, '\0');
        std::memcpy(file.data() + 4, "ISAM", 4);
        Field(file, "header.format", 8, m_format, 'f');
        std::memcpy(file.data() + 16, "PEMO", 4);
        std::int32_t recordPage = static_cast<std::int32_t>(2 + m_chapters.size());
        for (std::size_t j = 0; j < m_chapters.size(); ++j) {
            const auto& c = m_chapters[j];
            const std::int32_t page = static_cast<std::int32_t>(2 + j);
            const std::int32_t next = j + 1 < m_chapters.size() ? page + 1 : 2;
            const std::size_t at = Offset(page);
            const std::string dir = "page[" + std::to_string(page) + "].";
            Field(file, dir + "next", at, next, 'i');
            std::memcpy(file.data() + at + 8, c.name.data(), std::min<std::size_t>(c.name.size(), 4));
            Field(file, dir + "first", at + 20, recordPage, 'i');
            const std::int32_t first = recordPage;
            for (std::size_t k = 0; k < c.records.size(); ++k, ++recordPage) {
                const std::size_t rat = Offset(recordPage);
                const std::int32_t after = k + 1 < c.records.size() ? recordPage + 1 : first;
                Field(file, "page[" + std::to_string(recordPage) + "].next", rat, after, 'i');
                const auto& r = c.records[k];
                std::memcpy(file.data() + rat + 8, r.bytes.data(),
                            std::min<std::size_t>(r.bytes.size(), 264));
                const std::string prefix = c.name + "[" + std::to_string(k) + "].";
                bool versionSet = false;
                for (const auto& f : r.fields) {
                    m_fields.push_back({prefix + f.name, rat + 8 + f.offset, f.size, f.kind});
                    versionSet = versionSet || f.offset == 20;
                }
                if (c.name == "PEMO" && k == 0 && !versionSet)
                    Field(file, prefix + "program", rat + 8 + 20, m_program, 'd');
            }
        }
        return file;
    }
    const std::vector<SPemoFileField>& Fields() const { return m_fields; }
    bool Write(const std::string& path) const { return pemo_fixture::WriteFile(path, Bytes()); }

    static std::size_t Offset(std::int32_t page) { return 8 + (static_cast<std::size_t>(page) - 1) * kPage; }

private:
    template <typename T>
    void Field(std::string& file, const std::string& name, std::size_t at, T v, char kind) const {
        pemo_fixture::PutAt(file, at, v);
        m_fields.push_back({name, at, sizeof v, kind});
    }

    float m_format;
    double m_program;
    std::vector<pemo_fixture::SChapter> m_chapters;
    mutable std::vector<SPemoFileField> m_fields;
};

// The field of that name in a list (nullptr when there is none).
inline const SPemoFileField* FindPemoField(const std::vector<SPemoFileField>& fields, std::string_view name) {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}
