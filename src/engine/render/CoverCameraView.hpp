#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"

namespace tp {

// Scales its object uniformly so that a picture of `size` world units centred on
// it covers the main camera's whole view, cropping what overflows: a backdrop
// that fills a window of any shape instead of leaving bars. The picture grows
// about `anchor`, which stays where it was (the line figures stand on, say); it
// never shrinks below its own size.
class CoverCameraView : public Component {
public:
    Vec2 size;    // world units of the picture at scale 1
    Vec2 anchor;  // world units from the picture's centre; (0, 0) grows it about its centre

    // The smallest uniform scale, at least 1, for which the picture (its centre at
    // the origin) grown about `anchor` covers `view`; 1 when `view` misses the picture.
    static float CoverScale(Vec2 pictureSize, Vec2 anchor, const Rect& view);

protected:
    void Start() override;
    void LateUpdate(float deltaTime) override;

private:
    Vec3 _restPosition;
};

}  // namespace tp
