#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BackendTestSupport.hpp"
#include "backend/RasterDiskCache.hpp"
#include "backend/SdlHandles.hpp"
#include "backend/SpriteCache.hpp"
#include "engine/sys/Log.hpp"
#include "support/Platform.hpp"
#include "support/TempFolder.hpp"

namespace tp::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kRedSquare[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
constexpr char kBlueSquare[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#0000ff"/></svg>)";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
std::vector<fs::path> CacheFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    return files;
}

// One start of the game's picture drawing: a software renderer over a small
// surface, and a sprite cache over the test pictures and a cache folder.
class Start {
public:
    Start(const fs::path& assets, const fs::path& cacheFolder,
          std::uint64_t maxBytes = RasterDiskCache::kDefaultMaxBytes)
        : _target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_target.get())),
          sprites(_renderer.get(), assets, RasterDiskCache(cacheFolder, maxBytes)) {}

    // The colour at the middle of the picture drawn at `width` pixels (0xRRGGBB), or -1 when it is not drawn.
    long DrawnColour(std::string_view path, float width) {
        const SpriteCache::Picture* picture = sprites.Get(path, width, width);
        if (picture == nullptr) return -1;
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(_renderer.get());
        const SDL_Rect dest{0, 0, 64, 64};
        SDL_RenderCopy(_renderer.get(), picture->texture, nullptr, &dest);
        SDL_RenderPresent(_renderer.get());
        const auto* row = static_cast<const std::uint8_t*>(_target->pixels) + 32 * _target->pitch;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + 32 * 4, 4);
        return static_cast<long>(pixel & 0xFFFFFFu);
    }

private:
    sdl::Surface _target;
    sdl::Renderer _renderer;

public:
    SpriteCache sprites;
};

class RasterDiskCacheTest : public ::testing::Test {
protected:
    tp::test::TempFolder folder;
    fs::path cache = folder / "cache";
};

// A second start draws the same picture at the same size from disk; another size is rasterised.
TEST_F(RasterDiskCacheTest, ASecondStartRasterisesNothingItDrewBefore) {
    long first = 0;
    {
        Start start(kTestData, cache);
        first = start.DrawnColour("Images/Test/Halves", 40);
        EXPECT_EQ(start.sprites.RasterisedCount(), 1);
    }
    ASSERT_EQ(CacheFiles(cache).size(), 1u);
    Start again(kTestData, cache);
    EXPECT_EQ(again.DrawnColour("Images/Test/Halves", 40), first);
    EXPECT_EQ(again.sprites.RasterisedCount(), 0);
    EXPECT_EQ(again.sprites.RasterCount(), 1);  // still a new raster for the frame that draws it

    again.DrawnColour("Images/Test/Halves", 100);
    EXPECT_EQ(again.sprites.RasterisedCount(), 1);
}

// At some widths the SVG reader's rounding makes a raster a pixel wider than
// asked (this 30-wide picture at 241); the next start must still find it.
TEST_F(RasterDiskCacheTest, ASecondStartFindsARasterTheReaderRoundedUp) {
    long first = 0;
    {
        Start start(kTestData, cache);
        first = start.DrawnColour("Images/Test/ViewBoxOnly", 241);
        EXPECT_EQ(start.sprites.RasterisedCount(), 1);
    }
    Start again(kTestData, cache);
    EXPECT_EQ(again.DrawnColour("Images/Test/ViewBoxOnly", 241), first);
    EXPECT_EQ(again.sprites.RasterisedCount(), 0);
}

TEST_F(RasterDiskCacheTest, AChangedPictureMissesItsOldRaster) {
    const fs::path assets = folder / "assets";
    folder.Write("assets/Images/Square.svg", kRedSquare);
    {
        Start start(assets, cache);
        EXPECT_EQ(start.DrawnColour("Images/Square", 32), 0xFF0000);
    }
    folder.Write("assets/Images/Square.svg", kBlueSquare);
    Start again(assets, cache);
    EXPECT_EQ(again.DrawnColour("Images/Square", 32), 0x0000FF);
    EXPECT_EQ(again.sprites.RasterisedCount(), 1);
}

