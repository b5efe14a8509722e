/*
 * Drives the item component's event inside a small hand-built scene with a fake clock, a chosen
 * picture folder and two child sprites. Each test starts an event for one item, then looks at the
 * picture path and the enabled state of both sprites. The missing-picture test also plays the part
 * of the animation by calling its finish callback itself. The fixture publishes its controller
 * through a global instance, so two fixtures must not overlap.
 */
#include "game/core/ItemsCR.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "game/flow/GameController.hpp"
#include "support/TempFolder.hpp"

namespace {

class QuietController : public GameController {
    void SceneStart() override {}
};

// The item component with its two sprites, over pictures from a given folder.
class Items {
public:
    // The scene is handed the addresses of the clock and the resources, so both are declared
    // before it and outlive it.
    tp::FakeClock clock;
    tp::Resources resources;
    tp::Scene scene;
    ItemsCR* items = nullptr;

    explicit Items(const std::filesystem::path& pictures)
        : resources(pictures), scene(tp::SceneServices{&clock, nullptr, nullptr, &resources}) {
        // Held until the constructor returns, so the sprites and Param.Items are wired while it is
        // still in force.
        auto deferred = scene.DeferLifecycle();
        auto* controller = &scene.CreateObject("GameController").AddComponent<QuietController>();
        GameController::Set_Instance(controller);
        tp::GameObject& object = scene.CreateObject("ItemsCR");
        items = &object.AddComponent<ItemsCR>();
        items->SendItem = &object.AddChild("SendItem").AddComponent<tp::SpriteRenderer>();
        items->ReceiveItem = &object.AddChild("ReceiveItem").AddComponent<tp::SpriteRenderer>();
        controller->Param.Items = items;
    }
    // The scene that holds the controller is destroyed right after this body, so the global
    // pointer is cleared first and cannot dangle.
    ~Items() { GameController::Set_Instance(nullptr); }
};

TEST(ItemsCR, ShowsTheItemsPictureOnBothSprites) {
    Items scene(tp::Resources::DefaultRoot());
    scene.items->EventStart(ItemType::I_varl, nullptr);
    for (tp::SpriteRenderer* sprite : {scene.items->SendItem, scene.items->ReceiveItem}) {
        EXPECT_EQ(sprite->sprite, "Images/Items/Varl");
        EXPECT_TRUE(sprite->enabled());
    }
}

TEST(ItemsCR, AMissingPictureShowsNothingAndTheSendGoesOn) {
    const tp::test::TempFolder empty;  // a picture folder with nothing in it
    Items scene(empty.path());
    tp::LogCapture log;
    int settled = 0;
    scene.items->EventStart(ItemType::I_Cake, nullptr,
                            {TalkAction(&settled, &settled, [&settled] { ++settled; })});
    // One warning for the event, not one for each of the two sprites.
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Images/Items/Cake"), 1);
    for (tp::SpriteRenderer* sprite : {scene.items->SendItem, scene.items->ReceiveItem}) {
        EXPECT_TRUE(sprite->sprite.empty());
        EXPECT_FALSE(sprite->enabled());  // an empty sprite would draw a plain rectangle
    }
    // No talk to run: what stands in for it runs once, when the item has gone.
    scene.items->OnSendAnimationFinished();
    scene.items->OnSendAnimationFinished();
    EXPECT_EQ(settled, 1);
}

}  // namespace
