// The game in a browser page. The page owns the loop: each animation frame
// calls Step, which must return at once. The save lives in IndexedDB through
// emscripten's IDBFS: it is copied in before the game reads anything (from what
// the page read early, when it could), and copied back out after every save.
// The picture rasters live there too, so a second visit reads them instead of
// rasterising every picture again; they are copied out after the first frame
// and whenever new ones were written.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/FrameLoop.hpp"
#include "app/web/WebApp.hpp"
#include "backend/Backend.hpp"
#include "backend/PageCanvas.hpp"
#include "backend/SdlRenderDevice.hpp"
#include "backend/SpriteCache.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "scene/MainGameSession.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kAssetFolder = "/assets";
constexpr const char* kSaveFolder = "/save";
constexpr const char* kCacheHome = "/cache";

// Storage as the page reported it: 0 still copying in, 1 ready, -1 refused.
int StorageState() {
    return EM_ASM_INT({ return Module.tpStorage | 0; });
}

struct WebGame {
    std::unique_ptr<tp::Backend> backend;
    tp::SystemClock clock;
    std::unique_ptr<MainGameSession> session;
    std::unique_ptr<FrameLoop> loop;
    Clock::time_point started = Clock::now();
    bool paused = false;
    bool persistent = false;
    std::uint64_t syncedWrites = 0;
    std::uint64_t syncedRasterBytes = 0;
};

WebGame* g_game = nullptr;

std::uint64_t RasterBytes() {
    return g_game->backend->Device().Sprites().Disk().KnownBytes();
}

// Copies the save and raster folders to IndexedDB; a failure is logged by the page
// (the store itself wrote fine, into memory). A copy asked for while one runs
// follows it, since two at once may interleave.
void SyncOut() {
    if (g_game == nullptr || !g_game->persistent) return;
    g_game->syncedWrites = g_game->session->Prefs().WriteCount();
    g_game->syncedRasterBytes = RasterBytes();
    EM_ASM({
        if (Module.tpSyncing) {
            Module.tpSyncAgain = true;
            return;
        }
        Module.tpSyncing = true;
        var done = function(err) {
            // A file the game was still writing (a picture going into the cache) can
            // vanish under the copy: the copy is tried again, or the last save stays
            // in memory only until something else is saved.
            var failures = err ? (Module.tpSyncFailures | 0) + 1 : 0;
            Module.tpSyncFailures = failures;
            if (failures > 0 && failures <= 3) {
                console.warn("Time Parcel: copying the save to the browser's storage failed (" + err +
                             "); trying again.");
                Module.tpSyncAgain = true;
            } else if (failures > 3) {
                console.error("Time Parcel: the save could not be copied to the browser's storage: " + err);
            }
            if (Module.tpSyncAgain) {
                Module.tpSyncAgain = false;
                setTimeout(
                    function() { FS.syncfs(false, done); }, failures > 0 ? 100 : 0);
            } else {
                Module.tpSyncing = false;
            }
        };
        FS.syncfs(false, done);
    });
}

bool StartGame() {
    const int storage = StorageState();
    if (storage == 0) return false;
    WebGame& game = *g_game;
    // The accelerated renderer is WebGL here; there is no /dev/dri to find. The
    // page says when its WebGL is a rasteriser on the CPU: frames are then drawn
    // in software and go to its 2D canvas.
    setenv("SDL_RENDER_DRIVER", tp::PageCanvas::Wanted() ? "software" : "opengles2", 0);
    // The content is packed into the page's file system, not where the build found it.
    setenv("TIMEPARCEL_ASSETS", kAssetFolder, 1);
    // MEMFS forgets at every load; the mounted folder is kept in IndexedDB.
    if (storage > 0) setenv("XDG_CACHE_HOME", kCacheHome, 1);
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    tp::BackendOptions options;
    options.assetRoot = kAssetFolder;
    if (cssWidth >= 1 && cssHeight >= 1)
        options.size = {static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
    game.backend = tp::Backend::Create(options);
    if (!game.backend) {
        tp::Log::Error("The game cannot start in this page: no canvas to draw on.");
        emscripten_cancel_main_loop();
        return false;
    }
    game.persistent = storage > 0;
    if (!game.persistent)
        tp::Log::Error(
            "The browser refuses storage to this page; progress of this session will not be saved.");
    SessionOptions session;
    session.dataFolder = kSaveFolder;
    session.renderDevice = &game.backend->Device();
    session.audio = &game.backend->Audio();
    session.clock = &game.clock;
    session.links = &game.backend->Links();
    // Storage refused: the game plays on from memory, and the player is told, as
    // with any save that cannot be written.
    SessionOverrides overrides;
    if (!game.persistent)
        overrides.store = tp::PrefsStore::InMemory(tp::PrefsStore::SaveTrouble::CannotWrite);
    game.session = std::make_unique<MainGameSession>(session, std::move(overrides));
    game.syncedWrites = game.session->Prefs().WriteCount();
    FrameLoopSettings settings;
    settings.paced = false;  // the browser calls each frame at the display's pace
    settings.onFirstPresent = [&game] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - game.started).count();
        tp::Log::Info("First frame presented " + std::to_string(static_cast<int>(ms)) + " ms after start.");
    };
    game.loop = std::make_unique<FrameLoop>(*game.backend, *game.session, game.clock, nullptr, settings);
    return true;
}

