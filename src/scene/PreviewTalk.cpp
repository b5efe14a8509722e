/*
 * Plays a single talk in a cut-down scene, with the game's own bubble runner, station and
 * descendant but without its flow. The constructor assembles the scene, picks the language and
 * loads the talks; the first frame starts the talk. Each frame turns input into calls on the
 * runner, runs the scene and builds a draw list, and comparing that with the list last handed out
 * decides whether a redraw is wanted. The controller registers itself as the global GameController
 * instance, so two such sessions, or a preview beside a running game, would replace each other's.
 */
#include "scene/PreviewTalk.hpp"

#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/SpriteLibrary.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TapTarget.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/bubble/FukidashiTemplate.hpp"
#include "game/core/AppUtil.hpp"
#include "game/core/Constants.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/UIManager.hpp"
#include "scene/TalkQuery.hpp"
#include "scene/UiBuild.hpp"
#include "scene/WorldFigures.hpp"

namespace {

// World units: the camera sees 10 above one another, 64 canvas units each. The
// descendant's head reaches 1.33 above his position, his feet 1.05 below it.
constexpr float kLowY = -1.2f;  // where the game puts him: the bubble stands above his head
// From here his head reaches 5.03, about the top of a view that ends at 5, and his feet 2.65,
// which leaves the space below to the bubble. At kLowY they are at 0.13 and -2.25.
constexpr float kHighY = 3.7f;  // his head near the top: the bubble hangs below his feet

// The scene context without the game's flow: the preview plays one talk, nothing else.
class PreviewController final : public GameController {
public:
    void OnUpdate(float /*delta_time*/) override {}

protected:
    // Replaces the base Start altogether and keeps only the registration. Assemble has already
    // made it once, for code that asks for the instance before Start has run.
    void Start() override { Set_Instance(this); }
};

class PreviewTalkSession final : public GameSession {
public:
    // Needs a render device: it is dereferenced for the sprites before the body runs. The scene
    // receives the addresses of _resources and _facts, which are declared before it and so already
    // exist.
    explicit PreviewTalkSession(const SessionOptions& options)
        : _device(options.renderDevice),
          _sprites(*options.renderDevice),
          _resources(options.assetRoot.empty() ? tp::Resources::DefaultRoot() : options.assetRoot),
          _store(tp::PrefsStore::InMemory()),
          _scene(tp::SceneServices{options.clock, nullptr, options.audio, &_resources, &_facts}),
          _talkId(options.previewTalk.value_or("")) {
        // Filled in before the default language is derived from it. A language given in the
        // options wins over the detected one.
        _facts.systemLanguage = options.deviceLanguage.value_or(tp::DetectSystemLanguage());
        _language = Constants::GetDefaultLanguage(_facts);
        // Creates _talks, _caption and _runner, so it must come before their first use below.
        Assemble(options.audio);
        _talks->JPJson = _resources.LoadText("Talk/JP");
        _talks->EnJson = _resources.LoadText("Talk/EN");
        // Reads from the two assets just assigned, so they have to be set first.
        _talks->LoadTalkData(_language);
        // A missing talk does not stop the session. Play returns without clearing the caption, so
        // the message stays on screen, and Failed reports true.
        if (!_talks->GetTalkData(_talkId)) {
            const std::string set = _language == tp::SystemLanguage::English ? "English" : "Japanese";
            tp::Log::Error("Preview: the " + set + " talk set has no talk \"" + _talkId + "\".");
            _caption->text = "No talk \"" + _talkId + "\" in the " + set + " set";
        }
        AppUtil::ResetPositions();
    }

    // Runs before the members are destroyed: the controller goes with _scene, and the global
    // pointer must not outlast it.
    ~PreviewTalkSession() override { GameController::Set_Instance(nullptr); }

