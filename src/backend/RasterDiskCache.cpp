/*
 * Keeps drawn pictures on disk, one file per content hash and width, so that a later run can read
 * the pixels back. A file is a fixed header followed by tightly packed rows of four-byte pixels.
 * Load believes a file only after its header, length and checksum agree, and removes it otherwise.
 * Store writes under a temporary name and renames, so readers do not meet a half-written picture.
 * The first Store surveys the folder for its size; later ones keep a running total and prune by
 * last use when it passes the limit.
 */
#include "backend/RasterDiskCache.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/sys/Log.hpp"

namespace tp {
namespace fs = std::filesystem;
namespace {

// Opens every file. A change of layout needs a different value here, so that Decode turns the
// older files away.
constexpr char kMagic[8] = {'T', 'P', 'R', 'A', 'S', 'T', 'E', '1'};
// Bounds the height a file may claim before memory is allocated for it.
constexpr int kMaxSide = 16384;
// A temporary file older than this was left by a kill, not by a start writing now.
constexpr auto kStaleTemporary = std::chrono::minutes(2);

// Fixed little-endian layout, read and written field by field.
struct Header {
    std::uint64_t contentHash = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t format = 0;
    std::uint64_t checksum = 0;
};
// Magic, content hash, width, height, format, four zero bytes and checksum: 40 bytes in all. The
// sum is written out because sizeof(Header) would include the compiler's padding and leave out the
// magic.
constexpr std::size_t kHeaderBytes = 8 + 8 + 4 + 4 + 4 + 4 + 8;

// Shifts give the same bytes on any host: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::uint8_t* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutU64(std::uint8_t* out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t GetU32(const std::uint8_t* in) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return v;
}
std::uint64_t GetU64(const std::uint8_t* in) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return v;
}

std::array<std::uint8_t, kHeaderBytes> Encode(const Header& h) {
    std::array<std::uint8_t, kHeaderBytes> out{};
    std::memcpy(out.data(), kMagic, 8);
    PutU64(out.data() + 8, h.contentHash);
    PutU32(out.data() + 16, h.width);
    PutU32(out.data() + 20, h.height);
    PutU32(out.data() + 24, h.format);
    // Filler that puts the checksum at offset 32, a multiple of 8. Decode skips it.
    PutU32(out.data() + 28, 0);
    PutU64(out.data() + 32, h.checksum);
    return out;
}

// Checks the magic only; Load compares the fields with what it asked for. The input must hold
// kHeaderBytes bytes.
std::optional<Header> Decode(const std::uint8_t* in) {
    if (std::memcmp(in, kMagic, 8) != 0) return std::nullopt;
    Header h;
    h.contentHash = GetU64(in + 8);
    h.width = GetU32(in + 16);
    h.height = GetU32(in + 20);
    h.format = GetU32(in + 24);
    h.checksum = GetU64(in + 32);
    return h;
}

// Four independent multiply-xor lanes over 8-byte words: fast enough to check
// megabytes of pixels on every read, and any changed byte changes the sum.
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t lanes[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                              0xc2b2ae3d27d4eb4full};
    std::size_t i = 0;
    // Whole 32-byte blocks feed the lanes and the rest goes in byte by byte: 70 bytes make two
    // blocks and a tail of 6. The words are copied out with memcpy because the data need not be
    // aligned to 8.
    for (; i + 32 <= size; i += 32)
        for (int l = 0; l < 4; ++l) {
            std::uint64_t word;
            std::memcpy(&word, data + i + 8 * l, 8);
            lanes[l] = (lanes[l] ^ word) * kPrime;
        }
    std::uint64_t sum = lanes[0] ^ (lanes[1] << 1) ^ (lanes[2] << 2) ^ (lanes[3] << 3);
    for (; i < size; ++i) sum = (sum ^ data[i]) * kPrime;
    // Mixes in the length, then folds the high bits down, since the multiplications above carry
    // changes only upwards.
    sum ^= size;
    sum ^= sum >> 33;
    sum *= 0xff51afd7ed558ccdull;
    sum ^= sum >> 33;
    return sum;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Matches the names Store gives its unfinished files; the survey and the pruning rely on it to
// leave them out.
bool IsTemporary(const fs::path& file) {
    return file.filename().string().find(".tmp") != std::string::npos;
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::optional<fs::path> folder, std::uint64_t maxBytes)
    : _folder(std::move(folder)), _maxBytes(maxBytes) {}

std::optional<fs::path> RasterDiskCache::DefaultFolder() {
    // A relative XDG_CACHE_HOME is to be ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/')
        return fs::path(xdg) / "timeparcel" / "rasters";
    // With neither variable usable there is no folder, and a cache built without one neither loads
    // nor stores.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return fs::path(home) / ".cache" / "timeparcel" / "rasters";
    return std::nullopt;
}

