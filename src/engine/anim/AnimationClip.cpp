/*
 * Samples keyed tracks and builds clips. Both Sample methods let Locate find the segment and the
 * eased fraction, then blend its two keys linearly. Keys are searched front to back and are not
 * sorted here, so callers must add them in time order; events are put in order as they are added.
 * The adders return the clip so that calls can be chained.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

namespace tp {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOut:
            // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::Step:
            // Holds the key's value until the very end of the segment.
            return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

namespace {

// The segment of the keys a time falls in, and how far along it (eased).
template <class Key>
bool Locate(const std::vector<Key>& keys, float time, size_t& index, float& t) {
    if (keys.empty()) return false;
    if (time <= keys.front().time) {
        index = 0;
        t = 0.0f;
        return true;
    }
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // Strictly less, so a time equal to a key's starts the segment after it. Past the first
        // key, two keys at one time make a jump: the later one's value counts from that time on.
        if (time < keys[i + 1].time) {
            const float span = keys[i + 1].time - keys[i].time;
            index = i;
            t = span > 0.0f ? ApplyEase(keys[i].ease, (time - keys[i].time) / span) : 1.0f;
            return true;
        }
    }
    // The last index has no key after it; the Sample methods test for that and return its value
    // unblended.
    index = keys.size() - 1;
    t = 0.0f;
    return true;
}

}  // namespace

float FloatTrack::Sample(float time) const {
    size_t i = 0;
    float t = 0.0f;
    if (!Locate(keys, time, i, t)) return 0.0f;
    if (i + 1 >= keys.size()) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * t;
}

Color ColorTrack::Sample(float time) const {
    size_t i = 0;
    float t = 0.0f;
    if (!Locate(keys, time, i, t)) return Color::White();
    if (i + 1 >= keys.size()) return keys[i].value;
    const Color& a = keys[i].value;
    const Color& b = keys[i + 1].value;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float AnimationClip::Length() const {
    // A set length wins even when keys or events lie beyond it. Otherwise the latest time counts:
    // keys ending at 0.5 and an event at 0.8 give 0.8.
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const FloatTrack& track : floats)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    for (const ColorTrack& track : colors)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::Add(AnimProperty property, std::vector<FloatKey> keys, std::string path) {
    FloatTrack track;
    track.property = property;
    track.path = std::move(path);
    track.keys = std::move(keys);
    floats.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddSetter(std::function<void(float)> setter, std::vector<FloatKey> keys) {
    FloatTrack track;
    track.property = AnimProperty::Custom;
    track.keys = std::move(keys);
    track.setter = std::move(setter);
    floats.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddColor(std::vector<ColorKey> keys, std::string path) {
    colors.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    // upper_bound places a new event after those of equal time, and Animator::FireEvents relies on
    // this order to stop early.
    const auto at = std::upper_bound(events.begin(), events.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(name)});
    return *this;
}

}  // namespace tp
