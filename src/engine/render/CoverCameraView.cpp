#include "engine/render/CoverCameraView.hpp"

#include <algorithm>

#include "engine/math/Rect.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace tp {
namespace {
// How much the picture's side at `edge` must grow about `pivot` to reach `target`.
float Reach(float pivot, float edge, float target) {
    const float have = edge - pivot;
    const float need = target - pivot;
    if (have == 0.0f) return need == 0.0f ? 1.0f : 1e6f;
    return need / have;
}
}  // namespace

float CoverCameraView::CoverScale(Vec2 pictureSize, Vec2 anchor, const Rect& view) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return 1.0f;
    const Vec2 half = pictureSize * 0.5f;
    // A view that does not meet the picture (the camera turned to another place) sees
    // none of it: growing it to reach that far only costs a raster of hundreds of MB.
    if (view.xMin() >= half.x || view.xMax() <= -half.x || view.yMin() >= half.y || view.yMax() <= -half.y)
        return 1.0f;
    return std::max({1.0f, Reach(anchor.x, -half.x, view.xMin()), Reach(anchor.x, half.x, view.xMax()),
                     Reach(anchor.y, -half.y, view.yMin()), Reach(anchor.y, half.y, view.yMax())});
}

void CoverCameraView::Start() {
    _restPosition = transform().localPosition;
}

void CoverCameraView::LateUpdate(float /*deltaTime*/) {
    const Camera* camera = Camera::Main(scene());
    if (camera == nullptr) return;
    // The view relative to the picture's centre at rest.
    Rect view = camera->ViewWorldRect();
    view.x -= _restPosition.x;
    view.y -= _restPosition.y;
    const float s = CoverScale(size, anchor, view);
    transform().localScale = {s, s, 1.0f};
    transform().localPosition = {_restPosition.x + anchor.x * (1.0f - s),
                                 _restPosition.y + anchor.y * (1.0f - s), _restPosition.z};
}

}  // namespace tp
