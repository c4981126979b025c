// Reads and writes a current-user hive of 20,000 keys with 5 values each (about 4 MB of
// text), reads single values from it while it stays unchanged, and reads and writes a hive
// that holds a 1 MB binary value.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/temp_folder.h"
#include "platform/win/registry.h"

namespace {

constexpr int kGroups = 200;
constexpr int kKeysPerGroup = 100;  // 20,000 keys
constexpr int kSingleReads = 10000;

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string made = BenchTempFolder("registrybench");
        ::setenv("ZEV_USER_DIR", (made + "/user").c_str(), 1);
        ::setenv("ZEV_INSTALL_DIR", (made + "/install").c_str(), 1);
        std::filesystem::create_directories(made + "/user/registry");
        return made;
    }();
    return folder;
}

std::string KeyPath(int group, int key) {
    return "Software\\ZEV\\Bench\\Group" + std::to_string(group) + "\\Position" + std::to_string(key);
}

// A hive as the settings of many positions would make it: texts, numbers, records, lists.
void WriteLargeHive() {
    std::string text = "Windows Registry Editor Version 5.00\n";
    char line[160];
    for (int g = 0; g < kGroups; ++g) {
        for (int k = 0; k < kKeysPerGroup; ++k) {
            text += "\n[HKEY_CURRENT_USER\\" + KeyPath(g, k) + "]\n";
            std::snprintf(line, sizeof line, "\"name\"=\"Pfette %d.%d\"\n", g, k);
            text += line;
            std::snprintf(line, sizeof line, "\"dispFlags\"=dword:%08x\n", g * 1000 + k);
            text += line;
            std::snprintf(line, sizeof line,
                          "\"rect\"=hex:%02x,00,00,00,10,00,00,00,20,00,00,00,30,00,00,00\n", k);
            text += line;
            std::snprintf(line, sizeof line, "\"iZoom\"=\"%d\"\n", k % 12);
            text += line;
            text += "\"projectLRU\"=hex(7):61,00,62,00,63,00,00,00\n";
        }
    }
    const std::string file = RegHiveFile(HKEY_CURRENT_USER);
    std::ofstream(file + ".new", std::ios::binary) << text;
    std::filesystem::rename(file + ".new", file);
}

void WriteMegabyteHive() {
    std::string text =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEV\\Blob]\n\"blob\"=hex:";
    for (int i = 0; i < (1 << 20); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, i ? ",%02x" : "%02x", (i * 7) & 0xff);
        text += byte;
    }
    text += "\n";
    const std::string file = RegHiveFile(HKEY_CURRENT_USER);
    std::ofstream(file + ".new", std::ios::binary) << text;
    std::filesystem::rename(file + ".new", file);
}

std::int64_t HiveSize() {
    return static_cast<std::int64_t>(std::filesystem::file_size(RegHiveFile(HKEY_CURRENT_USER)));
}

// Gives the hive file a new modification time, as a write by another process would: the
// next call reads it again.
void Touch() {
    static long nanoseconds = 0;
    const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, ++nanoseconds % 1000000000}};
    ::utimensat(AT_FDCWD, RegHiveFile(HKEY_CURRENT_USER).c_str(), times, 0);
}

// Opening a key after another process changed the hive reads and parses the whole file.
void ReadHive(benchmark::State& state) {
    for (auto _ : state) {
        Touch();
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\ZEV", 0, KEY_READ, &key) != 0) {
            state.SkipWithError("the hive did not read");
            break;
        }
        RegCloseKey(key);
    }
    state.SetBytesProcessed(state.iterations() * HiveSize());
}

// Setting one value writes the whole hive.
void WriteHive(benchmark::State& state) {
    HKEY key = nullptr;
    RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(7, 7).c_str(), 0, KEY_ALL_ACCESS, &key);
    DWORD number = 0;
    for (auto _ : state) {
        ++number;
        if (RegSetValueExA(key, "dispFlags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4) != 0) {
            state.SkipWithError("the value was not written");
            break;
        }
    }
    RegCloseKey(key);
    state.SetBytesProcessed(state.iterations() * HiveSize());
}

void BM_ReadHive_20000Keys(benchmark::State& state) {
    WriteLargeHive();
    ReadHive(state);
}

void BM_WriteHive_20000Keys(benchmark::State& state) {
    WriteLargeHive();
    WriteHive(state);
}

// 10,000 value reads from distinct keys of an unchanged hive.
void BM_QueryValue_UnchangedHive(benchmark::State& state) {
    WriteLargeHive();
    std::vector<HKEY> keys;
    for (int i = 0; i < kSingleReads; ++i) {
        HKEY key = nullptr;
        RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(i % kGroups, i / kGroups).c_str(), 0, KEY_READ, &key);
        keys.push_back(key);
    }
    char buffer[64];
    for (auto _ : state) {
        for (HKEY key : keys) {
            DWORD size = sizeof buffer;
            if (RegQueryValueExA(key, "name", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) !=
                0) {
                state.SkipWithError("a value is missing");
                break;
            }
        }
    }
    for (HKEY key : keys) RegCloseKey(key);
    state.counters["per_read"] = benchmark::Counter(
        kSingleReads, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadHive_MegabyteValue(benchmark::State& state) {
    WriteMegabyteHive();
    ReadHive(state);
}

void BM_WriteHive_MegabyteValue(benchmark::State& state) {
    WriteMegabyteHive();
    HKEY key = nullptr;
    RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\ZEV\\Blob", 0, KEY_ALL_ACCESS, &key);
    DWORD number = 0;
    for (auto _ : state) {
        ++number;
        RegSetValueExA(key, "count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    }
    RegCloseKey(key);
    state.SetBytesProcessed(state.iterations() * HiveSize());
}

BENCHMARK(BM_ReadHive_20000Keys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHive_20000Keys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryValue_UnchangedHive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHive_MegabyteValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHive_MegabyteValue)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
