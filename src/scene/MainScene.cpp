/*
 * Assembles the game's one scene in code and wires it up. The builder runs once from top to
 * bottom: it creates the figures, the canvas, the data and talk components and the platform
 * services, and passes each what it needs from the config or from objects made earlier. The links
 * are plain pointers to components that live in the scene, so they hold no longer than the scene
 * does. They are collected twice: in the returned struct, for the session and for tests, and in
 * the controller's Param, through which the game's flow reaches its parts. A wiring check over
 * Param ends the work.
 */
#include "scene/MainScene.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CoverCameraView.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/bubble/FukidashiSignalCR.hpp"
#include "game/bubble/FukidashiTemplate.hpp"
#include "game/core/BGMahineCR.hpp"
#include "game/core/ItemsCR.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/ending/ComboEventChecker.hpp"
#include "game/ending/EndingFlagChecker.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/OpeningCR.hpp"
#include "game/localize/TextAssetReferer.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "game/services/RequestReviewManager.hpp"
#include "game/services/UmpManager.hpp"
#include "game/talk/TalkDataDistributer.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/FFManager.hpp"
#include "game/views/SetCanvasBounds.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/TextNotSavedCR.hpp"
#include "game/views/UIManager.hpp"
#include "scene/AmbientLife.hpp"
#include "scene/CheckSceneWiring.hpp"
#include "scene/TimeMachineFigures.hpp"
#include "scene/UiBuild.hpp"
#include "scene/ViewTemplates.hpp"
#include "scene/WorldFigures.hpp"

namespace {

// Takes the null case off the callers: with no resources in the config the text assets below
// become null and the scene is still assembled.
std::shared_ptr<const tp::TextAsset> Text(tp::Resources* resources, const char* path) {
    return resources != nullptr ? resources->LoadText(path) : nullptr;
}

// Puts the three sources on children of their own, so each can be handled apart from the others,
// and returns the component for the caller's list of objects.
SoundCR& BuildSound(tp::Scene& scene) {
    tp::GameObject& object = scene.CreateObject("SoundCR");
    auto& sound = object.AddComponent<SoundCR>();
    sound.Audio_SE = &object.AddChild("SE").AddComponent<tp::AudioSource>();
    sound.Audio_BGM = &object.AddChild("BGM").AddComponent<tp::AudioSource>();
    sound.Audio_BGM02 = &object.AddChild("BGM02").AddComponent<tp::AudioSource>();
    // Without a mixer the sources still exist, but the clip fields keep their defaults.
    if (tp::AudioMixer* mixer = scene.Services().audio) {
        // A missing file gives a silent clip (and a log line); the game plays on.
        sound.AC_BGM1 = mixer->LoadClip("Sounds/BGM1");
        sound.AC_Opening = mixer->LoadClip("Sounds/Opening");
        sound.AC_Text = mixer->LoadClip("Sounds/Text");
        sound.AC_Noize = mixer->LoadClip("Sounds/Noize");
        sound.AC_Put = mixer->LoadClip("Sounds/Put");
        sound.AC_Button = mixer->LoadClip("Sounds/Button");
        sound.AC_Result = mixer->LoadClip("Sounds/Result");
    }
    return sound;
}

}  // namespace

