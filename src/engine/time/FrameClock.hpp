#pragma once

namespace tp {

// Game time: the sum of frame times. The game never scales it.
struct FrameClock {
    float deltaTime = 0.0f;  // seconds of the current frame
    double time = 0.0;       // seconds since the scene started, up to and including this frame
    long frameCount = 0;     // frames run so far, counting this one

    void Advance(float dt) {
        deltaTime = dt;
        time += dt;
        ++frameCount;
    }
};

}  // namespace tp
