#include "framework/helpers/url_transfer.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/loopback_ftp_server.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/temp_dir.h"

namespace {

struct NormalCase {
    const char* text;
    const char* expected;
};

TEST(UrlTransfer, NormalizeUrl) {
    const NormalCase cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"WWW.Example.com/a b", "http://WWW.Example.com/a b"},
        {"www.x.de:8080/p", "http://www.x.de:8080/p"},
        {"ftp.example.com/pub/x", "ftp://ftp.example.com/pub/x"},
        {"FTP.Example.com", "ftp://FTP.Example.com"},
        {"http://h/a%20b%5Cc", "http://h/a b/c"},
        {"http://h/dir\\sub\\file", "http://h/dir/sub/file"},
        {"http://h", "http://h"},
        // User name and password do not travel on.
        {"http://user:pw@h/x", "http://h/x"},
        {"ftp://anna:geheim@ftp.h.de/pub/f.txt", "ftp://ftp.h.de/pub/f.txt"},
        // A port the URL names stays.
        {"http://h:8080/x", "http://h:8080/x"},
        {"http://h:80/x", "http://h:80/x"},
        {"ftp://h:2121/pub/x", "ftp://h:2121/pub/x"},
        {"http://[::1]:8080/x", "http://[::1]:8080/x"},
        // TLS stays TLS.
        {"https://h/x", "https://h/x"},
        {"ftps://h:2121/x", "ftps://h:2121/x"},
        // Other services lose their prefix; no URL stays as typed, decoded.
        {"gopher://h/x", "h/x"},
        {"not a url", "not a url"},
        {"C:\\temp\\a%20b.txt", "C:/temp/a b.txt"},
        {"  www.x.de", "www.x.de"},
        {"", ""},
    };
    for (const NormalCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NormalizeUrl(c.text), c.expected);
    }
}

TEST(UrlTransfer, NormalizePath) {
    const NormalCase cases[] = {
        {"C:%5Ctemp%5Cx.txt", "C:\\temp\\x.txt"},
        {"   /tmp/a.txt", "/tmp/a.txt"},
        {"/tmp/a%20b.txt", "/tmp/a b.txt"},
        {"ftp://h/pub/a%20b.txt", "/pub/a b.txt"},
        {"http://h:81/x%5Cy", "/x\\y"},
        // No object: the text as it stands.
        {"http://h", "http://h"},
        {"\\\\srv\\\\dir", "\\srv\\dir"},
        // One pass, left to right.
        {"a\\\\\\b", "a\\\\b"},
        {"%5C%5Cx", "\\x"},
        {"/tmp/x%5c", "/tmp/x%5c"},
        {"", ""},
    };
    for (const NormalCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NormalizePath(c.text), c.expected);
    }
}

TEST(UrlTransfer, DownloadFilePicksTheTransferByService) {
    LoopbackHttpServer web({{"/plan.txt", {200, "by http"}}});
    LoopbackFtpServer ftp("anna", "pw-Ftp-1");
    ASSERT_GT(ftp.port(), 0) << "the FTP server did not start (python3-pyftpdlib)";
    TempDir::WriteAt(ftp.UserFolder() + "/plan.txt", "by ftp");
    TempDir local;

    EXPECT_TRUE(DownloadFile(web.Url("/plan.txt"), local / "web.txt", "", "", false));
    EXPECT_EQ(TempDir::Read(local / "web.txt"), "by http");
    EXPECT_TRUE(DownloadFile(ftp.Url("/plan.txt"), local / "ftp.txt", "anna", "pw-Ftp-1", false));
    EXPECT_EQ(TempDir::Read(local / "ftp.txt"), "by ftp");
    // The local path is normalised too.
    EXPECT_TRUE(DownloadFile(web.Url("/plan.txt"), local / "sub%20dir/x.txt", "", "", false));
    EXPECT_EQ(TempDir::Read(local / "sub dir/x.txt"), "by http");

    // Neither FTP nor HTTP: nothing is opened.
    const int before = web.connections();
    const std::string port = std::to_string(web.port());
    EXPECT_FALSE(DownloadFile("gopher://127.0.0.1:" + port + "/plan.txt", local / "g.txt", "", "", false));
    EXPECT_FALSE(DownloadFile("telnet://127.0.0.1:" + port + "/plan.txt", local / "t.txt", "", "", false));
    EXPECT_FALSE(DownloadFile("not a url", local / "n.txt", "", "", false));
    EXPECT_EQ(web.connections(), before);
    EXPECT_FALSE(std::filesystem::exists(local / "g.txt"));
}

