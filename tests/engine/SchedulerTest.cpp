#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

namespace tp {
namespace {

class Ticker : public Component {
public:
    std::vector<long> frames;  // frames in which the routine stepped

    Routine Steps(int count, float wait) {
        for (int i = 0; i < count; ++i) {
            frames.push_back(scene().Time().frameCount);
            co_await WaitSeconds{wait};
        }
    }
};

TEST(Scheduler, WaitEndsInTheFirstFrameWhoseTimeReachesIt) {
    Scene scene;
    auto& ticker = scene.CreateObject("t").AddComponent<Ticker>();
    scene.RunFrame(1.0f / 60.0f);  // frame 1
    ticker.StartRoutine(ticker.Steps(3, 0.05f));
    for (int i = 0; i < 12; ++i) scene.RunFrame(1.0f / 60.0f);
    // 0.05 s at 60 Hz is three frames, float sums notwithstanding.
    EXPECT_EQ(ticker.frames, (std::vector<long>{1, 4, 7}));
}

TEST(Scheduler, ZeroWaitStillTakesAFrame) {
    Scene scene;
    auto& ticker = scene.CreateObject("t").AddComponent<Ticker>();
    scene.RunFrame(0.1f);
    ticker.StartRoutine(ticker.Steps(3, 0.0f));
    scene.RunFrame(0.1f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(ticker.frames, (std::vector<long>{1, 2, 3}));
}

TEST(Scheduler, TimersRunInStartOrderAndStopWithTheirObject) {
    Scene scene;
    GameObject& object = scene.CreateObject("t");
    auto& ticker = object.AddComponent<Ticker>();
    std::vector<int> order;
    ticker.Invoke(0.2f, [&] { order.push_back(1); });
    ticker.Invoke(0.1f, [&] { order.push_back(2); });
    ticker.Invoke(0.2f, [&] { order.push_back(3); });
    const TaskId cancelled = ticker.Invoke(0.2f, [&] { order.push_back(4); });
    ticker.StopTask(cancelled);
    scene.RunFrame(0.25f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    ticker.Invoke(0.1f, [&] { order.push_back(5); });
    ticker.StartRoutine(ticker.Steps(5, 0.1f));
    object.SetActive(false);
    object.SetActive(true);
    for (int i = 0; i < 5; ++i) scene.RunFrame(0.1f);
    EXPECT_EQ(order.size(), 3u) << "the timer stopped, unrun, when its object went inactive";
    EXPECT_EQ(ticker.frames.size(), 1u) << "the routine stopped after its first step";
}

}  // namespace
}  // namespace tp
