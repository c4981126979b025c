// Inner workings of the profile library: the open databases and the cross-section objects
// of the process. Not part of the interface.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/kvr/kvr.h"
#include "platform/kvr/section_calculator.h"

namespace kvr {

struct WallLine {
    KVRWLine record{};
    KVRWLineGroup group{};
    int param = 0;
};

// A section as stored: its kind (0 thin-walled, 1 solid) and its wall lines.
struct Section {
    int initType = 0;
    std::vector<WallLine> lines;
};

struct Object {
    Section section;
    bool calculated = false;
    SectionResult result;
};

// A profile's element in the database document it was read from, whose wall lines have not
// been read yet: opening a database reads only names, so that a catalogue listing its
// folders does not decode every section. The document stays open while such an element
// refers to it.
struct UnreadSection {
    std::shared_ptr<const void> document;  // closes the document with the last reference
    long long element = 0;
};

struct Node {
    bool isFolder = true;
    std::string name;            // as the callers see it: at most 35 bytes
    std::vector<Node> children;  // folders only, in stored order
    Section section;             // profiles only; see unread
    // The file's longer name, written back unchanged so that a save merges nothing.
    std::string storedName;
    // Set while section still has to be read from the document.
    std::shared_ptr<const UnreadSection> unread;
};

// The profile's section, read from its document first when it has not been yet.
Section& SectionOf(Node& profile);

// What identifies the content of a file on disk: a save by rename gives a new inode.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = -1, seconds = 0, nanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The graphic options a database keeps for its editor: opaque bytes, zero until set.
using GraphicOptions = std::array<unsigned char, 64>;

struct Database {
    std::string path;
    Node root;
    GraphicOptions graphicOptions{};
    // The file as it was read or last saved, and whether the copy in memory has changes of
    // its own: an unchanged copy follows its file when another program rewrites it.
    FileStamp stamp;
    bool changed = false;
    // The folder member walk.
    const Node* walkFolder = nullptr;
    size_t walkNext = 0;
};

// Objects and databases live in tables keyed by handle; handles are never reused.
struct State {
    std::map<int, std::unique_ptr<Object>> objects;
    std::map<int, std::unique_ptr<Database>> databases;
    int nextObject = 0;
    int nextDatabase = 0;
    // The last report shown for each file: the same findings are shown once.
    std::map<std::string, std::string> reported;
};

State& GetState();
Object* FindObject(int handle);

}  // namespace kvr
