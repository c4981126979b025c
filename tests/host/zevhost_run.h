// zevhost from the installation image, run as a user runs it, for the host's command tests.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

extern char** environ;

struct SRun {
    int status = -1;
    std::string output;
};

// Runs zevhost (the test build's, unless another program is named) with an argument vector,
// its output (both streams) kept; the user folder is the test's own. `environment` entries
// ("NAME=value") replace the caller's.
inline SRun ZevhostOnce(const TempDir& dir, const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}, const std::string& program = {}) {
    std::vector<std::string> all{program.empty() ? ImagePath("prog/zevhost") : program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"ZEV_USER_DIR=" + dir.path()};
    env.insert(env.end(), environment.begin(), environment.end());
    const auto replaced = [&](const std::string& entry) {
        for (const std::string& e : environment)
            if (entry.compare(0, e.find('=') + 1, e, 0, e.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("ZEV_", 0) != 0 && !replaced(*e)) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string out = dir / "zevhost.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    SRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// The lines of an edit's transcript that name a stored value its saves changed, added or
// removed ("changed: …"), in their order.
inline std::vector<std::string> ChangedLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, 9, "changed: ") == 0)
            lines.push_back(line.substr(at));
    }
    return lines;
}

// Whether an edit's transcript says it saved the position.
inline bool SavedByEdit(const std::string& output) {
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(' ') != std::string::npos &&
            line.substr(line.find_first_not_of(' ')) == "saved")
            return true;
    return false;
}

// Runs zevhost as `ZevhostOnce` does. After an edit that saved its position, the position is
// saved once more with no edit, in a copy: a page saves what the next read gives, so that
// save must write the same bytes (every page script's saved file is held to it).
inline SRun Zevhost(const TempDir& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment = {}, const std::string& program = {}) {
    SRun run = ZevhostOnce(dir, args, environment, program);
    if (args.size() < 3 || args[0] != "edit" || run.status != 0 || !SavedByEdit(run.output)) return run;
    const std::filesystem::path position = args[1];
    const std::string copy = dir / ("fixed_point_" + position.filename().string());
    std::filesystem::copy_file(position, copy, std::filesystem::copy_options::overwrite_existing);
    const std::string given = TempDir::Read(copy);
    const std::string script = dir / "fixed_point_save.txt";
    std::ofstream(script) << "save\n";
    const SRun again = ZevhostOnce(dir, {"edit", copy, script}, environment, program);
    const std::string saved = TempDir::Read(copy);
    if (again.status != 0 || saved != given) {
        std::string changes;
        for (const std::string& line : ChangedLines(again.output)) changes += line + "\n";
        ADD_FAILURE() << "a save with no edit after the edit of " << position.filename().string()
                      << " changed it (exit status " << again.status << "):\n"
                      << (changes.empty() ? again.output : changes);
    }
    std::filesystem::remove(copy);
    return run;
}

// One sample per module the edit opens (two for the beam support's kinds); a module is added
// by its line.
inline constexpr const char* kModuleSamples[] = {
    "hanger_h1.zvx",        "lap_joint_h2.zvx",   "dowel_circle_h3.zvx", "splice_plate_h4.zvx",
    "slotted_plate_h5.zvx", "step_joint_h6.zvx",  "beam_support_h7.zvx", "beam_support_notch_h7.zvx",
    "roof_h8.zvx",          "compression_h9.zvx", "glued_rods_h10.zvx",  "composite_q1.zvx",
    "composite_q2.zvx",     "wall_panel.zvx",     "storey_t2.zvx",
};

// A copy of the sample `name` of examples/ in the test's folder.
inline std::string Sample(const TempDir& dir, const char* name) {
    const std::string position = dir / name;
    std::filesystem::copy_file(SourcePath(std::string("examples/") + name), position,
                               std::filesystem::copy_options::overwrite_existing);
    return position;
}

// A copy of the sample `name` in which the attribute whose opening quote ends the
// `occurrence`-th match of `attribute` (from 0) holds `value`, the file's other bytes as they
// were (a sample is saved as a save with no edit writes it).
inline std::string SampleStoring(const TempDir& dir, const char* name, const std::regex& attribute,
                                 int occurrence, const std::string& value) {
    const std::string position = Sample(dir, name);
    std::string xml = TempDir::Read(position);
    auto match = std::sregex_iterator(xml.begin(), xml.end(), attribute);
    for (int i = 0; i < occurrence && match != std::sregex_iterator(); ++i) ++match;
    EXPECT_TRUE(match != std::sregex_iterator()) << name;
    if (match == std::sregex_iterator()) return position;
    const std::size_t from = static_cast<std::size_t>(match->position(0) + match->length(0));
    xml.replace(from, xml.find('"', from) - from, value);
    std::ofstream(position, std::ios::trunc | std::ios::binary) << xml;
    return position;
}

// What an edit script changes beyond a save without it, of the sample `name` (a copy in the
// test's folder): its "changed: …" lines that such a save does not write as well.
inline std::vector<std::string> ChangedBeyondASave(const TempDir& dir, const char* name, const SRun& edit) {
    const std::string copy = dir / (std::string("unedited_") + name);
    std::filesystem::copy_file(SourcePath(std::string("examples/") + name), copy,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string script = dir / "unedited_save.txt";
    std::ofstream(script) << "save\n";
    const std::vector<std::string> saved = ChangedLines(Zevhost(dir, {"edit", copy, script}).output);
    std::vector<std::string> beyond;
    for (const std::string& line : ChangedLines(edit.output))
        if (std::find(saved.begin(), saved.end(), line) == saved.end()) beyond.push_back(line);
    return beyond;
}

// The line "governing utilisation: ..." of a calculation's output; empty without one.
inline std::string GoverningLine(const std::string& output) {
    const std::size_t at = output.find("governing utilisation:");
    if (at == std::string::npos) return {};
    return output.substr(at, output.find('\n', at) - at);
}
