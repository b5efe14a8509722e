#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextLayout.hpp"

namespace tp {

class Canvas;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text field. Sizes are canvas units; the text is measured (and drawn) at the
// real pixel size, fontSize times the canvas's scale, so it is sharp in any window.
// The layout is kept until something it depends on changes.
class Text : public Graphic {
public:
    std::string text;   // with <color=...> markup when richText is on
    std::string font;   // font name; empty is the default font
    int fontSize = 14;  // canvas units
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Break lines that would be wider than the rectangle (line feeds always break).
    bool wrap = true;

    // The width of the widest line of the text with no wrapping; canvas units.
    float PreferredWidth();
    // The height of the text wrapped at the rectangle's width; canvas units.
    float preferredHeight();
    // The preferred width another text would have in this field (markup taken out).
    float PreferredWidthOf(std::string_view otherText);

    // The lines as drawn now: wrapped at the rectangle's width, in pixels of the
    // canvas's current scale (layoutScale() pixels per unit).
    const TextLayout& Layout();
    std::vector<std::string> LineTexts();
    float layoutScale() const { return _wrapped.scale; }

    // For the render pass, which knows the canvas and the rectangle already.
    const TextLayout& LayoutFor(const Canvas& canvas, float rectWidth);
    // The height of the layout's lines at this line spacing, in its pixels.
    float BlockHeight(const TextLayout& layout) const;
    // The pixel size text is laid out at on this canvas.
    float PixelSize(const Canvas& canvas) const;

private:
    struct Cached {
        std::string text;
        std::string font;
        float pixelSize = -1.0f;
        float wrapWidth = -1.0f;
        bool richText = true;
        float scale = 1.0f;
        bool valid = false;
        TextLayout layout;
    };
    const TextLayout& Get(Cached& cache, const Canvas* canvas, float wrapWidthUnits);
    Canvas* FindCanvas() const;
    float RectWidth() const;

    Cached _wrapped;
    Cached _unwrapped;
    bool _warned = false;
};

}  // namespace tp
