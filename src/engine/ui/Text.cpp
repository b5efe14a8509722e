/*
 * Measures a text field by laying it out in pixels and dividing the results by the canvas scale to
 * get canvas units. Get serves two caches, one wrapped at the rectangle's width and one unwrapped,
 * so asking for the preferred width does not throw away the drawn layout. It compares the stored
 * inputs with the current ones on each call, so the public fields can be changed without telling
 * anyone. The layouts are returned by reference into a cache, and a later call may overwrite them.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {

Canvas* Text::FindCanvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float Text::RectWidth() const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect().width : 0.0f;
}

float Text::PixelSize(const Canvas& canvas) const {
    // Whole pixels, so that what is measured is what the backend rasterises.
    return std::max(1.0f, std::round(static_cast<float>(fontSize) * canvas.scaleFactor()));
}

const TextLayout& Text::Get(Cached& cache, const Canvas* canvas, float wrapWidthUnits) {
    TextMetrics* metrics = canvas != nullptr ? canvas->textMetrics() : nullptr;
    if (metrics == nullptr) {
        if (!_warned) {
            Log::Warning("Text '" + gameObject().name() +
                         "' cannot be measured: it is not under a canvas with a screen");
            _warned = true;
        }
        // Clearing the cache also clears valid, by which the preferred sizes know to return 0.
        cache = Cached{};
        return cache.layout;
    }
    const float scale = canvas->scaleFactor();
    const float pixelSize = PixelSize(*canvas);
    const float wrapWidth = wrapWidthUnits > 0.0f ? wrapWidthUnits * scale : 0.0f;
    if (cache.valid && cache.pixelSize == pixelSize && cache.wrapWidth == wrapWidth &&
        cache.richText == richText && cache.scale == scale && cache.font == font && cache.text == text)
        return cache.layout;
    cache.text = text;
    cache.font = font;
    cache.pixelSize = pixelSize;
    cache.wrapWidth = wrapWidth;
    cache.richText = richText;
    cache.scale = scale;
    cache.valid = true;
    cache.layout = LayoutText(text, {font, pixelSize, wrapWidth, richText}, *metrics);
    return cache.layout;
}

const TextLayout& Text::LayoutFor(const Canvas& canvas, float rectWidth) {
    // A zero-width field still wraps (one character per line), as a typed bubble expects.
    return Get(_wrapped, &canvas, wrap ? std::max(rectWidth, 1e-4f) : 0.0f);
}

const TextLayout& Text::Layout() {
    Canvas* canvas = FindCanvas();
    // Get takes a width of 0 as no wrapping, so the floor keeps a zero-width rectangle wrapping.
    return Get(_wrapped, canvas, wrap ? std::max(RectWidth(), 1e-4f) : 0.0f);
}

std::vector<std::string> Text::LineTexts() {
    std::vector<std::string> out;
    for (const TextLine& line : Layout().lines) out.push_back(line.text);
    return out;
}

float Text::BlockHeight(const TextLayout& layout) const {
    if (layout.lines.empty()) return 0.0f;
    // The spacing scales the steps after the first line: 3 lines of 20 pixels at spacing 1.5 give
    // 20 * (1 + 2 * 1.5) = 80.
    return layout.lineHeight * (1.0f + static_cast<float>(layout.lines.size() - 1) * lineSpacing);
}

float Text::PreferredWidth() {
    const TextLayout& layout = Get(_unwrapped, FindCanvas(), 0.0f);
    return _unwrapped.valid ? layout.maxWidth / _unwrapped.scale : 0.0f;
}

float Text::preferredHeight() {
    const TextLayout& layout = Layout();
    return _wrapped.valid ? BlockHeight(layout) / _wrapped.scale : 0.0f;
}

float Text::PreferredWidthOf(std::string_view otherText) {
    Canvas* canvas = FindCanvas();
    if (canvas == nullptr || canvas->textMetrics() == nullptr) return 0.0f;
    // A local layout leaves both caches as they are.
    const TextLayout layout =
        LayoutText(otherText, {font, PixelSize(*canvas), 0.0f, richText}, *canvas->textMetrics());
    return layout.maxWidth / canvas->scaleFactor();
}

}  // namespace tp
