#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "backend/SdlHandles.hpp"

namespace tp {

// SVG rasters kept on disk between starts, so that a second start reads its
// pictures instead of rasterising them. An entry is keyed by a hash of the SVG
// bytes and the raster width: a changed picture simply misses its old entries.
// A file is the raw pixels behind a small header with a checksum, written to a
// temporary name and renamed, so a kill mid-write leaves nothing that is
// trusted. A damaged, truncated or mismatched file is logged once, removed and
// rasterised again; a folder that cannot be written is logged once and the
// game goes on rasterising. The folder is kept under a size cap by dropping
// the entries used longest ago (a read counts as a use).
class RasterDiskCache {
public:
    static constexpr std::uint64_t kDefaultMaxBytes = 64ull << 20;

    // No folder: a cache that never hits and stores nothing.
    explicit RasterDiskCache(std::optional<std::filesystem::path> folder,
                             std::uint64_t maxBytes = kDefaultMaxBytes);

    // $XDG_CACHE_HOME/timeparcel/rasters, else ~/.cache/timeparcel/rasters;
    // nothing when neither can be told.
    static std::optional<std::filesystem::path> DefaultFolder();
    // The key of a picture's content.
    static std::uint64_t HashContent(std::string_view bytes);

    // The stored raster of that content at that width, or null.
    sdl::Surface Load(std::uint64_t contentHash, int width);
    // Keeps a copy of the raster (32-bit pixels) for later starts.
    void Store(std::uint64_t contentHash, int width, const SDL_Surface& raster);

    const std::optional<std::filesystem::path>& Folder() const { return _folder; }
    // Whether stores still go to disk (false after a failed write).
    bool Writable() const { return _folder.has_value() && _writable; }
    // Bytes of the entries on disk, as far as this cache knows (after its first store).
    std::uint64_t KnownBytes() const { return _bytes; }

private:
    std::filesystem::path FileFor(std::uint64_t contentHash, int width) const;
    void Reject(const std::filesystem::path& file, const std::string& why);
    void DisableWrites(const std::string& why);
    // Counts what the folder holds and clears temporary files left by a kill.
    void Survey();
    // Drops the least used entries, never `keep`.
    void Prune(const std::filesystem::path& keep);

    std::optional<std::filesystem::path> _folder;
    std::uint64_t _maxBytes;
    bool _writable = true;
    bool _surveyed = false;
    std::uint64_t _bytes = 0;
    int _temporaries = 0;
    std::set<std::string> _rejected;  // files already reported damaged
};

}  // namespace tp
