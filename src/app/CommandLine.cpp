/*
 * Turns the argument list into an AppOptions, or into one line of text saying what was wrong with
 * it. ParseCommandLine walks the arguments once from left to right, taking an option's value from
 * the argument after it, and stops at the first mistake. Numbers and sizes go through ParseWhole
 * and ParseSize, which answer with an empty optional, so that the wording of each refusal stays
 * with the option concerned. Nothing is printed or opened here; UsageText only returns the help.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "app/Concat.hpp"
#include "engine/sys/NumberText.hpp"
#include "engine/sys/SystemLanguage.hpp"

namespace {

// "Whole" refers to the text, not to the number: the value counts only if parsing used every
// character. ParseWhole<double>("0.5") gives 0.5, while "0.5s" and an empty text give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        double read = 0.0;
        const tp::NumberParse parsed = tp::ParseDouble(text, read);
        if (!parsed.ok || parsed.end != text.data() + text.size()) return std::nullopt;
        value = static_cast<T>(read);
    } else {
        // from_chars skips no spaces and takes no leading plus sign, and it reports a number too
        // large for T as an error, so such input is refused instead of wrapping round.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    return value;
}

// Cuts at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. Both sides must lie in 16 to 16384, a range in which every integer converts
// to float exactly.
std::optional<tp::Vec2> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseWhole<int>(text.substr(0, x));
    const auto h = ParseWhole<int>(text.substr(x + 1));
    if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384) return std::nullopt;
    return tp::Vec2{static_cast<float>(*w), static_cast<float>(*h)};
}

}  // namespace

// The defaults and limits named here are plain text, not taken from the code that applies them, so
// a change there has to be repeated by hand. An option added to ParseCommandLine needs its entry
// here as well.
std::string UsageText() {
    return "usage: timeparcel [options]\n"
           "\n"
           "Plays Time Parcel in a window.\n"
           "\n"
           "  --data-dir DIR        keep the save (prefs.sqlite3) in DIR\n"
           "                        (default: $XDG_DATA_HOME/timeparcel or ~/.local/share/timeparcel)\n"
           "  --assets DIR          read the game's pictures, sounds, talks and strings from DIR\n"
           "                        (default: $TIMEPARCEL_ASSETS, else the installed or built-in folder;\n"
           "                        $TIMEPARCEL_FONT names another font file)\n"
           "  --lang ja|en          the device language\n"
           "  --headless            draw into memory: no window, no sound\n"
           "  --fixed-dt S          every frame advances S seconds of game time, frames run as fast as\n"
           "                        possible (default 1/60 with --headless and a script)\n"
           "  --seed N              seed of the random numbers\n"
           "  --script FILE         run the commands of FILE (wait S, tap X Y, press X Y, release X Y,\n"
           "                        key space|enter|escape, clock +S|-S, screenshot NAME, quit;\n"
           "                        tap @NAME and wait-for @NAME wait up to 30 s for an element by\n"
           "                        name or tag, read-talks taps through the talks on screen)\n"
           "  --screenshot-dir DIR  where screenshots go (default: ./screenshots)\n"
           "  --size WxH            window size in points, or the headless screen in pixels (default "
           "450x800)\n"
           "  --preview-talk ID     play only that talk\n"
           "  --ads none|demo       the advertising service: none (the default) or a demo whose ads are\n"
           "                        stand-in cards that load after a short delay and now and then fail\n"
           "  --frame-trace FILE    write a line to FILE for each frame shown and each change of the\n"
           "                        talk's state, with the wall and CPU seconds (for measuring)\n"
           "  --help                show this text\n";
}

// The first element is already treated as an option, so the caller must leave out the program
// name. A repeated option overwrites its earlier value. --help only sets a flag and parsing goes
// on, so a mistake after it is still reported.
std::variant<AppOptions, std::string> ParseCommandLine(const std::vector<std::string_view>& args) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Steps i forward, so the loop does not see the value as an option; call it once per
        // option. It takes whatever comes next: in "--script --headless" the file name is
        // "--headless".
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        auto missing = [&] { return Concat(arg, " needs a value"); };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            const auto v = value();
            // An empty argument, as from an unset shell variable in quotes, is refused like an
            // absent one.
            if (!v || v->empty()) return missing();
            o.dataDir = std::filesystem::path(*v);
        } else if (arg == "--assets") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            o.assets = std::filesystem::path(*v);
        } else if (arg == "--lang") {
            const auto v = value();
            if (!v) return missing();
            if (*v == "ja")
                o.language = tp::SystemLanguage::Japanese;
            else if (*v == "en")
                o.language = tp::SystemLanguage::English;
            else
                return Concat("--lang takes ja or en, not \"", *v, "\"");
        } else if (arg == "--fixed-dt") {
            const auto v = value();
            if (!v) return missing();
            const auto dt = ParseWhole<double>(*v);
            // The finite check is there for NaN, for which both range comparisons would be false.
            if (!dt || !std::isfinite(*dt) || *dt <= 0.0 || *dt > 1.0)
                return Concat("--fixed-dt takes seconds above 0 and at most 1, not \"", *v, "\"");
            o.fixedDt = *dt;
        } else if (arg == "--seed") {
            const auto v = value();
            if (!v) return missing();
            // Being unsigned, the type refuses "-1"; the largest seed is 18446744073709551615.
            const auto seed = ParseWhole<std::uint64_t>(*v);
            if (!seed) return Concat("--seed takes a whole number, not \"", *v, "\"");
            o.seed = *seed;
        } else if (arg == "--script") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            o.script = std::filesystem::path(*v);
        } else if (arg == "--screenshot-dir") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            o.screenshotDir = std::filesystem::path(*v);
        } else if (arg == "--size") {
            const auto v = value();
            if (!v) return missing();
            const auto size = ParseSize(*v);
            if (!size) return Concat("--size takes WxH (16..16384 each), not \"", *v, "\"");
            o.size = *size;
        } else if (arg == "--preview-talk") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            // The arguments are only views, so the option takes its own copy of the text.
            o.previewTalk = std::string(*v);
        } else if (arg == "--frame-trace") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            o.frameTrace = std::filesystem::path(*v);
        } else if (arg == "--ads") {
            const auto v = value();
            if (!v) return missing();
            if (*v == "none")
                o.demoAds = false;
            else if (*v == "demo")
                o.demoAds = true;
            else
                return Concat("--ads takes none or demo, not \"", *v, "\"");
        } else {
            // Options are compared as complete arguments, so "--lang=ja" ends up here, as does a
            // bare file name.
            return Concat("unknown option \"", arg, "\"");
        }
    }
    return o;
}
