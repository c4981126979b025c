// Reads an enhanced metafile back into its records, so tests can check what was written.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct EmfRecord {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    std::size_t offset = 0;  // of the record in the file
};

inline std::uint32_t EmfU32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<size_t>(i)));
    return v;
}

inline std::int32_t EmfI32(const std::string& bytes, std::size_t at) {
    return static_cast<std::int32_t>(EmfU32(bytes, at));
}

// The records in order; stops at a record whose size is not a positive multiple of four or
// runs past the end (the returned list then ends early, which the tests notice).
inline std::vector<EmfRecord> ReadEmfRecords(const std::string& bytes) {
    std::vector<EmfRecord> records;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        const EmfRecord r{EmfU32(bytes, at), EmfU32(bytes, at + 4), at};
        if (r.size < 8 || r.size % 4 || at + r.size > bytes.size()) break;
        records.push_back(r);
        at += r.size;
    }
    return records;
}

inline std::vector<std::uint32_t> EmfTypes(const std::vector<EmfRecord>& records) {
    std::vector<std::uint32_t> types;
    for (const EmfRecord& r : records) types.push_back(r.type);
    return types;
}