// File names come from the same function as the pixel checksums, so changing Checksum makes every
// stored file unreachable or invalid.
std::uint64_t RasterDiskCache::HashContent(std::string_view bytes) {
    return Checksum(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The folder must be set. Hash 0x1f at width 640 gives "000000000000001f-640.px"; the hash is
// padded to 16 digits.
fs::path RasterDiskCache::FileFor(std::uint64_t contentHash, int width) const {
    char name[48];
    std::snprintf(name, sizeof name, "%016llx-%d.px", static_cast<unsigned long long>(contentHash), width);
    return *_folder / name;
}

// The file is removed each time, but the warning comes once per path until a successful Store
// clears it. Load may still have the file open here, which POSIX allows.
void RasterDiskCache::Reject(const fs::path& file, const std::string& why) {
    if (_rejected.insert(file.string()).second)
        Log::Warning("Picture cache file " + file.string() + " " + why + "; the picture is drawn afresh.");
    std::error_code ec;
    fs::remove(file, ec);
}

// Stops storing after the first failure, so a full or read-only disk gives one warning instead of
// one per picture. Load does not look at this flag, so pictures already there are still used.
void RasterDiskCache::DisableWrites(const std::string& why) {
    if (!_writable) return;
    _writable = false;
    Log::Warning("Picture cache folder " + _folder->string() + " cannot be written (" + why +
                 "); pictures are drawn without it.");
}

// Returns null for any miss, and the caller then has to draw the picture. A file that fails a
// check is removed, so the next Store can replace it.
sdl::Surface RasterDiskCache::Load(std::uint64_t contentHash, int width) {
    if (!_folder || width <= 0) return nullptr;
    const fs::path file = FileFor(contentHash, width);
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) return nullptr;  // not cached yet
    std::uint8_t head[kHeaderBytes];
    if (std::fread(head, 1, kHeaderBytes, f.get()) != kHeaderBytes) {
        Reject(file, "is truncated");
        return nullptr;
    }
    const std::optional<Header> header = Decode(head);
    if (!header) {
        Reject(file, "is not a picture cache file");
        return nullptr;
    }
    // Runs before the allocation, so a damaged height cannot ask for a huge surface. The row
    // arithmetic below depends on the four bytes per pixel.
    if (header->contentHash != contentHash || header->width != static_cast<std::uint32_t>(width) ||
        header->height == 0 || header->height > kMaxSide || SDL_BYTESPERPIXEL(header->format) != 4 ||
        SDL_ISPIXELFORMAT_FOURCC(header->format)) {
        Reject(file, "holds a raster of another picture or size");
        return nullptr;
    }
    sdl::Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(header->height), 32, header->format));
    // Failing to allocate says nothing about the file, so it is kept.
    if (!surface) return nullptr;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = row * header->height;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    bool complete = true;
    // SDL may pad rows, making the pitch larger than the row; the file has no padding, so such a
    // surface is filled row by row.
    if (static_cast<std::size_t>(surface->pitch) == row) {
        complete = std::fread(pixels, 1, bytes, f.get()) == bytes;
    } else {
        for (int y = 0; y < surface->h && complete; ++y)
            complete =
                std::fread(pixels + static_cast<std::size_t>(y) * surface->pitch, 1, row, f.get()) == row;
    }
    // After the last pixel the file must end; one more readable byte means that its length does
    // not fit the header.
    if (!complete || std::fgetc(f.get()) != EOF) {
        Reject(file, complete ? "is longer than its raster" : "is truncated");
        return nullptr;
    }
    // The checksum covers packed rows, as Store computed it, so padding must be left out here as
    // well.
    std::uint64_t sum = 0;
    if (static_cast<std::size_t>(surface->pitch) == row) {
        sum = Checksum(pixels, bytes);
    } else {
        std::unique_ptr<std::uint8_t[]> packed(new std::uint8_t[bytes]);
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(packed.get() + y * row, pixels + static_cast<std::size_t>(y) * surface->pitch, row);
        sum = Checksum(packed.get(), bytes);
    }
    if (sum != header->checksum) {
        Reject(file, "is damaged");
        return nullptr;
    }
    f.reset();
    std::error_code ec;
    // The write time doubles as the time of last use, which Prune sorts by. An error is ignored:
    // the file would merely look older than it is.
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // the pruning drops the least used
    return surface;
}

