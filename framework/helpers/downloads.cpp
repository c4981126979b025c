#include "framework/helpers/downloads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "framework/helpers/string_path_helpers.h"
#include "framework/helpers/text_list_helpers.h"
#include "framework/helpers/url_transfer.h"
#include "platform/inet/inet.h"
#include "platform/win/files.h"

namespace {

// The local side of a download: a temporary file beside the target, renamed over the
// target by Commit and removed otherwise.
class PartFile {
public:
    explicit PartFile(const std::string& localPath) {
        const std::string target = ResolvePathForCreate(localPath);
        const size_t slash = target.find_last_of('/');
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        if (name.empty() || name == "." || name == "..") return;
        m_folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
        m_target = target;
        std::string pattern = m_folder + "/." + name + ".download-XXXXXX";
        m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (m_fd >= 0) m_temporary = pattern;
    }
    ~PartFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    bool ok() const { return m_fd >= 0; }
    const std::string& temporary() const { return m_temporary; }

    bool Write(const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    // Puts the complete file in place of the target, with the target's permissions when it
    // exists (else 0644), durably.
    bool Commit() {
        struct stat st;
        const mode_t mode = ::stat(m_target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
        const bool written = ::fchmod(m_fd, mode) == 0 && ::fsync(m_fd) == 0;
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        if (!written || !closed || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) return false;
        m_temporary.clear();
        const int folder = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        return true;
    }

private:
    std::string m_folder;
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
};

struct RemoteFile {
    DWORD service = AFX_INET_SERVICE_UNK;
    std::string server;
    std::string object;
    INTERNET_PORT port = 0;
    std::string localPath;
};

// The normalised url split into its parts, with the normalised local path.
std::optional<RemoteFile> Prepare(const std::string& url, const std::string& localPath) {
    RemoteFile remote;
    remote.localPath = NormalizePath(localPath);
    if (!AfxParseURL(NormalizeUrl(url), remote.service, remote.server, remote.object, remote.port)) {
        return std::nullopt;
    }
    remote.object = ReplaceText(remote.object, "%20", " ");
    return remote;
}

bool IsFtp(DWORD service) {
    return service == AFX_INET_SERVICE_FTP || service == AFX_INET_SERVICE_FTPS;
}

std::unique_ptr<CInternetSession> OpenSession() {
    auto session = std::make_unique<CInternetSession>("InternetSession", 1, PRE_CONFIG_INTERNET_ACCESS,
                                                      nullptr, nullptr, 0);
    session->SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, kDownloadTimeoutMs);
    session->SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, kDownloadTimeoutMs);
    session->SetOption(INTERNET_OPTION_SEND_TIMEOUT, kDownloadTimeoutMs);
    return session;
}

std::unique_ptr<CFtpConnection> OpenFtp(CInternetSession& session, const RemoteFile& remote,
                                        const std::string& user, const std::string& password) {
    return session.GetFtpConnection(remote.server, user, password, remote.port, TRUE,
                                    remote.service == AFX_INET_SERVICE_FTPS);
}

DWORD FtpFlags(bool textMode) {
    return INTERNET_FLAG_RELOAD | INTERNET_FLAG_DONT_CACHE |
           (textMode ? FTP_TRANSFER_TYPE_ASCII : FTP_TRANSFER_TYPE_BINARY);
}

// The local file's folder with its parents; a bare file name lives in the current folder.
bool CreateLocalFolder(const std::string& localPath) {
    const std::string folder = DriveAndDirOfPath(localPath);
    return folder.empty() || CreateDirectoryPath(folder);
}

// Every block of the remote file into the part file, which then takes the target's place.
bool CopyBlocks(CInternetFile& remote, const std::string& localPath) {
    if (!CreateLocalFolder(localPath)) return false;
    PartFile part(localPath);
    if (!part.ok()) return false;
    char block[8192];
    for (UINT n; (n = remote.Read(block, sizeof block)) > 0;) {
        if (!part.Write(block, n)) return false;
    }
    remote.Close();
    return part.Commit();
}

}  // namespace

BOOL DownloadFtpFile(const std::string& url, const std::string& localPath, const std::string& user,
                     const std::string& password, bool textMode) {
    const auto remote = Prepare(url, localPath);
    if (!remote || !IsFtp(remote->service)) return FALSE;
    try {
        auto session = OpenSession();
        auto connection = OpenFtp(*session, *remote, user, password);
        if (!CreateLocalFolder(remote->localPath)) return FALSE;
        PartFile part(remote->localPath);
        if (!part.ok()) return FALSE;
        if (!connection->GetFile(remote->object, part.temporary(), FALSE, FILE_ATTRIBUTE_NORMAL,
                                 FtpFlags(textMode), 1)) {
            return FALSE;
        }
        return part.Commit() ? TRUE : FALSE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

BOOL DownloadFtpFileByBlocks(const std::string& url, const std::string& localPath, const std::string& user,
                             const std::string& password, bool textMode) {
    const auto remote = Prepare(url, localPath);
    if (!remote || !IsFtp(remote->service)) return FALSE;
    try {
        auto session = OpenSession();
        auto connection = OpenFtp(*session, *remote, user, password);
        auto file = connection->OpenFile(remote->object, GENERIC_READ, FtpFlags(textMode), 1);
        const bool ok = CopyBlocks(*file, remote->localPath);
        connection->Close();
        return ok ? TRUE : FALSE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

BOOL DownloadHttpFile(const std::string& url, const std::string& localPath) {
    const auto remote = Prepare(url, localPath);
    if (!remote) return FALSE;
    const bool secure = remote->service == AFX_INET_SERVICE_HTTPS;
    if (remote->service != AFX_INET_SERVICE_HTTP && !secure) return FALSE;
    try {
        auto session = OpenSession();
        auto connection = session->GetHttpConnection(remote->server, remote->port, secure);
        auto file = connection->OpenRequest("GET", remote->object, nullptr, 1, nullptr, nullptr,
                                            INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT |
                                                INTERNET_FLAG_DONT_CACHE | INTERNET_FLAG_TRANSFER_BINARY |
                                                (secure ? INTERNET_FLAG_SECURE : 0));
        file->SendRequest();
        // An error page is no download.
        DWORD status = 0;
        if (!file->QueryInfoStatusCode(status) || status < 200 || status > 299) return FALSE;
        return CopyBlocks(*file, remote->localPath) ? TRUE : FALSE;
    } catch (const std::exception&) {
        return FALSE;
    }
}
