#include "framework/helpers/url_transfer.h"

#include <string_view>

#include "framework/helpers/downloads.h"
#include "framework/helpers/string_path_helpers.h"
#include "framework/helpers/text_list_helpers.h"
#include "platform/inet/inet.h"
#include "platform/win/nocase.h"

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           EqualsNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

struct ServicePrefix {
    DWORD service;
    const char* prefix;
};

// TLS services keep their own prefix: written as plain ones they would go out unprotected.
constexpr ServicePrefix kPrefixes[] = {
    {AFX_INET_SERVICE_HTTP, "http://"},
    {AFX_INET_SERVICE_HTTPS, "https://"},
    {AFX_INET_SERVICE_FTP, "ftp://"},
    {AFX_INET_SERVICE_FTPS, "ftps://"},
};

std::string DecodeBlanksAndBackslashes(const std::string& text) {
    return ReplaceText(ReplaceText(text, "%5C", "\\"), "%20", " ");
}

bool IsFtpService(DWORD service) {
    return service == AFX_INET_SERVICE_FTP || service == AFX_INET_SERVICE_FTPS;
}

}  // namespace

std::string NormalizeUrl(const std::string& text) {
    std::string url = text;
    if (StartsWithNoCase(url, "ftp.")) url = "ftp://" + url;
    if (StartsWithNoCase(url, "www.")) url = "http://" + url;

    DWORD service = AFX_INET_SERVICE_UNK;
    std::string server, object;
    INTERNET_PORT port = 0;
    std::string result;
    if (AfxParseURL(url, service, server, object, port)) {
        if (server.find(':') != std::string::npos) server = "[" + server + "]";
        // A port the URL names stays: another port is another server.
        if (UrlHasExplicitPort(url)) server += ":" + std::to_string(port);
        result = server + object;
    }
    if (result.empty()) result = url;
    for (const ServicePrefix& p : kPrefixes) {
        if (p.service == service) result = p.prefix + result;
    }
    result = ReplaceText(DecodeBlanksAndBackslashes(result), "\\", "/");
    return TrimLeadingBlanks(result);
}

std::string NormalizePath(const std::string& text) {
    DWORD service = AFX_INET_SERVICE_UNK;
    std::string server, object;
    INTERNET_PORT port = 0;
    AfxParseURL(text, service, server, object, port);
    const std::string& path = object.empty() ? text : object;
    return TrimLeadingBlanks(ReplaceText(DecodeBlanksAndBackslashes(path), "\\\\", "\\"));
}

bool DownloadFile(const std::string& url, const std::string& localPath, const std::string& user,
                  const std::string& password, bool textMode) {
    const std::string normalUrl = NormalizeUrl(url);
    const std::string normalPath = NormalizePath(localPath);
    DWORD service = AFX_INET_SERVICE_UNK;
    std::string server, object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(normalUrl, service, server, object, port)) return false;
    if (IsFtpService(service))
        return DownloadFtpFile(normalUrl, normalPath, user, password, textMode) != FALSE;
    if (service == AFX_INET_SERVICE_HTTP || service == AFX_INET_SERVICE_HTTPS) {
        return DownloadHttpFile(normalUrl, normalPath) != FALSE;
    }
    return false;
}

bool UploadFtpFile(const std::string& localPath, const std::string& url, const std::string& user,
                   const std::string& password, bool textMode) {
    const std::string normalUrl = NormalizeUrl(url);
    const std::string normalPath = NormalizePath(localPath);
    DWORD service = AFX_INET_SERVICE_UNK;
    std::string server, object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(normalUrl, service, server, object, port) || !IsFtpService(service)) return false;
    // Without a file name in the URL there is nothing to name the remote file.
    if (object.empty() || object.back() == '/') return false;
    const std::string remotePath = NormalizePath(normalUrl);
    try {
        CInternetSession session("FTP-Session", 1, PRE_CONFIG_INTERNET_ACCESS, nullptr, nullptr,
                                 INTERNET_FLAG_RELOAD | INTERNET_FLAG_DONT_CACHE);
        auto connection =
            session.GetFtpConnection(server, user, password, port, TRUE, service == AFX_INET_SERVICE_FTPS);
        // The folder may exist already: its creation is only a help for the upload.
        const std::string remoteFolder = DriveAndDirOfPath(remotePath);
        if (!remoteFolder.empty()) connection->CreateDirectory(remoteFolder);
        const BOOL ok = connection->PutFile(normalPath, remotePath,
                                            textMode ? FTP_TRANSFER_TYPE_ASCII : FTP_TRANSFER_TYPE_BINARY, 1);
        connection->Close();
        session.Close();
        return ok != FALSE;
    } catch (const std::exception&) {
        return false;
    }
}
