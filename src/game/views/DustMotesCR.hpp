#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/sys/Random.hpp"
#include "game/views/AmbientPace.hpp"

namespace tp {
class SpriteRenderer;
}

// Dust drifting in the window's shafts of light: a few motes, each a small
// picture that sinks slowly down its shaft with a gentle sway and comes round
// again at the top, faint near the ends. The motes are children of this object,
// made at Start; positions are in its local space.
class DustMotesCR : public tp::Component {
public:
    // A shaft of light: a four-sided band, its top edge and its bottom edge.
    struct Shaft {
        tp::Vec2 topLeft, topRight, bottomLeft, bottomRight;
    };
    std::vector<Shaft> Shafts;
    int Count = 12;
    std::string Sprite = "Images/Effects/Dust";
    int SortingOrder = 0;
    float MinSize = 0.06f;  // world units
    float MaxSize = 0.1f;
    // Shaft lengths a mote travels in one second, drawn between these.
    float MinSpeed = 0.012f;
    float MaxSpeed = 0.03f;
    tp::Random* Rng = nullptr;  // the scene's random numbers when not set
    AmbientPace Pace;

    const std::vector<tp::SpriteRenderer*>& Motes() const { return _renderers; }
    // Where a mote is along its shaft `seconds` from the start: 0 at the top, under 1.
    float Progress(size_t mote, float seconds) const;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    struct Mote {
        size_t shaft = 0;
        float along = 0.0f;   // 0 top, 1 bottom, at the start
        float across = 0.5f;  // 0 left edge, 1 right edge
        float speed = 0.0f;
        float swayPhase = 0.0f;
    };
    float Draw01(int steps = 1000);
    void Place(size_t index);

    tp::StdRandom _fallback{2};
    std::vector<Mote> _motes;
    std::vector<tp::SpriteRenderer*> _renderers;
    float _time = 0.0f;
};
