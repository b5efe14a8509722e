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

// What becomes of a timer and a routine (a 0.1 s wait, then a step) by what
// happens to their object: only a live, active object runs them to the end.
struct OwnerCase {
    const char* name;
    bool parentInactiveAtStart;  // started under an inactive parent
    bool deactivateAfterFirst;   // the parent goes inactive after the first step
    bool destroyBeforeDue;       // the object is destroyed before the timer is due
    int timerRuns;
    size_t routineSteps;
};

TEST(Scheduler, TasksRunOnlyWhileTheirObjectIsActive) {
    const OwnerCase cases[] = {
        {"active throughout", false, false, false, 1, 3},
        {"started while inactive", true, false, false, 0, 0},
        {"deactivated midway", false, true, false, 0, 1},
        {"destroyed before due", false, false, true, 0, 1},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject& parent = scene.CreateObject("parent");
        GameObject& child = scene.CreateObject("child", &parent);
        auto& ticker = child.AddComponent<Ticker>();
        scene.RunFrame(0.1f);
        if (c.parentInactiveAtStart) parent.SetActive(false);
        int timerRuns = 0;
        const TaskId timer = ticker.Invoke(0.15f, [&] { ++timerRuns; });
        const TaskId routine = ticker.StartRoutine(ticker.Steps(3, 0.1f));
        if (c.parentInactiveAtStart) {
            EXPECT_EQ(timer, 0u);
            EXPECT_EQ(routine, 0u);
            parent.SetActive(true);  // waking the object later does not revive them
        }
        if (c.deactivateAfterFirst) {
            parent.SetActive(false);
            parent.SetActive(true);
        }
        if (c.destroyBeforeDue) scene.Destroy(child);
        for (int i = 0; i < 6; ++i) scene.RunFrame(0.1f);
        EXPECT_EQ(timerRuns, c.timerRuns);
        if (!c.destroyBeforeDue) {
            EXPECT_EQ(ticker.frames.size(), c.routineSteps);
        }
        EXPECT_EQ(scene.Tasks().Count(), 0u) << "nothing is left waiting";
    }
}

}  // namespace
}  // namespace tp