MainSceneObjects BuildMainScene(tp::Scene& scene, const MainSceneConfig& config) {
    MainSceneObjects o;
    // Lives only until this function returns. The builders may use it while they run; whatever is
    // called later, such as a view template, must not keep a reference to it.
    const ui::ArtBook art(config.resources);
    // Held until the function returns. Components are added first and get their fields afterwards,
    // so a lifecycle call made in between would find Store, Canvas or Param not yet set.
    auto deferred = scene.DeferLifecycle();

    // The dispatcher must be active before any component that registers with it.
    o.updates = &scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
    scene.CreateObject("EventSystem").AddComponent<tp::EventSystem>();

    tp::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    o.camera = &cameraObject.AddComponent<tp::Camera>();
    // Half the visible height: the camera sees 10 world units from bottom to top, and 5.625 across
    // in a 360 by 640 window (10 * 360 / 640). The ending picture below has just this size.
    o.camera->orthographicSize = 5.0f;
    o.camera->backgroundColor = tp::Color::FromHex(0x101620);

    BuildBackground(scene, art);
    o.machine = &BuildTimeMachine(scene, art);
    // The items take the machine by reference, so it has to be built before them.
    ItemsCR& items = BuildItems(scene, art, *o.machine);
    o.sison = &BuildSison(scene, art);
    ChangeColor& colors = BuildChangeColor(scene, art);
    BuildAmbientLife(scene, art);

    o.canvas = &tp::CreateCanvas(scene, "Canvas");
    o.safeArea = &ui::Fill(o.canvas->gameObject(), "SafeArea");
    auto& bounds = o.safeArea->gameObject().AddComponent<SetCanvasBounds>();
    bounds.canvas = &o.canvas->rectTransform();
    bounds.panel = o.safeArea;

    o.sound = &BuildSound(scene);

    o.data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
    o.data->Store = config.store;
    o.data->Clock = config.clock;

    auto& texts = scene.CreateObject("TextAssetReferer").AddComponent<TextAssetReferer>();
    // Both languages are loaded, here and for the talks below, because nothing in this function
    // knows which one will be used.
    texts.TextAsset_JP = Text(config.resources, "Localize/Japanese/Japanese");
    texts.TextAsset_EN = Text(config.resources, "Localize/English/English");

    auto& talks = scene.CreateObject("TalkDataManager").AddComponent<TalkDataManager>();
    talks.JPJson = Text(config.resources, "Talk/JP");
    talks.EnJson = Text(config.resources, "Talk/EN");
    auto& distributer = scene.CreateObject("TalkDataDistributer").AddComponent<TalkDataDistributer>();
    auto& endings = scene.CreateObject("EndingFlagChecker").AddComponent<EndingFlagChecker>();

    o.ui = &scene.CreateObject("UIManager").AddComponent<UIManager>();
    o.ui->Canvas = o.canvas;
    o.ui->SafeArea = o.safeArea;
    o.ui->Prefabs = CreateViewTemplates(art);
    scene.CreateObject("NotSavedNoticeCR").AddComponent<NotSavedNoticeCR>().Data = o.data;

    o.ff = &scene.CreateObject("FFManager").AddComponent<FFManager>();
    auto& opening = scene.CreateObject("OpeningCR").AddComponent<OpeningCR>();

    auto& events = scene.CreateObject("FukidashiEventReceiver").AddComponent<FukidashiEventReceiver>();
    auto& runner = scene.CreateObject("FukidashiManager").AddComponent<FukidashiManager>();
    // Stores the builder function itself; this line makes no bubble.
    runner.PrefabFukidashi_Normal = BuildFukidashi;
    // A page with the title event holds its talk until the title has come and gone.
    runner.EventTypes_Break = {FukidashiEventType::EV_ViewTitle};
    scene.CreateObject("FukidashiSignalCR").AddComponent<FukidashiSignalCR>().FukidashiManager = &runner;
    auto& combos = scene.CreateObject("ComboEventChecker").AddComponent<ComboEventChecker>();
    combos.Disturbance = &BuildDisturbance(cameraObject);

    // The ending picture stands apart from the station, hidden until an ending plays;
    // the camera turns to it meanwhile. A root of its own, so that it grows to cover
    // a window of any shape about its own place.
    tp::GameObject& endingObject = scene.CreateObject("EndingSceneController");
    auto& ending = endingObject.AddComponent<EndingSceneController>();
    tp::GameObject& endingBackground = scene.CreateObject("BG_Img");
    // With its width of 5.625 the picture spans x from about 17.19 to 22.81, well clear of a
    // camera view of the same width around x = 0.
    endingBackground.transform().localPosition = {20.0f, 0.0f, 0.0f};
    endingBackground.SetActive(false);
    ending._BG_Img = &endingBackground.AddComponent<tp::SpriteRenderer>();
    ending._BG_Img->size = {5.625f, 10.0f};
    ending._BG_Img->sortingOrder = 20;
    // Copies the renderer's size, so it must follow the assignment above. A picture of another
    // shape then needs only that one value changed.
    endingBackground.AddComponent<tp::CoverCameraView>().size = ending._BG_Img->size;

    o.ads = &scene.CreateObject("GoogleAdMobController").AddComponent<GoogleAdMobController>();
    // An empty service is passed on as it is, here and in the two components below; this function
    // substitutes nothing.
    o.ads->Service = config.services.Ads;
    auto& consent = scene.CreateObject("UmpManager").AddComponent<UmpManager>();
    consent.Service = config.services.Consent;
    auto& review = scene.CreateObject("RequestReviewManager").AddComponent<RequestReviewManager>();
    review.Service = config.services.Review;
    // Built whichever ad service was passed, since the choice is not looked at here.
    o.adCard = &BuildAdCard(scene, art);

    tp::GameObject& controllerObject = scene.CreateObject("GameController");
    // A controller from the callback sits on the same object and gets the same Param as the game's
    // own, so a test's flow finds the scene wired alike.
    o.controller = config.addController ? &config.addController(controllerObject)
                                        : &controllerObject.AddComponent<GameController>();
    // A reference, so the assignments fill the controller's own Param. A component that the flow
    // must reach needs a line here as well as its creation above; the sound, the camera, the
    // dispatcher and the ad card are not passed this way.
    MainSceneParam& param = o.controller->Param;
    param.Canvas = o.canvas;
    param.UIManager = o.ui;
    param.DataManager = o.data;
    param.Sison = o.sison;
    param.BGMahineCR = o.machine;
    param.SafeArea = o.safeArea;
    param.OpeningCR = &opening;
    param.EndingFlagChecker = &endings;
    param.TalkDataDistributer = &distributer;
    param.TalkDataManager = &talks;
    param.FFManager = o.ff;
    param.FukidashiManager = &runner;
    param.FukidashiEventReceiver = &events;
    param.ComboEventChecker = &combos;
    param.EndingSceneController = &ending;
    param.ChangeColor = &colors;
    param.Items = &items;
    param.GoogleAdMobController = o.ads;
    param.UmpManager = &consent;
    param.RequestReviewManager = &review;
    // Must stay after the last assignment to Param, or the check would meet a field that is still
    // unset.
    CheckSceneWiring(param);
    return o;
}
