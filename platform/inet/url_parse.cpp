#include <string_view>

#include "platform/inet/inet.h"
#include "platform/win/nocase.h"

namespace {

struct Service {
    const char* scheme;
    DWORD type;
    INTERNET_PORT defaultPort;
};

constexpr Service kServices[] = {
    {"ftp", AFX_INET_SERVICE_FTP, INTERNET_DEFAULT_FTP_PORT},
    {"ftps", AFX_INET_SERVICE_FTPS, INTERNET_DEFAULT_FTPS_PORT},
    {"http", AFX_INET_SERVICE_HTTP, INTERNET_DEFAULT_HTTP_PORT},
    {"https", AFX_INET_SERVICE_HTTPS, INTERNET_DEFAULT_HTTPS_PORT},
    {"gopher", AFX_INET_SERVICE_GOPHER, 70},
    {"file", AFX_INET_SERVICE_FILE, 0},
    {"mailto", AFX_INET_SERVICE_MAILTO, 0},
    {"news", AFX_INET_SERVICE_NEWS, 0},
    {"nntp", AFX_INET_SERVICE_NNTP, 119},
    {"telnet", AFX_INET_SERVICE_TELNET, 23},
    {"wais", AFX_INET_SERVICE_WAIS, 0},
    {"mid", AFX_INET_SERVICE_MID, 0},
    {"cid", AFX_INET_SERVICE_CID, 0},
    {"prospero", AFX_INET_SERVICE_PROSPERO, 0},
    {"afs", AFX_INET_SERVICE_AFS, 0},
};

struct UrlParts {
    DWORD service = AFX_INET_SERVICE_UNK;
    std::string server, object, user, password;
    INTERNET_PORT port = INTERNET_INVALID_PORT_NUMBER;
    bool explicitPort = false;
};

bool PrintableNoBlank(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

// "65535" and shorter runs of digits; anything else is no port.
bool ParsePort(std::string_view text, INTERNET_PORT& port) {
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return false;
    port = static_cast<INTERNET_PORT>(value);
    return true;
}

bool Split(std::string_view url, UrlParts& parts) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view scheme = url.substr(0, colon);
    const Service* service = nullptr;
    for (const Service& s : kServices) {
        if (EqualsNoCase(scheme, s.scheme)) service = &s;
    }
    if (!service) return false;

    std::string_view rest = url.substr(colon + 3);
    const size_t end = rest.find_first_of("/\\?#");
    std::string_view authority = rest.substr(0, end);
    const std::string_view object = end == std::string_view::npos ? std::string_view() : rest.substr(end);

    // The user part ends at the last "@": a password may hold one.
    std::string_view user, password;
    bool hasUser = false;
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
        const std::string_view info = authority.substr(0, at);
        authority = authority.substr(at + 1);
        const size_t sep = info.find(':');
        user = info.substr(0, sep);
        if (sep != std::string_view::npos) password = info.substr(sep + 1);
        hasUser = true;
    }

    std::string_view host, portText;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            portText = after.substr(1);
            hasPort = true;
        }
        if (host.empty()) return false;
    } else {
        const size_t sep = authority.find(':');
        host = authority.substr(0, sep);
        if (sep != std::string_view::npos) {
            portText = authority.substr(sep + 1);
            hasPort = true;
        }
    }
    if (!PrintableNoBlank(host)) return false;
    if (host.empty() && service->type != AFX_INET_SERVICE_FILE) return false;

    parts.port = service->defaultPort;
    // "host:" names no port: the service's own is meant.
    if (hasPort && !portText.empty()) {
        if (!ParsePort(portText, parts.port)) return false;
        parts.explicitPort = true;
    }
    parts.service = service->type;
    parts.server = std::string(host);
    parts.object = std::string(object);
    if (hasUser) {
        parts.user = std::string(user);
        parts.password = std::string(password);
    }
    return true;
}

}  // namespace

BOOL AfxParseURLEx(const std::string& url, DWORD& serviceType, std::string& server, std::string& object,
                   INTERNET_PORT& port, std::string& user, std::string& password) {
    UrlParts parts;
    const bool ok = Split(url, parts);
    if (!ok) parts = UrlParts{};
    serviceType = parts.service;
    server = parts.server;
    object = parts.object;
    port = parts.port;
    user = parts.user;
    password = parts.password;
    return ok ? TRUE : FALSE;
}

BOOL AfxParseURL(const std::string& url, DWORD& serviceType, std::string& server, std::string& object,
                 INTERNET_PORT& port) {
    std::string user, password;
    return AfxParseURLEx(url, serviceType, server, object, port, user, password);
}

bool UrlHasExplicitPort(const std::string& url) {
    UrlParts parts;
    return Split(url, parts) && parts.explicitPort;
}