// Whatever is wrong with a cache file, it is reported once, drawn afresh and replaced.
TEST_F(RasterDiskCacheTest, ABadFileIsReportedOnceRasterisedAgainAndReplaced) {
    struct Case {
        const char* name;
        const char* logged;
        void (*spoil)(const fs::path& file, const fs::path& other);
    };
    const Case cases[] = {
        {"truncated", "is truncated",
         [](const fs::path& f, const fs::path&) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"header only", "is truncated", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 20); }},
        {"a flipped pixel byte", "is damaged",
         [](const fs::path& f, const fs::path&) {
             std::string bytes = ReadAll(f);
             bytes[bytes.size() - 7] ^= 0x10;
             WriteAll(f, bytes);
         }},
        {"not a cache file", "is not a picture cache file",
         [](const fs::path& f, const fs::path&) { WriteAll(f, std::string(4096, 'x')); }},
        {"another size's raster", "another picture or size",
         [](const fs::path& f, const fs::path& other) {
             fs::copy_file(other, f, fs::copy_options::overwrite_existing);
         }},
        {"longer than its raster", "is longer",
         [](const fs::path& f, const fs::path&) { WriteAll(f, ReadAll(f) + "tail"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(cache);
        fs::path file;
        fs::path other;
        {
            Start start(kTestData, cache);
            start.DrawnColour("Images/Test/Halves", 60);
            file = CacheFiles(cache).front();
            start.DrawnColour("Images/Test/Halves", 90);
            for (const fs::path& f : CacheFiles(cache))
                if (f != file) other = f;
        }
        c.spoil(file, other);
        LogCapture log;
        for (int startNo = 0; startNo < 2; ++startNo) {
            Start start(kTestData, cache);
            EXPECT_NE(start.DrawnColour("Images/Test/Halves", 60), -1);
            // The first start after the damage rasterises and replaces it; the next reads it.
            EXPECT_EQ(start.sprites.RasterisedCount(), startNo == 0 ? 1 : 0);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

// The folder cannot be made (a file stands where it would go): told once, and every picture still draws.
TEST_F(RasterDiskCacheTest, AnUnwritableFolderIsReportedOnceAndPicturesStillDraw) {
    folder.Write("blocked", "a file, not a folder");
    LogCapture log;
    Start start(kTestData, folder / "blocked" / "rasters");
    EXPECT_NE(start.DrawnColour("Images/Test/Halves", 40), -1);
    EXPECT_NE(start.DrawnColour("Images/Test/Halves", 80), -1);
    EXPECT_NE(start.DrawnColour("Images/Test/ViewBoxOnly", 40), -1);
    EXPECT_EQ(start.sprites.RasterisedCount(), 3);
    EXPECT_FALSE(start.sprites.Disk().Writable());
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot be written"), 1);
}

sdl::Surface Raster32(std::uint8_t shade) {
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ABGR8888));
    std::memset(surface->pixels, shade, static_cast<std::size_t>(surface->pitch) * 32);
    return surface;
}

// Over its cap the cache drops the entries used longest ago (a read is a use),
// and a temporary file a kill left behind is cleared and never read.
TEST_F(RasterDiskCacheTest, StaysUnderItsCapDroppingWhatWasUsedLongestAgo) {
    TP_TEST_NEEDS(FileTimes);
    fs::create_directories(cache);
    const fs::path leftover = folder.Write("cache/00000000000000aa-32.px.tmp77-1", "half a file");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(leftover, now - std::chrono::hours(1));
    const std::uint64_t entry = 32 * 32 * 4 + 40;
    RasterDiskCache disk(cache, 4 * entry);
    const auto fileOf = [&](std::uint64_t key) {
        char name[32];
        std::snprintf(name, sizeof name, "%016llx-32.px", static_cast<unsigned long long>(key));
        return cache / name;
    };
    for (std::uint64_t key : {1, 2, 3}) {
        disk.Store(key, 32, *Raster32(static_cast<std::uint8_t>(key)));
        fs::last_write_time(fileOf(key), now - std::chrono::hours(4 - static_cast<int>(key)));
    }
    EXPECT_FALSE(fs::exists(leftover));
    ASSERT_TRUE(disk.Load(1, 32));  // 1 is now the most recently used of the three
    disk.Store(4, 32, *Raster32(4));
    disk.Store(5, 32, *Raster32(5));  // over the cap: down to three quarters of it

    EXPECT_LE(disk.KnownBytes(), 3 * entry);
    for (std::uint64_t key : {1, 4, 5}) EXPECT_TRUE(disk.Load(key, 32)) << key;
    for (std::uint64_t key : {2, 3}) EXPECT_FALSE(fs::exists(fileOf(key))) << key;
    const sdl::Surface five = disk.Load(5, 32);
    ASSERT_TRUE(five);
    EXPECT_EQ(static_cast<const std::uint8_t*>(five->pixels)[100], 5);
}

TEST(RasterDiskCacheFolder, FollowsXdgCacheHomeElseHome) {
    const char* oldXdg = std::getenv("XDG_CACHE_HOME");
    const std::string keptXdg = oldXdg != nullptr ? oldXdg : "";
    ::setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ(RasterDiskCache::DefaultFolder(), fs::path("/somewhere/cache/timeparcel/rasters"));
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);  // not absolute: ignored
    ASSERT_NE(std::getenv("HOME"), nullptr);
    EXPECT_EQ(RasterDiskCache::DefaultFolder(), fs::path(std::getenv("HOME")) / ".cache/timeparcel/rasters");
    if (oldXdg != nullptr)
        ::setenv("XDG_CACHE_HOME", keptXdg.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace tp::testing
