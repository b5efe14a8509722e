#pragma once

#include <string>

#include "engine/render/DrawList.hpp"
#include "engine/ui/Graphic.hpp"

namespace tp {

// A picture (or, without a sprite, a solid rectangle of its colour) stretched over
// its rectangle.
class Image : public Graphic {
public:
    std::string sprite;  // resource path, e.g. "Images/Items/Water"; empty: a plain rectangle
    // Fit the picture inside the rectangle at its own aspect ratio, centred on the pivot.
    bool preserveAspect = false;

    // None draws the whole picture. Horizontal cuts it from `fillOrigin` (0 left,
    // 1 right); Radial360 sweeps from `fillOrigin` (0 bottom, 1 right, 2 top, 3 left).
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return _fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the picture's natural size; false when the size is unknown.
    bool SetNativeSize();

private:
    float _fillAmount = 1.0f;
};

}  // namespace tp
