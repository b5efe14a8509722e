#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// A text resource (a talk set, a string table, a CSV source).
struct TextAsset {
    std::string name;  // resource path, e.g. "Talk/JP"
    std::string text;
};

// Resources by path: "Images/Items/Water" is assets/Images/Items/Water.svg (or .png).
// The asset folder is $TIMEPARCEL_ASSETS, else the build tree's assets, else the
// installed share/timeparcel/assets next to the binary.
class Resources {
public:
    explicit Resources(std::filesystem::path root = DefaultRoot());
    virtual ~Resources() = default;

    const std::filesystem::path& Root() const { return _root; }
    static std::filesystem::path DefaultRoot();

    // The first existing file for the path with one of the extensions (in order).
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) const;
    // "Talk/JP" reads assets/Talk/JP.json (or .txt, .csv). Cached; nullptr (with a log line) when missing.
    std::shared_ptr<const TextAsset> LoadText(std::string_view path);

private:
    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> _texts;
};

// Whole-file helpers: nothing on failure.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so a reader never sees half a file.
bool WriteWholeFileAtomically(const std::filesystem::path& file, std::string_view content,
                              std::string* error = nullptr);

}  // namespace tp