class UploadTest : public ::testing::Test {
protected:
    UploadTest() : ftp("anna", "pw-Ftp-1") {}
    void SetUp() override { ASSERT_GT(ftp.port(), 0) << "the FTP server did not start (python3-pyftpdlib)"; }
    LoopbackFtpServer ftp;
    TempDir local;
};

TEST_F(UploadTest, CreatesTheRemoteFolderAndPutsTheFile) {
    local.Write("plan.bin", std::string(20000, 'x') + "\r\n\n");
    EXPECT_TRUE(UploadFtpFile(local / "plan.bin", ftp.Url("/incoming/plan.bin"), "anna", "pw-Ftp-1", false));
    EXPECT_EQ(TempDir::Read(ftp.UserFolder() + "/incoming/plan.bin"), std::string(20000, 'x') + "\r\n\n");
    // The folder is there now: its creation fails, the upload still works.
    EXPECT_TRUE(UploadFtpFile(local / "plan.bin", ftp.Url("/incoming/again.bin"), "anna", "pw-Ftp-1", false));
    EXPECT_TRUE(std::filesystem::exists(ftp.UserFolder() + "/incoming/again.bin"));
}

TEST_F(UploadTest, EmptyUserUploadsAnonymously) {
    local.Write("note.txt", "public");
    EXPECT_TRUE(UploadFtpFile(local / "note.txt", ftp.Url("/note.txt"), "", "", false));
    EXPECT_EQ(TempDir::Read(ftp.AnonymousFolder() + "/note.txt"), "public");
    EXPECT_FALSE(std::filesystem::exists(ftp.UserFolder() + "/note.txt"));
}

TEST_F(UploadTest, TextModeSendsLines) {
    local.Write("lines.txt", "a\nb\n");
    EXPECT_TRUE(UploadFtpFile(local / "lines.txt", ftp.Url("/lines.txt"), "anna", "pw-Ftp-1", true));
    std::string stored = TempDir::Read(ftp.UserFolder() + "/lines.txt");
    std::erase(stored, '\r');
    EXPECT_EQ(stored, "a\nb\n");
}

TEST_F(UploadTest, FailuresGiveFalse) {
    local.Write("plan.txt", "x");
    // No file name in the URL, a missing local file, a wrong password, a closed port.
    EXPECT_FALSE(UploadFtpFile(local / "plan.txt", ftp.Url("/incoming/"), "anna", "pw-Ftp-1", false));
    EXPECT_FALSE(UploadFtpFile(local / "plan.txt", ftp.Url(""), "anna", "pw-Ftp-1", false));
    EXPECT_FALSE(UploadFtpFile(local / "absent.txt", ftp.Url("/absent.txt"), "anna", "pw-Ftp-1", false));
    EXPECT_FALSE(std::filesystem::exists(ftp.UserFolder() + "/absent.txt"));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(UploadFtpFile(local / "plan.txt", ftp.Url("/plan.txt"), "anna", "Wrong-Pw-9", false));
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("Wrong-Pw-9"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(ftp.UserFolder() + "/plan.txt"));
    EXPECT_FALSE(UploadFtpFile(local / "plan.txt",
                               "ftp://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/plan.txt", "",
                               "", false));
}

TEST(UrlTransfer, UploadTakesOnlyFtpUrls) {
    LoopbackHttpServer web({});
    TempDir local;
    local.Write("plan.txt", "x");
    EXPECT_FALSE(UploadFtpFile(local / "plan.txt", web.Url("/plan.txt"), "", "", false));
    EXPECT_FALSE(UploadFtpFile(local / "plan.txt", "no url", "", "", false));
    EXPECT_EQ(web.connections(), 0);
    // FTP over TLS is spoken where the URL asks for it.
    EXPECT_FALSE(UploadFtpFile(
        local / "plan.txt", "ftps://127.0.0.1:" + std::to_string(web.port()) + "/plan.txt", "", "", false));
    const auto received = web.received();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_FALSE(received[0].empty());
    EXPECT_EQ(received[0][0], '\x16');
}

}  // namespace
