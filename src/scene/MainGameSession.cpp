/*
 * Assembles a game from its options and runs it frame by frame. The constructor prepares the
 * store, resources, random source and services, then builds the scene on them; the session's own
 * clock, mixer and link opener fill in for those the options leave out. Frame builds a draw list
 * into _pending and compares it with _drawn, the list last handed out; Draw copies _pending out
 * and clears the change mark. The scene borrows pointers to the session's members, so it has to go
 * before them.
 */
#include "scene/MainGameSession.hpp"

#include <random>

#include "engine/object/GameObject.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TapTarget.hpp"
#include "game/flow/GameController.hpp"
#include "game/localize/TextLoader.hpp"
#include "game/services/DemoAdService.hpp"
#include "scene/PreviewTalk.hpp"
#include "scene/TalkQuery.hpp"

namespace {

// Compares exactly, without tolerance for the floats. A new DrawCommand field that affects the
// picture belongs here too, or a change in it alone would count as no change.
bool SameCommand(const tp::DrawCommand& a, const tp::DrawCommand& b) {
    return a.kind == b.kind && a.dest == b.dest && a.color == b.color &&
           a.rotationDegrees == b.rotationDegrees && a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y &&
           a.sprite == b.sprite && a.fill == b.fill && a.fillAmount == b.fillAmount &&
           a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.text == b.text && a.font == b.font && a.fontPixelSize == b.fontPixelSize;
}

// Order matters: the same commands in another order make a different list. The size test also
// keeps the index within both lists.
bool SameList(const tp::DrawList& a, const tp::DrawList& b) {
    if (a.commands.size() != b.commands.size() || !(a.clearColor == b.clearColor)) return false;
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

}  // namespace

// The overrides win over the file store and the device's text metrics. The seed is tested for
// presence and not for value, so a seed of 0 is used as given.
MainGameSession::MainGameSession(const SessionOptions& options, SessionOverrides overrides)
    : _device(options.renderDevice),
      _store(overrides.store ? std::move(overrides.store)
                             : tp::PrefsStore::OpenFile(options.dataFolder / "prefs.sqlite3")),
      _resources(options.assetRoot.empty() ? tp::Resources::DefaultRoot() : options.assetRoot),
      _random(std::make_unique<tp::StdRandom>(options.seed ? *options.seed : std::random_device{}())),
      _metrics(overrides.metrics),
      _screenPixels(overrides.screenPixels) {
    _deviceFacts.systemLanguage =
        options.deviceLanguage ? *options.deviceLanguage : tp::DetectSystemLanguage();
    // Without a device there is no sprite library, and the metrics stay null unless an override
    // supplied them.
    if (_device != nullptr) {
        _sprites = std::make_unique<tp::SpriteLibrary>(*_device);
        if (_metrics == nullptr) _metrics = &_device->Text();
    }
    tp::SceneServices services;
    services.clock = options.clock != nullptr ? options.clock : &_ownClock;
    services.random = _random.get();
    services.audio = options.audio != nullptr ? options.audio : &_ownMixer;
    services.resources = &_resources;
    services.device = &_deviceFacts;
    services.links = options.links != nullptr ? options.links : &_ownLinks;
    _scene = std::make_unique<tp::Scene>(services);

    MainSceneConfig config;
    config.store = _store.get();
    config.clock = services.clock;
    config.resources = &_resources;
    if (options.demoAds) {
        // Its own seeded source, so the ads' luck does not change the talks' draws.
        auto demo =
            std::make_unique<DemoAdService>(options.seed ? *options.seed + 1 : std::random_device{}());
        // The config takes the raw pointer before ownership moves to _ads; the move leaves the
        // object where it is, so the pointer stays valid. With seed 7 the talks draw from 7 and
        // the ads from 8.
        config.services.Ads = demo.get();
        _ads = std::move(demo);
    }
    _objects = BuildMainScene(*_scene, config);
    // The card exists only once the scene is built, so it is connected afterwards. Without demo
    // ads _ads is empty and the cast gives null.
    if (auto* demo = dynamic_cast<DemoAdService*>(_ads.get())) demo->Card = _objects.adCard;
    TextLoader::Instance().set_Scene(_scene.get());
    if (options.previewTalk)
        tp::Log::Warning("Talk preview waits for the talk runner; the game starts as usual.");
}

MainGameSession::~MainGameSession() {
    // The loader is shared by the whole program; if another session has since set its own scene,
    // that one must stay.
    if (TextLoader::Instance().Scene() == _scene.get()) TextLoader::Instance().set_Scene(nullptr);
    // Destroyed by hand while the services, store and resources it points to still exist.
    _scene.reset();
}

tp::RenderTarget MainGameSession::Target() {
    tp::RenderTarget target;
    target.pixelSize = _device != nullptr ? _device->PixelSize() : _screenPixels;
    target.text = _metrics;
    target.sprites = _sprites.get();
    return target;
}

void MainGameSession::Frame(float deltaTime, const tp::InputSnapshot& input) {
    const tp::RenderTarget target = Target();
    // Input is read in the pixels the last frame was drawn in.
    tp::ApplyScreen(*_scene, target);
    _scene->Input() = input;
    _scene->RunFrame(deltaTime);
    _pending.Clear();
    tp::BuildDrawList(*_scene, target, _pending);
    // Stays set until Draw: if one frame differs and the next again equals the drawn list, the
    // change still counts. Once set, the comparison is skipped.
    _changed = _changed || !SameList(_pending, _drawn);
}

void MainGameSession::Draw(tp::DrawList& list) {
    // Hands out the list the last Frame built, without building a new one. The copy in _drawn is
    // what later frames are measured against.
    list = _pending;
    _drawn = _pending;
    _changed = false;
}

void MainGameSession::SaveNow() {
    _store->Save();
}

void MainGameSession::CheckTimeNow() {
    if (GameController* controller = GameController::Instance(*_scene)) controller->RequestTimeCheck();
}

// Although const, this may scroll a list in the scene.
std::optional<tp::Vec2> MainGameSession::FindTapTarget(const std::string& name) const {
    if (auto point = tp::FindTapPoint(*_scene, name)) return point;
    // An element scrolled out of its list is scrolled into view, as a player would;
    // the next frame's query finds it there.
    if (tp::GameObject* object = _scene->Find(name, false))
        if (auto* rect = object->GetComponent<tp::RectTransform>())
            for (tp::GameObject* o = object->parent(); o != nullptr; o = o->parent())
                if (auto* scroll = o->GetComponent<tp::ScrollRect>();
                    scroll != nullptr && scroll->IsActiveAndEnabled()) {
                    // Only the nearest enabled list above the element scrolls; lists further out
                    // keep their position.
                    scroll->ScrollToShow(*rect);
                    break;
                }
    return std::nullopt;
}

TalkSnapshot MainGameSession::TalkState() const {
    if (_objects.controller == nullptr) return TalkStateOf(nullptr);
    const MainSceneParam& param = _objects.controller->Param;
    return TalkStateOf(param.FukidashiManager, param.EndingSceneController);
}

std::unique_ptr<GameSession> CreateGameSession(const SessionOptions& options) {
    // Presence decides, so even an empty talk name starts a preview.
    if (options.previewTalk) return CreatePreviewTalkSession(options);
    return std::make_unique<MainGameSession>(options);
}
