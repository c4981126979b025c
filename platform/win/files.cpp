#include "platform/win/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/win/nocase.h"

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name equals `name` case-insensitively, or "".
std::string FindNoCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::vector<std::string> hits;
    const std::string folded = FoldCase(name);
    while (const dirent* entry = ::readdir(dir)) {
        if (FoldCase(entry->d_name) == folded) hits.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    if (hits.empty()) return {};
    return *std::min_element(hits.begin(), hits.end());
}

// Resolves the components of `native` one by one; with `keepLast` the final component
// is appended as given when it does not exist.
std::string Resolve(const std::string& native, bool keepLast) {
    if (native.empty() || Exists(native)) return native;
    std::string done = native.front() == '/' ? "/" : "";
    size_t pos = done.size();
    while (pos <= native.size()) {
        size_t end = native.find('/', pos);
        if (end == std::string::npos) end = native.size();
        std::string part = native.substr(pos, end - pos);
        const bool last = end == native.size();
        pos = end + 1;
        if (part.empty()) continue;
        std::string next = done + ((done.empty() || done.back() == '/') ? "" : "/") + part;
        if (!Exists(next)) {
            std::string folder = done.empty() ? "." : done;
            std::string match = (part == "." || part == "..") ? "" : FindNoCase(folder, part);
            if (match.empty()) {
                if (last && keepLast) return next;
                return native;  // nothing matches: report the path as given
            }
            next = done + ((done.empty() || done.back() == '/') ? "" : "/") + match;
        }
        done = next;
    }
    return done;
}

// A rename replaces whatever stands at the target: only a regular file (or nothing) may be
// replaced, never a device, a folder or a pipe.
bool ReplaceableTarget(const std::string& target) {
    struct stat st;
    return ::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

}  // namespace

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string PathFolderPart(std::string_view path) {
    const std::size_t sep = path.find_last_of("\\/");
    return std::string(sep == std::string_view::npos ? std::string_view() : path.substr(0, sep + 1));
}

std::string PathNamePart(std::string_view path) {
    const std::size_t sep = path.find_last_of("\\/");
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string NativePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (IsPathSeparator(c)) {
            if (!out.empty() && out.back() == '/' && c == '\\') continue;
            out.push_back('/');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string ResolveExistingPath(std::string_view path) {
    return Resolve(NativePath(path), false);
}

std::string ResolvePathForCreate(std::string_view path) {
    return Resolve(NativePath(path), true);
}

bool ReadWholeFile(std::string_view path, std::string& out) {
    out.clear();
    const std::string native = ResolveExistingPath(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    bool ok = true;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;  // the file shrank while reading: keep what is there
            break;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(done);
    if (!ok) out.clear();
    return ok;
}

bool WriteFileAtomic(std::string_view path, std::string_view data) {
    return WriteFileAtomic(path, {data});
}

bool WriteFileAtomic(std::string_view path, std::initializer_list<std::string_view> parts) {
    const std::string target = ResolvePathForCreate(path);
    if (target.empty() || !ReplaceableTarget(target)) return false;
    std::string temp = target + ".tmpXXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    for (const std::string_view data : parts) {
        size_t done = 0;
        while (ok && done < data.size()) {
            const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                ok = false;
            else
                done += static_cast<size_t>(n);
        }
    }
    // Keep the permissions an existing target had; new files get the usual 0644.
    struct stat st;
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    // No fsync: the rename already keeps a crashed process from leaving a half file,
    // and the file systems in use order the data before a replacing rename.
    ok = ok && ::fchmod(fd, mode) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

bool CopyFileAtomic(std::string_view source, std::string_view target, bool keepTimes) {
    const std::string from = ResolveExistingPath(source);
    const std::string to = ResolvePathForCreate(target);
    if (!ReplaceableTarget(to)) return false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    std::string temp = to + ".tmpXXXXXX";
    const int out = ::mkstemp(temp.data());
    if (out < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> buffer(65536);
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    ::close(in);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (keepTimes) ok = ::futimens(out, times) == 0 && ok;
    ok = ::fchmod(out, st.st_mode & 07777) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    if (ok && ::rename(temp.c_str(), to.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}
