/*
 * Start creates the motes with random traits, and Update moves them on the steps that Pace allows.
 * Place works out position and alpha from the total elapsed time, not from the last position, so
 * skipped frames lose no motion. A mote and its renderer share one index in two lists that must
 * grow together. Motes keep the index of their shaft, so Shafts must not shrink after Start.
 */
#include "game/views/DustMotesCR.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

tp::Vec2 Lerp(tp::Vec2 a, tp::Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

// Rng comes first, then the scene's random numbers, then the component's own generator. Results
// are multiples of 1 / steps, 0.001 by default.
float DustMotesCR::Draw01(int steps) {
    tp::Random* random = Rng != nullptr ? Rng : scene().Services().random;
    if (random == nullptr) random = &_fallback;
    return static_cast<float>(random->Range(0, steps)) / static_cast<float>(steps);
}

float DustMotesCR::Progress(size_t mote, float seconds) const {
    if (mote >= _motes.size()) return 0.0f;
    // Dropping the whole part brings the mote back to the top: 0.9 at speed 0.02 is 1.1 after 10
    // seconds, which gives 0.1.
    const float along = _motes[mote].along + _motes[mote].speed * seconds;
    return along - std::floor(along);
}

void DustMotesCR::Start() {
    // The remainder below would divide by zero without a shaft.
    if (Shafts.empty()) return;
    for (int i = 0; i < Count; ++i) {
        Mote mote;
        // Shafts are dealt out in turn: 12 motes over 3 shafts give 4 each.
        mote.shaft = static_cast<size_t>(i) % Shafts.size();
        mote.along = Draw01();
        // From 0.1 to 0.9, which leaves room for the sway of 0.08 in Place: 0.1 - 0.08 is still
        // 0.02 inside the edge.
        mote.across = 0.1f + 0.8f * Draw01();
        mote.speed = MinSpeed + (MaxSpeed - MinSpeed) * Draw01();
        mote.swayPhase = 2.0f * kPi * Draw01();
        const float size = MinSize + (MaxSize - MinSize) * Draw01();
        tp::GameObject& object = gameObject().AddChild("Mote");
        auto& renderer = object.AddComponent<tp::SpriteRenderer>();
        renderer.sprite = Sprite;
        renderer.size = {size, size};
        renderer.sortingOrder = SortingOrder;
        _motes.push_back(mote);
        _renderers.push_back(&renderer);
        // Placed at once, so a mote does not sit at the origin until the next step. Place reads
        // both lists, so it must follow both push_back calls.
        Place(_motes.size() - 1);
    }
}

void DustMotesCR::Update(float deltaTime) {
    // Time is added before the pace check; otherwise the skipped frames would be lost and the
    // motes would drift too slowly.
    _time += deltaTime;
    if (!Pace.Tick(scene().Time().time)) return;
    for (size_t i = 0; i < _motes.size(); ++i) Place(i);
}

void DustMotesCR::Place(size_t index) {
    const Mote& mote = _motes[index];
    const Shaft& shaft = Shafts[mote.shaft];
    const float along = Progress(index, _time);
    // A slow sway across the shaft, a few seconds long, never out of it.
    const float across = std::clamp(
        mote.across + 0.08f * std::sin(mote.swayPhase + _time * 0.9f * (0.6f + mote.speed * 10.0f)), 0.0f,
        1.0f);
    // Finds the point at this depth on both side edges, then goes between them, so the path
    // follows a slanted or widening shaft.
    const tp::Vec2 left = Lerp(shaft.topLeft, shaft.bottomLeft, along);
    const tp::Vec2 right = Lerp(shaft.topRight, shaft.bottomRight, along);
    const tp::Vec2 at = Lerp(left, right, across);
    tp::Transform& t = _renderers[index]->transform();
    t.localPosition = {at.x, at.y, 0.0f};
    // Faint where it enters and leaves the light, never quite gone (the draw keeps its place).
    _renderers[index]->color.a = 0.2f + 0.6f * std::sin(kPi * along);
}