// Silently skips a raster that Load could not take back, such as one whose width differs from the
// key or whose pixels are not four bytes.
void RasterDiskCache::Store(std::uint64_t contentHash, int width, const SDL_Surface& raster) {
    if (!_folder || !_writable || width <= 0 || raster.w != width || raster.h <= 0 ||
        raster.format->BytesPerPixel != 4)
        return;
    // Put off until something is stored, so a run that only loads neither creates the folder nor
    // scans it. The folder must exist before Survey walks it.
    if (!_surveyed) {
        std::error_code ec;
        fs::create_directories(*_folder, ec);
        if (ec) {
            DisableWrites(ec.message());
            return;
        }
        Survey();
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = row * static_cast<std::size_t>(raster.h);
    // Padded rows are packed first; a packed raster is written as it is. (A
    // vector would set every byte before the copy: megabytes a picture, and in
    // the browser's size-optimised build a byte at a time.)
    const auto* pixels = static_cast<const std::uint8_t*>(raster.pixels);
    std::unique_ptr<std::uint8_t[]> packed;
    if (static_cast<std::size_t>(raster.pitch) != row) {
        packed.reset(new std::uint8_t[bytes]);
        for (int y = 0; y < raster.h; ++y)
            std::memcpy(packed.get() + y * row, pixels + static_cast<std::size_t>(y) * raster.pitch, row);
        pixels = packed.get();
    }
    Header header;
    header.contentHash = contentHash;
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(raster.h);
    header.format = raster.format->format;
    // Taken over the packed bytes exactly as they are written below.
    header.checksum = Checksum(pixels, bytes);
    const auto head = Encode(header);

    const fs::path file = FileFor(contentHash, width);
    fs::path temporary = file;
    // Two starts at once each write their own temporary file.
    temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++_temporaries);
    {
        File f(std::fopen(temporary.c_str(), "wb"));
        if (!f) {
            DisableWrites(std::strerror(errno));
            return;
        }
        const bool written = std::fwrite(head.data(), 1, head.size(), f.get()) == head.size() &&
                             std::fwrite(pixels, 1, bytes, f.get()) == bytes;
        // Buffered bytes may fail to reach the disk only at the close, so its result counts as
        // well. Releasing the pointer first keeps the deleter from closing the file twice.
        const bool closed = std::fclose(f.release()) == 0;
        if (!written || !closed) {
            const std::string why = std::strerror(errno);
            std::error_code ec;
            fs::remove(temporary, ec);
            DisableWrites(why);
            return;
        }
    }
    std::error_code ec;
    std::error_code sizeEc;
    // Must be read before the rename, which replaces the old file. When there is none, sizeEc is
    // set and nothing is subtracted.
    const std::uintmax_t replaced = fs::file_size(file, sizeEc);
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        DisableWrites(ec.message());
        return;
    }
    // The path holds a good file again, so later damage to it is worth a new warning.
    _rejected.erase(file.string());
    // A 100 x 50 raster adds 40 + 20000 bytes. When it replaces a file, that file's size comes
    // off, capped at the total so that the unsigned count cannot wrap.
    _bytes += head.size() + bytes;
    if (!sizeEc) _bytes -= std::min<std::uint64_t>(_bytes, replaced);
    if (_bytes > _maxBytes) Prune(file);
}

// Sets the starting total for Store and clears out old leftovers. Younger temporary files may
// belong to another running process, so they stay and are not counted.
void RasterDiskCache::Survey() {
    _surveyed = true;
    _bytes = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(*_folder, ec)) {
        std::error_code e;
        if (!entry.is_regular_file(e)) continue;
        if (IsTemporary(entry.path())) {
            if (now - entry.last_write_time(e) > kStaleTemporary) fs::remove(entry.path(), e);
            continue;
        }
        _bytes += entry.file_size(e);
    }
}

// Counts the folder afresh rather than trusting the running total, since other processes may have
// added or removed files. The file to keep is part of the total but not a candidate, so it
// survives even if it alone exceeds the target.
void RasterDiskCache::Prune(const fs::path& keep) {
    struct Item {
        fs::path file;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<Item> items;
    std::error_code ec;
    std::uint64_t total = 0;
    for (const auto& entry : fs::directory_iterator(*_folder, ec)) {
        std::error_code e;
        if (!entry.is_regular_file(e) || IsTemporary(entry.path())) continue;
        total += entry.file_size(e);
        if (entry.path() == keep) continue;  // just written: its time may tie with older ones
        items.push_back({entry.path(), entry.last_write_time(e), entry.file_size(e)});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.used < b.used; });
    // Down to three quarters, so that the next few stores do not prune again.
    const std::uint64_t target = _maxBytes / 4 * 3;
    // Oldest use goes first. With a limit of 1000 the target is 750: a total of 1100 made of files
    // of 200 loses two and ends at 700.
    for (const Item& item : items) {
        if (total <= target) break;
        std::error_code e;
        // Only a file that was really removed lowers the total; one that cannot be deleted is
        // passed over and the next is tried.
        if (fs::remove(item.file, e)) total -= std::min<std::uint64_t>(total, item.size);
    }
    _bytes = total;
}

}  // namespace tp
