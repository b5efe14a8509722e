// A stand-in for the game's scene until it is assembled here: a title screen
// that draws through the draw list, redraws only when the input or the window
// changes, and keeps a save file in the data folder.

#include <memory>

#include "engine/input/Input.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Viewport.hpp"
#include "scene/GameSession.hpp"
#include "scene/PreviewTalk.hpp"

namespace {

// Redraws by a flag: Frame raises it, WantsRedraw reports it and Draw lowers it. It starts raised,
// so the first screen appears without any input.
class PlaceholderSession final : public GameSession {
public:
    explicit PlaceholderSession(const SessionOptions& options)
        : _device(options.renderDevice), _prefs(tp::PrefsStore::OpenFile(options.dataFolder / "prefs.sqlite3")) {
        _prefs->Save();
    }

    void Frame(float /*deltaTime*/, const tp::InputSnapshot& input) override {
        // Pressing and releasing change the colour of the lower line, so both ask for a redraw. A
        // held mouse button alone does not, while a finger on the screen does so in each frame.
        if (input.mouseDown || input.mouseUp || !input.touches.empty() || input.escapePressed) _dirty = true;
        _pressed = input.mouseHeld;
        // Compared with the size last drawn, not last seen, so a resize keeps asking until Draw
        // has run.
        if (_device != nullptr && _device->PixelSize() != _drawnSize) _dirty = true;
    }

    void Draw(tp::DrawList& list) override {
        // Lowered before the device check; otherwise a session without a device would ask for a
        // redraw for ever.
        _dirty = false;
        if (_device == nullptr) return;
        _drawnSize = _device->PixelSize();
        const tp::CanvasViewport view = tp::ComputeViewport(_drawnSize);
        list.clearColor = tp::Color::Black();
        tp::DrawCommand background;
        background.kind = tp::DrawCommand::Kind::Rect;
        background.dest = view.pixels;
        background.color = tp::Color::FromHex(0x1B2333);
        list.commands.push_back(background);
        AddCentredText(list, view, "Time Parcel", 240.0f, 36.0f, tp::Color::FromHex(0xF2E6C9));
        AddCentredText(list, view, "Tap to start", 420.0f, 16.0f,
                       _pressed ? tp::Color::FromHex(0xFFFFFF) : tp::Color::FromHex(0x9AA7BD));
    }

    bool WantsRedraw() const override { return _dirty; }
    void SaveNow() override { _prefs->Save(); }

private:
    // A line centred on the canvas, its top at `top` canvas units.
    void AddCentredText(tp::DrawList& list, const tp::CanvasViewport& view, const char* text, float top,
                        float size, tp::Color color) {
        tp::DrawCommand line;
        line.kind = tp::DrawCommand::Kind::TextLine;
        line.text = text;
        line.fontPixelSize = size * view.scale;
        line.color = color;
        // Measured with the font and pixel size of the command itself, or the line would sit off
        // centre. Draw has already returned if there is no device.
        const float width = _device->Text().MeasureWidth(line.text, line.font, line.fontPixelSize);
        const float height = _device->Text().LineHeight(line.font, line.fontPixelSize);
        const tp::Vec2 topCentre = view.CanvasToPixel({tp::kCanvasReferenceSize.x * 0.5f, top});
        // A centre at pixel 360 and a width of 200 put the left edge at 260.
        line.dest = {topCentre.x - width * 0.5f, topCentre.y, width, height};
        list.commands.push_back(line);
    }

    tp::RenderDevice* _device;
    std::unique_ptr<tp::PrefsStore> _prefs;
    tp::Vec2 _drawnSize;
    bool _dirty = true;
    bool _pressed = false;
};

}  // namespace

std::unique_ptr<GameSession> CreateGameSession(const SessionOptions& options) {
    // Tests whether a talk was given at all, so an empty id also leads to the preview.
    if (options.previewTalk) return CreatePreviewTalkSession(options);
    return std::make_unique<PlaceholderSession>(options);
}
