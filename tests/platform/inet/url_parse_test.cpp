#include <string>

#include <gtest/gtest.h>

#include "platform/inet/inet.h"

namespace {

struct SplitCase {
    const char* url;
    DWORD service;
    const char* server;
    const char* object;
    INTERNET_PORT port;
    const char* user;
    const char* password;
    bool explicitPort;
};

const SplitCase kSplits[] = {
    {"http://www.example.com/dir/file.txt", AFX_INET_SERVICE_HTTP, "www.example.com", "/dir/file.txt", 80, "",
     "", false},
    {"HTTP://Host/a", AFX_INET_SERVICE_HTTP, "Host", "/a", 80, "", "", false},
    {"https://h:8443/x?y=1", AFX_INET_SERVICE_HTTPS, "h", "/x?y=1", 8443, "", "", true},
    {"ftp://user:pa:ss@ftp.h.de/pub/f", AFX_INET_SERVICE_FTP, "ftp.h.de", "/pub/f", 21, "user", "pa:ss",
     false},
    // The user part ends at the last "@".
    {"ftp://a@b@host/f", AFX_INET_SERVICE_FTP, "host", "/f", 21, "a@b", "", false},
    {"ftps://h/f", AFX_INET_SERVICE_FTPS, "h", "/f", 990, "", "", false},
    {"http://[::1]:8080/p", AFX_INET_SERVICE_HTTP, "::1", "/p", 8080, "", "", true},
    {"http://h", AFX_INET_SERVICE_HTTP, "h", "", 80, "", "", false},
    // "host:" names no port.
    {"http://h:/x", AFX_INET_SERVICE_HTTP, "h", "/x", 80, "", "", false},
    {"http://h:80/x", AFX_INET_SERVICE_HTTP, "h", "/x", 80, "", "", true},
    {"http://h\\dir\\f", AFX_INET_SERVICE_HTTP, "h", "\\dir\\f", 80, "", "", false},
    {"http://h?q", AFX_INET_SERVICE_HTTP, "h", "?q", 80, "", "", false},
    {"file:///tmp/x", AFX_INET_SERVICE_FILE, "", "/tmp/x", 0, "", "", false},
    {"gopher://h/", AFX_INET_SERVICE_GOPHER, "h", "/", 70, "", "", false},
    {"http://h:65535/a%20b", AFX_INET_SERVICE_HTTP, "h", "/a%20b", 65535, "", "", true},
};

TEST(UrlParse, SplitsServiceServerObjectPortAndLogin) {
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(c.url);
        DWORD service = 0;
        std::string server = "stale", object = "stale", user = "stale", password = "stale";
        INTERNET_PORT port = 1;
        ASSERT_TRUE(AfxParseURLEx(c.url, service, server, object, port, user, password));
        EXPECT_EQ(service, c.service);
        EXPECT_EQ(server, c.server);
        EXPECT_EQ(object, c.object);
        EXPECT_EQ(port, c.port);
        EXPECT_EQ(user, c.user);
        EXPECT_EQ(password, c.password);
        EXPECT_EQ(UrlHasExplicitPort(c.url), c.explicitPort);
        // The short form gives the same parts.
        std::string server2, object2;
        DWORD service2 = 0;
        INTERNET_PORT port2 = 0;
        ASSERT_TRUE(AfxParseURL(c.url, service2, server2, object2, port2));
        EXPECT_EQ(service2, service);
        EXPECT_EQ(server2, server);
        EXPECT_EQ(object2, object);
        EXPECT_EQ(port2, port);
    }
}

TEST(UrlParse, RefusesWhatIsNoUrlOfAKnownService) {
    const std::string hostile(100000, 'a');
    const std::string refused[] = {
        "",
        "www.example.com",
        "C:\\temp\\x.txt",
        "/tmp/x",
        "sftp://h/x",
        "://h/x",
        "http://",
        "http:///x",
        "http://h:0/",
        "http://h:65536/",
        "http://h:99999999999999999999/",
        "http://h:8o/",
        "http://h:-1/",
        "http://[::1/x",
        "http://[::1]x/",
        "http://[]/x",
        "http://a b/",
        "http://a\tb/",
        "http://user@/x",
        "http:" + hostile,
        hostile,
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url.substr(0, 40));
        DWORD service = AFX_INET_SERVICE_HTTP;
        std::string server = "stale", object = "stale";
        INTERNET_PORT port = 1;
        EXPECT_FALSE(AfxParseURL(url, service, server, object, port));
        EXPECT_EQ(service, AFX_INET_SERVICE_UNK);
        EXPECT_EQ(server, "");
        EXPECT_EQ(object, "");
        EXPECT_EQ(port, 0);
        EXPECT_FALSE(UrlHasExplicitPort(url));
    }
}

TEST(UrlParse, LongUrlsSplitWhole) {
    const std::string path = "/" + std::string(200000, 'p');
    DWORD service = 0;
    std::string server, object;
    INTERNET_PORT port = 0;
    ASSERT_TRUE(
        AfxParseURL("http://" + std::string(5000, 'h') + ":81" + path, service, server, object, port));
    EXPECT_EQ(server.size(), 5000u);
    EXPECT_EQ(object, path);
    EXPECT_EQ(port, 81);
}

}  // namespace
