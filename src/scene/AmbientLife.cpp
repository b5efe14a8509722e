#include "scene/AmbientLife.hpp"

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Random.hpp"
#include "game/views/DustMotesCR.hpp"
#include "game/views/MachineLampCR.hpp"
#include "game/views/SisonBlinkCR.hpp"
#include "game/views/SisonBreathCR.hpp"

namespace {

// The idle motions draw their own random numbers: a blink must never change which
// talk the game picks next. Seeded alike every run, they stay out of the replays' way.
class AmbientRandom : public tp::Component {
public:
    tp::StdRandom random{0x7A11CE5u};
};

tp::SpriteRenderer* Part(tp::GameObject* root, std::string_view name) {
    tp::GameObject* child = root != nullptr ? root->FindChild(name) : nullptr;
    return child != nullptr ? child->GetComponent<tp::SpriteRenderer>() : nullptr;
}

// Breath over his drawn layers, and eyelids over his head that blink.
void BuildSisonLife(tp::Scene& scene, const ui::ArtBook& art, tp::Random& random) {
    tp::GameObject* sison = scene.Find("Sison");
    tp::SpriteRenderer* head = Part(sison, "Head");
    tp::SpriteRenderer* body = Part(sison, "Body");
    if (head == nullptr) {
        tp::Log::Warning("Ambient life: the scene has no Sison with a Head; he neither breathes nor blinks.");
        return;
    }
    auto& breath = sison->AddChild("Breath").AddComponent<SisonBreathCR>();
    breath.Watch = head;
    breath.FrameHeight = head->size.y;
    breath.Parts.push_back(&head->transform());
    if (body != nullptr) breath.Parts.push_back(&body->transform());
    // Only the drawn head has eyes where the lids are drawn.
    if (!art.Has("Images/Sison/Eyelids") || !art.Has("Images/Sison/Head_Blue")) return;
    tp::GameObject& lidsObject = sison->AddChild("Eyelids");
    lidsObject.transform().localPosition = head->transform().localPosition;
    auto& lids = lidsObject.AddComponent<tp::SpriteRenderer>();
    lids.sprite = "Images/Sison/Eyelids";
    lids.size = head->size;
    lids.sortingOrder = head->sortingOrder + 1;
    lids.SetEnabled(false);
    breath.Parts.push_back(&lidsObject.transform());
    auto& blink = breath.gameObject().AddComponent<SisonBlinkCR>();
    blink.Head = head;
    blink.Eyelids = &lids;
    blink.Rng = &random;
}

// Two shafts of light fall from the window to the floor (the station's art, in
// its 360 x 640 units); a dozen motes drift in them, over the station only.
void BuildDust(tp::Scene& scene, const ui::ArtBook& art, tp::Random& random) {
    tp::GameObject* background = scene.Find("Background");
    if (background == nullptr) {
        tp::Log::Warning("Ambient life: the scene has no Background; no dust drifts.");
        return;
    }
    if (!art.Has("Images/Effects/Dust")) return;
    auto world = [](float x, float y) { return tp::Vec2{(x - 180.0f) / 64.0f, (320.0f - y) / 64.0f}; };
    auto& dust = background->AddChild("Dust").AddComponent<DustMotesCR>();
    dust.Shafts = {
        {world(150, 120), world(226, 120), world(40, 452), world(150, 452)},
        {world(250, 120), world(318, 120), world(176, 452), world(268, 452)},
    };
    dust.Count = 12;
    // One size for all: a picture drawn at one size is rasterised once and copied 1:1.
    dust.MinSize = dust.MaxSize = 0.075f;
    dust.Rng = &random;
    dust.SortingOrder = -9;  // over the station, under the machine and him
}

// The lit lamps on the machine's side (its 240 x 120 picture).
void BuildMachineLamps(tp::Scene& scene, const ui::ArtBook& art, tp::Random& random) {
    tp::GameObject* machine = scene.Find("BGMahineCR");
    tp::SpriteRenderer* platform = Part(machine, "Platform");
    if (platform == nullptr) {
        // The stand-in machine has no lamps to light.
        if (art.Has("Images/Machine/Platform"))
            tp::Log::Warning("Ambient life: the time machine has no Platform; its lamps do not pulse.");
        return;
    }
    if (!art.Has("Images/Machine/Light")) return;
    auto& lamps = machine->AddChild("Lamps").AddComponent<MachineLampCR>();
    lamps.Watch = platform;
    lamps.SortingOrder = platform->sortingOrder + 1;
    lamps.Rng = &random;
    const tp::Vec3 centre = platform->transform().localPosition;
    const tp::Vec2 size = platform->size;
    for (const auto& [x, y] : {std::pair{20.4f, 78.6f}, std::pair{49.1f, 91.0f}, std::pair{94.4f, 98.1f},
                               std::pair{145.6f, 98.1f}, std::pair{219.6f, 78.6f}})
        lamps.Spots.push_back(
            {centre.x + (x / 240.0f - 0.5f) * size.x, centre.y + (0.5f - y / 120.0f) * size.y});
}

}  // namespace

void BuildAmbientLife(tp::Scene& scene, const ui::ArtBook& art) {
    tp::Random& random = scene.CreateObject("AmbientLife").AddComponent<AmbientRandom>().random;
    BuildSisonLife(scene, art, random);
    BuildDust(scene, art, random);
    BuildMachineLamps(scene, art, random);
}
