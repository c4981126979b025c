#include "framework/values/profile_cache.h"

void SProfileCache::Close() {
    ZVDOM_CloseDoc(document);
    document = root = info = 0;
    database = -1;
    path.clear();
}

std::string CacheDocumentPath(const std::string& databasePath) {
    if (databasePath.size() < 4) return {};
    return databasePath.substr(0, databasePath.size() - 3) + "v2.kvb";
}

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}
