/*
 * Finds asset files under one root folder, loads text assets through a cache, and reads and writes
 * whole files. LoadText goes through Resolve to pick a file and ReadWholeFile to fetch it.
 * Failures come back as empty results or false.
 */
#include "engine/resources/Resources.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/sys/Log.hpp"

namespace tp {
namespace fs = std::filesystem;

// Tries the environment variable, then the installed folder, then the compiled-in or relative one.
// The variable is taken without checking that the folder exists. A binary at /opt/tp/bin/app looks
// in /opt/tp/share/timeparcel/assets.
fs::path Resources::DefaultRoot() {
    if (const char* env = std::getenv("TIMEPARCEL_ASSETS"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = exe.parent_path().parent_path() / "share" / "timeparcel" / "assets";
        if (fs::is_directory(installed, ec)) return installed;
    }
#ifdef TP_ASSETS_DIR
    return TP_ASSETS_DIR;
#else
    return "assets";
#endif
}

Resources::Resources(fs::path root) : _root(std::move(root)) {}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) const {
    // Resource paths are ours, but never let one climb out of the asset folder.
    if (path.find("..") != std::string_view::npos || (!path.empty() && path.front() == '/'))
        return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        fs::path candidate = _root / (std::string(path) + std::string(ext));
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    if (auto it = _texts.find(path); it != _texts.end()) return it->second;
    // The empty extension comes last, for paths that already carry their own.
    auto file = Resolve(path, {".json", ".txt", ".csv", ""});
    std::optional<std::string> text = file ? ReadWholeFile(*file) : std::nullopt;
    // A miss is not cached, so each later call searches and warns again.
    if (!text) {
        Log::Warning("Text resource not found: '" + std::string(path) + "' under " + _root.string());
        return nullptr;
    }
    auto asset = std::make_shared<const TextAsset>(TextAsset{std::string(path), std::move(*text)});
    _texts.emplace(std::string(path), asset);
    return asset;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    // Block by block: a file stream copied into a string stream goes a character
    // at a time, and in the browser build each character crosses into JavaScript.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::string text(std::size_t{1} << 16, '\0');
    std::size_t used = 0;
    for (;;) {
        used += std::fread(text.data() + used, 1, text.size() - used, in.get());
        // A short read means the end or an error, which ferror tells apart below. A file of
        // exactly 65536 bytes fills the buffer, doubles it, reads 0 more and stops.
        if (used < text.size()) break;
        text.resize(text.size() * 2);
    }
    if (std::ferror(in.get())) return std::nullopt;
    text.resize(used);
    return text;
}

bool WriteWholeFileAtomically(const fs::path& file, std::string_view content, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The temporary file sits beside the target, so the rename stays within one folder.
    fs::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Flushed before the check, so a failed write of buffered bytes is noticed. The block's
        // end closes the file before the rename.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // The message is built first, because the remove below overwrites ec.
        if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace tp