    void Frame(float deltaTime, const tp::InputSnapshot& input) override {
        _scene.Input() = input;
        // The input and the screen size are set before RunFrame, so that the components work with
        // this frame's values.
        tp::ApplyScreen(_scene, Target());
        const bool tap = AppUtil::GetTouch(input) == TouchInfo::Began;
        if (input.escapePressed) {
            // Works at any time, also in the middle of a talk, and does not restart it.
            _high = !_high;
            _sison->transform().localPosition.y = _high ? kHighY : kLowY;
        }
        // The first frame always starts the talk; a tap in that same frame is not also taken as a
        // wish to go on or to replay.
        if (!_started) {
            _started = true;
            _sison->GetComponent<SisonCR>()->Visible();
            Play();
        } else if (tap && _runner->TaihiPages) {
            _runner->OnWatingFinished();  // the preview goes on past a break at the next tap
        } else if (tap && Ended()) {
            // Ended is asked before RunFrame. A tap that closes the last bubble during this frame
            // still finds the talk running here, so the replay takes another tap.
            Play();
        }
        _scene.RunFrame(deltaTime);
        // The preview has no camera moves: a new bubble is in place at once.
        if (_runner->FukidashiNow() != nullptr) _runner->OnCameraMovemeneFinished();
        // Without the second test a missing talk would count as ended, having no bubbles, and its
        // message would be overwritten.
        const bool ended = Ended() && _talks->GetTalkData(_talkId);
        if (ended && !_endLogged) tp::Log::Info("Preview: end of the talk \"" + _talkId + "\".");
        // Remembers the last answer, so the log line comes only on the step from running to ended.
        // A replay's active bubble sets it back to false.
        _endLogged = ended;
        _caption->text = ended ? "End of the talk: tap to play it again" : _caption->text;
        // Between typed characters and the idle motion's steps most frames look
        // the same as the last one drawn: those need no drawing.
        _pending.Clear();
        tp::BuildDrawList(_scene, Target(), _pending);
        // Stays true once raised until Draw lowers it, even if a later frame looks like the last
        // drawn one again.
        _changed =
            _changed || !(_pending.clearColor == _drawn.clearColor) || _pending.commands != _drawn.commands;
    }

    void Draw(tp::DrawList& list) override {
        list = _pending;
        _drawn = _pending;
        _changed = false;
    }
    bool WantsRedraw() const override { return _changed; }
    void SaveNow() override {}
    std::optional<tp::Vec2> FindTapTarget(const std::string& name) const override {
        return tp::FindTapPoint(_scene, name);
    }
    bool Failed() const override { return !_talks->GetTalkData(_talkId); }
    TalkSnapshot TalkState() const override {
        TalkSnapshot state = TalkStateOf(_runner);
        // Here a break waits for the next tap, wherever it lands.
        if (_runner->TaihiPages && !state.pageComplete) {
            state.pageComplete = true;
            state.tapPoint = tp::kCanvasReferenceSize * 0.5f;
        }
        return state;
    }

private:
    // Asks the device for its size at each call, so a resized window takes effect in the next
    // frame.
    tp::RenderTarget Target() { return {_device->PixelSize(), &_device->Text(), &_sprites}; }

    void Play() {
        TalkDataPtr talk = _talks->GetTalkData(_talkId);
        if (!talk) return;
        _caption->text.clear();
        _runner->Talk(talk);
    }

    // Ended means that no pages are held back by a break and no bubble is active. A bubble that is
    // gone or switched off does not count as active.
    bool Ended() const {
        if (_runner->TaihiPages) return false;
        for (const auto& weak : _runner->ListFukidashi())
            if (FukidashiCR* bubble = weak.Get(); bubble != nullptr && bubble->gameObject().activeSelf())
                return false;
        // Before the first Play there are no bubbles either; this keeps that state from passing
        // for an end.
        return _started;
    }

