/*
 * Checks the gate in front of the platform's link opener: OpenWebLink hands an address on or
 * refuses it with false and a warning in the log. A table drives the first test and a null opener
 * the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sys/LinkOpener.hpp"
#include "engine/sys/Log.hpp"

namespace {

TEST(WebLink, OnlyAnHttpsAddressReachesThePlatform) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The prefix match is case-sensitive, so HTTPS in capitals is refused, and a bare "https:"
    // without an address after it is too.
    const Case cases[] = {
        {"https://timeparcel.example/PRIVACY.md", true},
        {"http://timeparcel.example/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"HTTPS://timeparcel.example/", false},
        {"https:", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A fresh opener and log for each address keep the counts at 0 or 1.
        tp::LogLinkOpener opener;
        tp::LogCapture log;
        EXPECT_EQ(tp::OpenWebLink(&opener, c.url), c.opened) << c.url;
        EXPECT_EQ(opener.Opened().size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Count(tp::LogLevel::Warning, "refused"), c.opened ? 0 : 1) << c.url;
    }
}

TEST(WebLink, APlatformWithoutLinksRefusesWithALogLine) {
    tp::LogCapture log;
    EXPECT_FALSE(tp::OpenWebLink(nullptr, "https://timeparcel.example/"));
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "cannot open links"), 1);
}

}  // namespace
