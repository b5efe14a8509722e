/*
 * Builds the game's main scene for a test, filling each option left empty with the object's own
 * clock, mixer, metrics or store. The constructor puts the controller in the global GameController
 * instance and the destructor clears it, so two of these must not be alive at once. Frame then
 * drives the scene one step at a time.
 */
#include "support/TestScene.hpp"

#include "engine/render/RenderPass.hpp"
#include "game/views/UIManager.hpp"

namespace tp::test {

namespace {

tp::SceneServices Services(const TestSceneOptions& options, tp::FakeClock& clock, tp::SilentMixer& mixer,
                           const tp::Device& device) {
    tp::SceneServices services;
    services.clock = options.clock != nullptr ? options.clock : &clock;
    services.random = options.random;
    services.audio = &mixer;
    services.resources = options.resources;
    services.device = &device;
    return services;
}

}  // namespace

// The initialisers run in the order the header declares the members: clock, mixer and device come
// before scene because Services hands out their addresses, and ownStore comes before store, which
// may point into it.
TestScene::TestScene(TestSceneOptions options)
    : ownStore(options.store != nullptr ? nullptr
               : options.ownStore       ? std::move(options.ownStore)
                                        : tp::PrefsStore::InMemory()),
      store(options.store != nullptr ? options.store : ownStore.get()),
      scene(Services(options, clock, mixer, device)),
      _metrics(options.metrics != nullptr ? options.metrics : &fixedMetrics),
      _screenPixels(options.screenPixels) {
    MainSceneConfig config;
    config.store = store;
    // Read back from the scene, so both use the same clock whether it was handed in or not.
    config.clock = scene.Services().clock;
    config.resources = options.resources;
    config.addController = std::move(options.controller);
    config.services = options.services;
    objects = BuildMainScene(scene, config);
    if (!options.viewTemplates) objects.ui->Prefabs.clear();
    GameController::Set_Instance(objects.controller);
}

TestScene::~TestScene() {
    GameController::Set_Instance(nullptr);
}

void TestScene::Frame(float dt) {
    tp::ApplyScreen(scene, {_screenPixels, _metrics, nullptr});
    scene.RunFrame(dt);
    scene.Input().BeginFrame();
}

}  // namespace tp::test
