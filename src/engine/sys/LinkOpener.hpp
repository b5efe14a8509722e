#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tp {

// Opens a web link in the system browser. The window backend has the real one;
// headless runs and tests get LogLinkOpener.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the address to the platform; false (with a log line) when the platform refuses it.
    virtual bool Open(const std::string& url) = 0;
};

// Opens nothing: writes the link to the log and remembers it.
class LogLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

// The one way the game opens a link: only an "https:" address is handed to the
// opener; anything else, or no opener, is refused with a log line. True when handed over.
bool OpenWebLink(LinkOpener* opener, std::string_view url);

}  // namespace tp
