// What the page (web/page.js) calls in the game: hidden and shown again, and,
// for browser scripts, where a named element is and how the talk on screen
// stands. Text crosses through one shared buffer and numbers through plain
// returns, so the page needs no runtime helpers linked in.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "app/web/WebApp.hpp"
#include "engine/render/Viewport.hpp"
#include "scene/GameSession.hpp"

namespace {

constexpr std::size_t kTextBytes = 256;
char g_text[kTextBytes];
tp::Vec2 g_point;

// Canvas units to the element's own coordinates (CSS pixels of a width x height
// canvas), letterboxed exactly as the game maps a tap back.
tp::Vec2 ToElement(tp::Vec2 canvas, double width, double height) {
    return tp::ComputeViewport({static_cast<float>(width), static_cast<float>(height)}).CanvasToPixel(canvas);
}

}  // namespace

extern "C" {

// 1 once the game runs: the frame that starts it also draws the first picture.
EMSCRIPTEN_KEEPALIVE int tp_game_running() {
    return webapp::Session() != nullptr ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tp_page_hidden() {
    webapp::Pause();
}

EMSCRIPTEN_KEEPALIVE void tp_page_shown() {
    webapp::Resume();
}

// After the page has written the sound's asset path (as "Sounds/BGM1") into the text buffer.
EMSCRIPTEN_KEEPALIVE void tp_sound_arrived() {
    g_text[kTextBytes - 1] = '\0';
    webapp::SoundArrived(std::string(g_text));
}

// The page writes a NUL-terminated UTF-8 name here before tp_find_element.
EMSCRIPTEN_KEEPALIVE char* tp_text_buffer() {
    return g_text;
}

EMSCRIPTEN_KEEPALIVE int tp_text_capacity() {
    return static_cast<int>(kTextBytes);
}

// 1 when the element named in the text buffer takes a tap now; its centre is then
// tp_point_x/y in a width x height canvas. 0 before the game runs or when absent.
EMSCRIPTEN_KEEPALIVE int tp_find_element(double width, double height) {
    g_text[kTextBytes - 1] = '\0';
    GameSession* session = webapp::Session();
    if (session == nullptr || width <= 0 || height <= 0) return 0;
    const std::optional<tp::Vec2> target = session->FindTapTarget(std::string(g_text));
    if (!target) return 0;
    g_point = ToElement(*target, width, height);
    return 1;
}

// Bit 0: a talk is on screen; bit 1: its page is typed out and waits for the tap
// at tp_point_x/y. -1 before the game runs.
EMSCRIPTEN_KEEPALIVE int tp_talk_state(double width, double height) {
    GameSession* session = webapp::Session();
    if (session == nullptr || width <= 0 || height <= 0) return -1;
    const TalkSnapshot talk = session->TalkState();
    g_point = ToElement(talk.tapPoint, width, height);
    return (talk.talking ? 1 : 0) | (talk.pageComplete ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE double tp_point_x() {
    return g_point.x;
}

EMSCRIPTEN_KEEPALIVE double tp_point_y() {
    return g_point.y;
}

}  // extern "C"
