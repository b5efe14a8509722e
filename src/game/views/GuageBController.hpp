#pragma once

#include <vector>

#include "engine/math/Color.hpp"
#include "engine/object/Component.hpp"

namespace tp {
class Image;
}

// The EN circles: five of 2000 each show 0 to 10000. They fill from the first to
// the last and empty from the last to the first, one circle at a time, by
// FILL_SPEED per frame while active.
class GuageBController : public tp::Component {
public:
    std::vector<tp::Image*> _ImageGuages;  // the fillable circles, in order
    std::vector<tp::Image*> _ImageBGs;     // their backgrounds
    int MAX_VALUE = 10000;                 // a scene setting; the animation does not read it
    int _nowValue = 0;                     // the value to show
    const int MAX_CIRCLE_COUNT = 5;
    float FILL_SPEED = 0.03f;
    float VALUE_PER_CIRCLE = 2000.0f;

    // The low-energy and normal looks; the scene sets its palette's shades.
    tp::Color RedColor{1.0f, 0.0f, 0.0f, 1.0f};
    tp::Color BlueColor{0.0f, 0.0f, 1.0f, 1.0f};

    // Colours every circle.
    void SetColor(tp::Color color);
    // One frame's step (the frame's component pass runs it).
    void Step();

    int UpdateOrder() const override { return 10; }

protected:
    void Update(float /*deltaTime*/) override { Step(); }

private:
    float Fill(int i) const;
    void SetFill(int i, float fill);
};
