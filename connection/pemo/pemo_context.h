// The one context of the model database: the record store, the open model file, the
// load-combination table, the loader's handles and the progress reports. The dbm_, dbs_
// and koll_ functions work on it; a test resets it so that nothing carries from one load
// to the next.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "connection/pemo/pemo_progress.h"

// One chapter of the store: `mrec` slots of records of `lrec` bytes.
struct SPemoChapter {
    std::int32_t mrec = 0;
    std::int32_t nrec = 0;
    std::int32_t lrec = 0;
    std::int32_t iver = 0;
    std::int32_t ndif = 0;
    std::int32_t nsrt = 0;
    char name[8] = {};
    // each slot is empty or holds one record of `lrec` bytes; the records live in blocks
    // that the chapter owns, so that a million records are not a million allocations
    std::vector<unsigned char*> slots;
    std::size_t firstFree = 0;  // no slot below this one is empty
    std::vector<std::int32_t> sortIndex;
    std::vector<std::unique_ptr<unsigned char[]>> blocks;  // kept by a clear, for the next records
    std::size_t blockInUse = 0;                            // blocks handed out since the last clear
    std::size_t blockLeft = 0;                             // unused records of the current block
    std::vector<unsigned char*> freeRecords;               // records of deleted slots, used again first
};

// The model file open for reading (one at a time), read through a window of its bytes.
struct SPemoReader {
    int fd = -1;
    std::int64_t size = 0;
    bool paged = false;
    // directory format
    std::int32_t entries = 0;
    std::int32_t nrec = 0;
    std::int32_t lrec = 0;
    std::int32_t read = 0;
    std::int64_t position = 0;
    // paged format
    std::int32_t firstPage = 0;
    std::int32_t nextPage = 0;
    std::int64_t pagesLeft = 0;  // a record ring is walked at most once round the file
    // the window
    std::vector<unsigned char> window;
    std::int64_t windowStart = 0;
};

struct SPemoContext {
    std::vector<SPemoChapter> chapters;
    std::vector<std::unique_ptr<unsigned char[]>> spareBlocks;  // of released chapters, for the next
    SPemoReader reader;
    // the coefficient table, 1001 rows; a row never set is all zero and holds no bytes
    std::vector<std::unique_ptr<unsigned char[]>> koll;
    double fileVersion = 0.0;
    int globalDb = -1;
    int positionDb = -1;
    // another global cross-section database the user chose, replacing the installation's
    // in the profile dialog while open
    int chosenGlobalDb = -1;
    // the profile objects the cross-section link made for the stations of records: only these
    // are released, never an object of another part of the program whose handle a record
    // read from a file happens to hold
    std::set<int> profileHandles;
    SPemoProgressState progress;
};

SPemoContext& PemoContext();
// Releases chapters taken out of the store (a previous model), keeping their blocks.
void PemoReleaseChapters(std::vector<SPemoChapter>& chapters);
// Closes the file and the cross-section databases and empties everything, as at start-up.
void PemoResetContext();

// A message of the model database to the RTF library's message output, as it stands
// (texts that do not address the user) ...
void RtfMessageRaw(const std::string& text);
// ... or translated first (texts that do).
void PemoUserMessage(const std::string& text);
// The German text translated for the user (the texts of the model database's messages).
std::string PemoTranslate(const std::string& text);
