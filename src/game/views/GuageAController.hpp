#pragma once

#include "engine/object/Component.hpp"

namespace tp {
class Image;
}

// A bar (HP or EXP): its own image's fill moves toward _nowValue / MAX_VALUE by
// FILL_SPEED per frame while the bar is active.
class GuageAController : public tp::Component {
public:
    float MAX_VALUE = 1000.0f;  // the value of a full bar; a scene setting
    int _nowValue = 0;          // the value to show
    tp::Image* _ImageGuage = nullptr;
    tp::Image* _ImageBG = nullptr;
    float FILL_SPEED = 0.0025f;  // fill per frame
    float _nowPer = 0.0f;        // the target fill

    // One frame's step (the frame's component pass runs it).
    void Step();

    int UpdateOrder() const override { return 10; }

protected:
    void Update(float /*deltaTime*/) override { Step(); }
};
