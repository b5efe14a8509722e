#include "engine/sys/LinkOpener.hpp"

#include "engine/sys/Log.hpp"

namespace tp {

bool LogLinkOpener::Open(const std::string& url) {
    Log::Info("Link (not opened in this run): " + url);
    _opened.push_back(url);
    return true;
}

bool OpenWebLink(LinkOpener* opener, std::string_view url) {
    constexpr std::string_view kScheme = "https:";
    // A plain prefix test: "https:" alone or with odd casing is no address we write.
    if (url.substr(0, kScheme.size()) != kScheme || url.size() <= kScheme.size()) {
        Log::Warning("Link refused, not an https address: \"" + std::string(url) + "\"");
        return false;
    }
    if (opener == nullptr) {
        Log::Warning("Link not opened, this platform cannot open links: " + std::string(url));
        return false;
    }
    return opener->Open(std::string(url));
}

}  // namespace tp
