// Remote files of the helper library: what a user typed (a bare host name, a path with URL
// escapes) made into a usable URL or path, the download entry that picks the transfer by
// the URL's service, and the upload of a local file to an FTP server.
#pragma once

#include <string>

// A full URL of the text: "ftp." and "www." names get their service in front; user name and
// password are dropped, a port the URL names stays; "%5C" and "\" become "/", "%20" a blank;
// leading blanks go.
std::string NormalizeUrl(const std::string& text);
// The path part of a URL, or the text itself when it is no URL, with "%5C" and "%20"
// decoded, doubled backslashes made single and leading blanks removed.
std::string NormalizePath(const std::string& text);
// Downloads by the URL's service: FTP and FTPS through DownloadFtpFile, HTTP and HTTPS
// through DownloadHttpFile; false for any other URL.
bool DownloadFile(const std::string& url, const std::string& localPath, const std::string& user,
                  const std::string& password, bool textMode);
// Copies a local file to the path of an FTP or FTPS URL, creating the remote folder first
// (anonymously when user and password are empty). False on any failure, and for a URL that
// names no file.
bool UploadFtpFile(const std::string& localPath, const std::string& url, const std::string& user,
                   const std::string& password, bool textMode);
