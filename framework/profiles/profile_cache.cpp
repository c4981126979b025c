#include "framework/profiles/profile_cache.h"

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
