#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"

namespace tp {

// How a value moves from one key to the next.
enum class Ease { Linear, In, Out, InOut, Step };

// Maps 0..1 to 0..1 along the curve.
float ApplyEase(Ease ease, float t);

// What a float track drives on its target object.
enum class AnimProperty {
    OffsetX,  // position offset (canvas units for UI, world units otherwise), added to where
    OffsetY,  // the object is placed; removed again when a state stops animating it
    ScaleX,
    ScaleY,
    Scale,      // x and y together
    RotationZ,  // degrees
    Alpha,      // the target's CanvasGroup, else its Graphic's or SpriteRenderer's colour alpha
    Custom,     // any float, through the track's setter
};

struct FloatKey {
    float time = 0.0f;  // seconds from the clip's start
    float value = 0.0f;
    Ease ease = Ease::Linear;  // from this key to the next
};

struct ColorKey {
    float time = 0.0f;
    Color value;
    Ease ease = Ease::Linear;
};

struct FloatTrack {
    AnimProperty property = AnimProperty::Custom;
    std::string path;            // name of a descendant of the animator's object; empty: the object itself
    std::vector<FloatKey> keys;  // in time order
    std::function<void(float)> setter;  // Custom only

    // The value at a time: held before the first key and after the last.
    float Sample(float time) const;
};

// Drives the colour of a Graphic or SpriteRenderer (alpha included).
struct ColorTrack {
    std::string path;
    std::vector<ColorKey> keys;
    Color Sample(float time) const;
};

// A named moment of a clip; the animator calls the receivers on its object.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    // Seconds; when 0 the clip lasts until its last key or event.
    float length = 0.0f;
    std::vector<FloatTrack> floats;
    std::vector<ColorTrack> colors;
    std::vector<AnimationEvent> events;  // kept in time order (equal times: in the order added)

    float Length() const;
    AnimationClip& Add(AnimProperty property, std::vector<FloatKey> keys, std::string path = {});
    AnimationClip& AddSetter(std::function<void(float)> setter, std::vector<FloatKey> keys);
    AnimationClip& AddColor(std::vector<ColorKey> keys, std::string path = {});
    AnimationClip& AddEvent(float time, std::string name);
};

}  // namespace tp