void Step() {
    WebGame& game = *g_game;
    if (!game.loop && !StartGame()) return;
    game.loop->Step();
    // The game saved during this frame: only what is copied out survives a reload.
    if (game.session->Prefs().WriteCount() != game.syncedWrites) SyncOut();
    // Rasters are written in bursts while a screen first shows; copied out once
    // the frame is up (not before: the first frame waits for nothing).
    if (game.backend->Device().PresentCount() > 0 && RasterBytes() != game.syncedRasterBytes) SyncOut();
}

void SetSoundRunning(bool running) {
    EM_ASM(
        {
            var context = Module.SDL2 && Module.SDL2.audioContext;
            if (context) $0 ? context.resume() : context.suspend();
        },
        running ? 1 : 0);
}

}  // namespace

namespace webapp {

GameSession* Session() {
    return g_game != nullptr ? g_game->session.get() : nullptr;
}

void SaveNow() {
    if (Session() == nullptr) return;
    g_game->session->SaveNow();
    SyncOut();
}

void Pause() {
    if (Session() == nullptr || g_game->paused) return;
    g_game->paused = true;
    emscripten_pause_main_loop();
    SetSoundRunning(false);
    SaveNow();
}

void SoundArrived(const std::string& path) {
    // Before the game has its sound, a clip loaded later finds the file itself.
    if (g_game != nullptr && g_game->backend) g_game->backend->Audio().SoundArrived(path);
}

void Resume() {
    if (Session() == nullptr || !g_game->paused) return;
    g_game->paused = false;
    // The hidden time is real time for HP and energy (the frame loop caps the frame itself).
    g_game->session->CheckTimeNow();
    SetSoundRunning(true);
    emscripten_resume_main_loop();
}

}  // namespace webapp

int main() {
    g_game = new WebGame();  // lives as long as the page
    // The save folder is copied in from IndexedDB before the game may read it.
    EM_ASM(
        {
            Module.tpStorage = 0;
            var folder = UTF8ToString($0);
            try {
                FS.mkdir(folder);
                FS.mount(IDBFS, {}, folder);
            } catch (e) {
                console.error("Time Parcel: no storage folder: " + e);
                Module.tpStorage = -1;
                return;
            }
            var mounted = [folder];
            // Without the rasters' folder the game only rasterises again.
            try {
                var cache = UTF8ToString($1);
                FS.mkdir(cache);
                FS.mount(IDBFS, {}, cache);
                mounted.push(cache);
            } catch (e) {
                console.warn("Time Parcel: no folder for the picture cache: " + e);
            }
            var ready = function(err) {
                if (err) console.error("Time Parcel: the browser refuses storage: " + err);
                Module.tpStorage = err ? -1 : 1;
            };
            // The page may have read the folders while the game's files arrived.
            var early = Module.tpCopyInEarly ? Module.tpCopyInEarly(mounted, IDBFS) : Promise.resolve(false);
            early.then(function(copied) {
                if (copied)
                    ready(null);
                else
                    FS.syncfs(true, ready);
            });
        },
        kSaveFolder, kCacheHome);
    emscripten_set_main_loop(Step, 0, 0);
    return 0;
}