    // Builds only what a talk needs and fills the matching fields of Param; the others keep their
    // defaults.
    void Assemble(tp::AudioMixer* mixer) {
        auto deferred = _scene.DeferLifecycle();
        _scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
        GameController& controller = _scene.CreateObject("GameController").AddComponent<PreviewController>();
        GameController::Set_Instance(&controller);
        MainSceneParam& param = controller.Param;

        DataManager& data = _scene.CreateObject("DataManager").AddComponent<DataManager>();
        // Kept in memory, so nothing the DataManager writes through it reaches the player's save
        // file.
        data.Store = _store.get();
        param.DataManager = &data;

        tp::GameObject& soundObject = _scene.CreateObject("SoundCR");
        SoundCR& sound = soundObject.AddComponent<SoundCR>();
        sound.Audio_SE = &soundObject.AddChild("SE").AddComponent<tp::AudioSource>();
        // Only the text sound is loaded; the other clips stay unset.
        if (mixer != nullptr) sound.AC_Text = mixer->LoadClip("Sounds/Text");

        tp::GameObject& cameraObject = _scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        tp::Camera& camera = cameraObject.AddComponent<tp::Camera>();
        // The same view height as in the game, so the figure and the bubbles stand in the same
        // proportion.
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = tp::Color::FromHex(0x39414F);

        // The game's own station and descendant (with his bubbles' anchors).
        const ui::ArtBook art(&_resources);
        BuildBackground(_scene, art);
        SisonCR& sisonCR = BuildSison(_scene, art);
        param.Sison = &sisonCR;
        tp::GameObject& sison = sisonCR.gameObject();
        // Overrides the height that BuildSison gave him; Escape later switches between this one
        // and kHighY.
        sison.transform().localPosition.y = kLowY;
        _sison = &sison;

        tp::Canvas& canvas = tp::CreateCanvas(_scene);
        canvas.gameObject().AddComponent<tp::EventSystem>();
        tp::RectTransform& safeArea = tp::CreateUIObject(canvas.gameObject(), "SafeArea");
        // Anchored to all four edges with no offsets, the area always covers the whole canvas.
        safeArea.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        safeArea.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        param.Canvas = &canvas;
        param.SafeArea = &safeArea;

        tp::RectTransform& captionRect = tp::CreateUIObject(safeArea.gameObject(), "Caption");
        captionRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        captionRect.SetPivot({0.5f, 0.0f});
        // Relative to the stretched width: 24 less than the parent, so 336 on a canvas 360 wide,
        // with 12 free on each side. The height is 20, and the offset below lifts the caption to
        // between 12 and 32 above the bottom edge.
        captionRect.SetSizeDelta({-24.0f, 20.0f});
        captionRect.SetAnchoredPosition({0.0f, 12.0f});
        _caption = &captionRect.gameObject().AddComponent<tp::Text>();
        _caption->fontSize = 9;
        _caption->alignment = tp::TextAnchor::LowerCenter;
        _caption->color = tp::Color::FromHex(0xC9D1DC);

        UIManager& ui = _scene.CreateObject("UIManager").AddComponent<UIManager>();
        ui.Canvas = &canvas;
        ui.SafeArea = &safeArea;
        param.UIManager = &ui;

        param.FukidashiEventReceiver =
            &_scene.CreateObject("FukidashiEventReceiver").AddComponent<FukidashiEventReceiver>();
        _runner = &_scene.CreateObject("FukidashiManager").AddComponent<FukidashiManager>();
        _runner->PrefabFukidashi_Normal = BuildFukidashi;
        param.FukidashiManager = _runner;
        _talks = &_scene.CreateObject("TalkDataManager").AddComponent<TalkDataManager>();
        param.TalkDataManager = _talks;
    }

    tp::RenderDevice* _device;
    tp::SpriteLibrary _sprites;
    tp::Resources _resources;
    tp::Device _facts;
    std::unique_ptr<tp::PrefsStore> _store;
    // Declared after the store, the facts, the resources and the sprites, so it is destroyed
    // before them; its components hold pointers to some of these. Keep that order.
    tp::Scene _scene;
    std::string _talkId;
    int _language = tp::SystemLanguage::Japanese;
    // This pointer and the three below refer to things inside _scene, which Assemble sets; the
    // session does not own them separately.
    FukidashiManager* _runner = nullptr;
    TalkDataManager* _talks = nullptr;
    tp::GameObject* _sison = nullptr;
    tp::Text* _caption = nullptr;
    bool _started = false;
    bool _high = false;
    bool _endLogged = false;  // once per play
    tp::DrawList _pending;    // the last frame run
    tp::DrawList _drawn;      // the last frame drawn
    bool _changed = true;
};

}  // namespace

std::unique_ptr<GameSession> CreatePreviewTalkSession(const SessionOptions& options) {
    return std::make_unique<PreviewTalkSession>(options);
}
