#pragma once

#include <string_view>

namespace tp {
class Scene;
}

// Every web address the game opens, in one place. They point at the project's
// own pages: its home (the README) and its privacy statement (PRIVACY.md).
namespace WebLinks {
inline constexpr std::string_view OtherGamesLinkIos = "https://timeparcel.example/";
inline constexpr std::string_view OtherGamesLinkAndroid = "https://timeparcel.example/";
inline constexpr std::string_view PrivacyPolicyLink = "https://timeparcel.example/PRIVACY.md";
inline constexpr std::string_view ContactSocialLink = "https://timeparcel.example/#contact";
inline constexpr std::string_view ContactBlogLink = "https://timeparcel.example/";

// Opens the address in the system browser through the scene's platform; a target
// that is not an https address, or a platform without links, gets a log line.
void Open(tp::Scene& scene, std::string_view url);
}  // namespace WebLinks
