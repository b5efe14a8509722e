/*
 * Times one game frame, the scene update plus the draw-list build, while a speech bubble is
 * typing. A small scene is put together by hand and wired through the controller's Param, then
 * driven by one lambda that serves both the untimed and the timed frames. Every 90 timed frames
 * the timer is paused and a copy of the same talk is started again. The controller is also
 * reachable through a static instance, which is set while the scene is built and cleared before
 * the scene is destroyed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backend/Backend.hpp"
#include "backend/SdlRenderDevice.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/resources/SpriteLibrary.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/bubble/FukidashiTemplate.hpp"
#include "game/core/Constants.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkData.hpp"
#include "game/views/SoundCR.hpp"

namespace {

// A controller without the game's flow: its update is empty and its Start does no more than
// register the instance, so the base class's per-frame work stays out of the measured time.
class QuietController final : public GameController {
public:
    void OnUpdate(float /*delta_time*/) override {}

protected:
    void Start() override { Set_Instance(this); }
};

// One frame of game time (the scene's steps and the draw list, not the raster) while
// a bubble types a Japanese page beside the descendant, measured with the real font
// on the headless screen. The talk starts over before the page is typed out, so
// every measured frame is a typing one.
void BM_FrameWhileABubbleTypes(benchmark::State& state) {
    tp::Log::SetMinimumLevel(tp::LogLevel::Error);
    tp::BackendOptions options;
    options.headless = true;
    auto backend = tp::Backend::Create(options);
    if (!backend) {
        state.SkipWithError("no headless screen");
        return;
    }
    tp::SdlRenderDevice& device = backend->Device();
    tp::SpriteLibrary sprites(device);
    tp::SilentMixer mixer;
    auto store = tp::PrefsStore::InMemory();
    // Declared after the mixer and the store, so it is destroyed before them: the services and the
    // DataManager hold plain pointers to both.
    tp::Scene scene(tp::SceneServices{nullptr, nullptr, &mixer, nullptr, nullptr});
    FukidashiManager* runner = nullptr;
    {
        // Holds the components' lifecycle calls back until this block closes, so they start with
        // Param and their references to each other already filled in. The controller's own Start
        // waits too, so the instance is set by hand below.
        auto deferred = scene.DeferLifecycle();
        scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
        GameController& controller = scene.CreateObject("GameController").AddComponent<QuietController>();
        GameController::Set_Instance(&controller);
        MainSceneParam& param = controller.Param;
        param.DataManager = &scene.CreateObject("DataManager").AddComponent<DataManager>();
        param.DataManager->Store = store.get();
        tp::GameObject& soundObject = scene.CreateObject("SoundCR");
        SoundCR& sound = soundObject.AddComponent<SoundCR>();
        sound.Audio_SE = &soundObject.AddChild("SE").AddComponent<tp::AudioSource>();
        sound.AC_Text = mixer.LoadClip("Sounds/Text");
        tp::GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<tp::Camera>().orthographicSize = 5.0f;
        tp::GameObject& sison = scene.CreateObject("Sison");
        sison.transform().localPosition = {0.0f, -1.2f, 0.0f};
        param.Sison = &sison.AddComponent<SisonCR>();
        tp::GameObject& head = sison.AddChild("Head");
        head.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_UP);
        // The anchor sits 1.35 above a parent at -1.2, so at world height 0.15, as no scale is
        // set.
        head.transform().localPosition = {0.0f, 1.35f, 0.0f};
        tp::Canvas& canvas = tp::CreateCanvas(scene);
        tp::RectTransform& safeArea = tp::CreateUIObject(canvas.gameObject(), "SafeArea");
        safeArea.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        safeArea.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        param.Canvas = &canvas;
        param.SafeArea = &safeArea;
        param.FukidashiEventReceiver = &scene.CreateObject("Receiver").AddComponent<FukidashiEventReceiver>();
        runner = &scene.CreateObject("FukidashiManager").AddComponent<FukidashiManager>();
        runner->PrefabFukidashi_Normal = BuildFukidashi;
        param.FukidashiManager = runner;
    }
    // Built once outside the loop; each restart passes on a clone. The doubled backslashes put a
    // backslash and an n into the text, two characters and not a line feed.
    const TalkDataPtr talk =
        TalkData::Builder::Instance()
            .SetID("Bench")
            .AddPage(
                Page::Builder::Instance()
                    .SetText("すきとおった筒の中で、\\n何かがゆれています。\\nふたをひねったら……開いた！")
                    .BuildPage())
            .BuildTalkData();
    const tp::RenderTarget target{device.PixelSize(), &device.Text(), &sprites};
    tp::DrawList list;
    // The order matters: the screen is applied before the scene steps, and the list is built last
    // so that it shows the state after the step. Both passes must get the same target.
    auto frame = [&] {
        tp::ApplyScreen(scene, target);
        scene.RunFrame(1.0f / 60.0f);
        tp::BuildDrawList(scene, target, list);
    };
    int frames = 0;
    for (auto _ : state) {
        // True at frames 0, 90, 180 and so on, so the first iteration starts the talk before
        // anything is timed. The 20 frames run here, a third of a second of game time, are not
        // counted in `frames`.
        if (frames % 90 == 0) {  // 1.5 s: 30 of the page's 38 characters
            state.PauseTiming();
            runner->Talk(talk->Clone());
            for (int i = 0; i < 20; ++i) frame();  // past the appear animation
            runner->OnCameraMovemeneFinished();
            state.ResumeTiming();
        }
        frame();
        ++frames;
        benchmark::DoNotOptimize(list.commands.data());
    }
    // The instance points at a component of the scene, a local destroyed on return, so it must not
    // outlive this function.
    GameController::Set_Instance(nullptr);
}
BENCHMARK(BM_FrameWhileABubbleTypes)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
