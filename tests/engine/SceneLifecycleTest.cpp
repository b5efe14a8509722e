/*
 * Checks when and in which order components get their lifecycle calls as objects are created,
 * switched, moved and destroyed. Components write into a journal owned by the test, which clears
 * it before a step and compares the whole content after it, so an extra call fails as surely as a
 * missing one. Some calls come at once from the hierarchy change itself; Start, Update and the
 * removal of destroyed objects need RunFrame().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

namespace tp {
namespace {

// Writes every lifecycle call into a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference, so the journal has to outlive the component. The tests therefore declare
    // the journal before the scene, which is then torn down first.
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    int updates = 0;

protected:
    void Awake() override { _journal.push_back(_name + ".Awake"); }
    void OnEnable() override { _journal.push_back(_name + ".OnEnable"); }
    void Start() override { _journal.push_back(_name + ".Start"); }
    // Counted instead of written down, so that running frames does not add entries to the journals
    // compared exactly.
    void Update(float) override { ++updates; }
    void OnDisable() override { _journal.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { _journal.push_back(_name + ".OnDestroy"); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

using Journal = std::vector<std::string>;

TEST(SceneLifecycle, ActivationFollowsTheHierarchy) {
    Journal journal;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = parent.AddChild("child");
    // On an active object Awake and OnEnable run inside AddComponent(); no frame is needed.
    auto& recorder = child.AddComponent<Recorder>(journal, "c");
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));

    journal.clear();
    parent.SetActive(false);
    // The object's own switch stays on; only the state combined with its parents changes, and that
    // is what triggers OnDisable.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));

    journal.clear();
    child.SetActive(false);
    parent.SetActive(true);  // the child itself is still off
    EXPECT_TRUE(journal.empty());
    // Coming back gives OnEnable alone: Awake is not repeated.
    child.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnEnable"}));

    journal.clear();
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable"}));
}

TEST(SceneLifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Journal journal;
    Scene scene;
    auto& recorder = scene.CreateObject("o").AddComponent<Recorder>(journal, "r");
    EXPECT_EQ(recorder.updates, 0);
    scene.RunFrame(0.1f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Start"), 1);
    EXPECT_EQ(recorder.updates, 2);
}

TEST(SceneLifecycle, BuildBatchDefersLifecycleUntilAssembled) {
    Journal journal;
    Scene scene;
    {
        // Holds the calls back for as long as it lives. The closing brace destroys it and releases
        // them, so the journal is checked only after the block.
        auto deferred = scene.DeferLifecycle();
        GameObject& root = scene.CreateObject("root");
        root.AddComponent<Recorder>(journal, "a");
        root.AddChild("child").AddComponent<Recorder>(journal, "b");
        EXPECT_TRUE(journal.empty());
    }
    // Each component gets Awake and OnEnable together, parent before child; it is not all Awakes
    // first.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(SceneLifecycle, DestroyedObjectsLeaveAtTheEndOfTheFrameAndHandlesKnow) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("doomed");
    auto& recorder = object.AddComponent<Recorder>(journal, "d");
    // Handles are taken while the object lives. After the frame that removes it the plain
    // references dangle, so only the handles may be asked.
    Weak<GameObject> objectHandle(&object);
    Weak<Recorder> componentHandle(&recorder);
    scene.RunFrame(0.016f);

    scene.Destroy(object);
    EXPECT_TRUE(objectHandle.IsValid()) << "still there until the frame ends";
    EXPECT_EQ(scene.Find("doomed"), nullptr) << "but no longer found";
    // Cleared after Destroy(), so the two entries expected below must come from the frame and not
    // from the Destroy() call.
    journal.clear();
    scene.RunFrame(0.016f);
    EXPECT_FALSE(objectHandle.IsValid());
    EXPECT_FALSE(componentHandle.IsValid());
    EXPECT_EQ(journal, (Journal{"d.OnDisable", "d.OnDestroy"}));
}

TEST(SceneLifecycle, FindSearchesDepthFirstAndSkipsInactiveOnRequest) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& hidden = a.AddChild("target");
    hidden.SetActive(false);
    GameObject& b = scene.CreateObject("b");
    GameObject& visible = b.AddChild("target");
    // The first root's subtree is searched before the second's, and inactive objects count by
    // default, so the hidden one wins.
    EXPECT_EQ(scene.Find("target"), &hidden);
    EXPECT_EQ(scene.Find("target", /*includeInactive=*/false), &visible);
}

// Writes its name into the journal at every Update; its update order is given.
class Updater : public Component {
public:
    Updater(Journal& journal, std::string name, int order)
        : _journal(journal), _name(std::move(name)), _order(order) {}
    // Lower values run first; components with equal values follow the hierarchy.
    int UpdateOrder() const override { return _order; }

protected:
    void Update(float) override { _journal.push_back(_name); }

private:
    Journal& _journal;
    std::string _name;
    int _order;
};

// The scene keeps its update order between frames: every change to the hierarchy
// must show in the next frame's order.
TEST(SceneLifecycle, UpdatesRunByOrderThenHierarchyAndFollowEveryChange) {
    Journal journal;
    Scene scene;
    GameObject& x = scene.CreateObject("x");
    GameObject& y = scene.CreateObject("y");
    GameObject& z = scene.CreateObject("z");
    for (GameObject* o : {&x, &y, &z}) o->AddComponent<Updater>(journal, o->name(), 0);
    struct Step {
        const char* change;
        std::function<void()> make;
        Journal next;
    };
    // The steps build on each other, so their order matters. With x moved under y, destroying y
    // also removes x, leaving w, z and z2; that step comes last because later ones could no longer
    // use either reference. Switching z off silences both of its components, at order 0 and order
    // 5.
    const Step steps[] = {
        {"none", [] {}, {"x", "y", "z"}},
        {"a sibling moved first", [&] { z.SetSiblingIndex(0); }, {"z", "x", "y"}},
        {"a parent changed", [&] { x.SetParent(&y); }, {"z", "y", "x"}},
        {"an object with an earlier order made",
         [&] { scene.CreateObject("w").AddComponent<Updater>(journal, "w", -1); },
         {"w", "z", "y", "x"}},
        {"a component with a later order added",
         [&] { z.AddComponent<Updater>(journal, "z2", 5); },
         {"w", "z", "y", "x", "z2"}},
        {"an object switched off", [&] { z.SetActive(false); }, {"w", "y", "x"}},
        {"and on again", [&] { z.SetActive(true); }, {"w", "z", "y", "x", "z2"}},
        {"an object destroyed at once", [&] { scene.DestroyImmediate(y); }, {"w", "z", "z2"}},
    };
    for (const Step& step : steps) {
        step.make();
        // Drops the previous step's frame, so the journal holds exactly one frame's updates when
        // compared.
        journal.clear();
        scene.RunFrame(0.016f);
        EXPECT_EQ(journal, step.next) << "after: " << step.change;
    }
}

}  // namespace
}  // namespace tp
