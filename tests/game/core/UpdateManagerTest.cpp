/*
 * Checks how the dispatcher hands a frame's tick to the updatables registered with it. Tickers
 * register when enabled and unregister when disabled, and write their names to a shared journal,
 * so the journal shows both who was ticked and in what order. The tests change the registrations
 * between frames and in the middle of a tick, then compare whole frames. A dispatcher has to exist
 * before a ticker is enabled, or the registration is lost.
 */
#include "game/core/UpdateManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"

namespace {

using Journal = std::vector<std::string>;

// An updatable component that registers while active and writes its ticks to a journal.
class Ticker : public CommonBase, public IUpdatable {
public:
    Ticker(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    std::function<void()> onTick;

    // The name is written before the hook runs, so a ticker that switches itself off in onTick
    // still appears in that frame.
    void OnUpdate(float) override {
        _journal.push_back(_name);
        if (onTick) onTick();
    }

protected:
    void OnEnable() override { UpdateManager::Register(this); }
    void OnDisable() override { UpdateManager::Unregister(this); }

private:
    Journal& _journal;
    std::string _name;
};

class UpdateManagerTest : public ::testing::Test {
protected:
    tp::Scene scene;
    Journal journal;
    // Built along with the fixture, so each ticker that a test adds finds a dispatcher when it is
    // enabled. It uses scene, which must stay declared above it.
    UpdateManager* manager = &scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();

    Ticker& Add(const std::string& name, tp::GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent).AddComponent<Ticker>(journal, name);
    }
    // Clears the journal first, so the result holds the ticks of this one frame and not those of
    // setup or earlier frames.
    Journal Frame() {
        journal.clear();
        scene.RunFrame(0.016f);
        return journal;
    }
};

TEST_F(UpdateManagerTest, TicksInRegistrationOrderOncePerFrame) {
    Ticker& b = Add("B");
    Add("A");
    UpdateManager::Register(&b);  // already registered: no second tick
    EXPECT_EQ(Frame(), (Journal{"B", "A"}));
    EXPECT_EQ(Frame(), (Journal{"B", "A"}));
    EXPECT_EQ(manager->Count(), 2u);
}

TEST_F(UpdateManagerTest, OneThatGoesInactiveDuringTheTickMakesTheNextWaitAFrame) {
    Ticker& a = Add("A");
    Add("B");
    Add("C");
    // Taking A out moves B into the place just visited, so the first frame goes on with C. The
    // next frame starts from the shortened list and ticks B, then C.
    a.onTick = [&a] { a.gameObject().SetActive(false); };
    EXPECT_EQ(Frame(), (Journal{"A", "C"}));
    EXPECT_EQ(Frame(), (Journal{"B", "C"}));
}

TEST_F(UpdateManagerTest, OneActivatedDuringTheTickIsTickedInTheSameFrame) {
    Ticker& a = Add("A");
    Ticker& late = Add("Late");
    late.gameObject().SetActive(false);
    a.onTick = [&] {
        // Enabling Late registers it behind A, in a part of the list the running pass has yet to
        // reach.
        late.gameObject().SetActive(true);
        a.onTick = nullptr;
    };
    EXPECT_EQ(Frame(), (Journal{"A", "Late"}));
    EXPECT_EQ(Frame(), (Journal{"A", "Late"}));
}

TEST_F(UpdateManagerTest, OnlyActiveLiveComponentsAreTicked) {
    tp::GameObject& parent = scene.CreateObject("Parent");
    Ticker& child = Add("Child", &parent);
    Ticker& destroyed = Add("Destroyed");
    Add("Last");
    ASSERT_EQ(Frame(), (Journal{"Child", "Destroyed", "Last"}));

    // Destroyed during a frame (removed at its end): never ticked after that frame.
    child.onTick = [&] {
        // The object stays alive until the frame ends, which is why Destroyed still ticks in the
        // frame that destroys it.
        scene.Destroy(destroyed.gameObject());
        child.onTick = nullptr;
    };
    EXPECT_EQ(Frame(), (Journal{"Child", "Destroyed", "Last"}));
    EXPECT_EQ(Frame(), (Journal{"Child", "Last"}));
    parent.SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"Last"}));
    // Reactivating the parent enables the child again, which registers it at the end of the list:
    // the order turns from Child, Last into Last, Child.
    parent.SetActive(true);
    EXPECT_EQ(Frame(), (Journal{"Last", "Child"}));
}

TEST_F(UpdateManagerTest, AnUpdatableThatIsNoComponentIsNeverTicked) {
    struct Plain : IUpdatable {
        int ticks = 0;
        void OnUpdate(float) override { ++ticks; }
    } plain;
    UpdateManager::Register(&plain);
    Frame();
    EXPECT_EQ(plain.ticks, 0);
    // plain is a local that dies before the fixture's scene does, so it is taken off the list
    // while it still exists.
    UpdateManager::Unregister(&plain);
    UpdateManager::Unregister(&plain);  // not there any more: nothing happens
    EXPECT_EQ(manager->Count(), 0u);
}

TEST(UpdateManager, RegisteringBeforeTheDispatcherExistsFailsUntilReactivated) {
    tp::Scene scene;
    Journal journal;
    tp::LogCapture log;
    // Adding the component enables it at once, and with no dispatcher the registration fails.
    // Nothing retries it when the dispatcher appears later.
    Ticker& early = scene.CreateObject("Early").AddComponent<Ticker>(journal, "Early");
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "Register failed."), 1);

    scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
    scene.RunFrame(0.016f);
    EXPECT_TRUE(journal.empty());

    // Going off and on again runs OnEnable a second time, the one place where a ticker registers.
    early.gameObject().SetActive(false);
    early.gameObject().SetActive(true);
    scene.RunFrame(0.016f);
    EXPECT_EQ(journal, (Journal{"Early"}));
}

TEST(UpdateManager, StaysTheDispatcherWhileInactive) {
    tp::Scene scene;
    UpdateManager& manager = scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
    manager.gameObject().SetActive(false);
    EXPECT_EQ(UpdateManager::Instance(), &manager);
    // The instance is given up on destruction, not on deactivation as the tickers' registrations
    // are.
    scene.DestroyImmediate(manager.gameObject());
    EXPECT_EQ(UpdateManager::Instance(), nullptr);
}

}  // namespace
