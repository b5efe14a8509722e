#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace tp {

// Uniform random integers. Injectable so tests can script the draws.
class Random {
public:
    virtual ~Random() = default;
    // A uniform integer from minInclusive to maxInclusive; minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxInclusive) = 0;
};

class StdRandom final : public Random {
public:
    explicit StdRandom(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}
    int Range(int minInclusive, int maxInclusive) override {
        if (maxInclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(_engine);
    }

private:
    std::mt19937_64 _engine;
};

// Gives back the queued values in order (clamped into the asked range), then the range's minimum.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : _values(values) {}
    void Push(int value) { _values.push_back(value); }
    int Range(int minInclusive, int maxInclusive) override {
        ++_draws;
        if (_values.empty()) return minInclusive;
        int v = _values.front();
        _values.pop_front();
        if (v < minInclusive) v = minInclusive;
        if (v > maxInclusive) v = maxInclusive;
        return v;
    }
    int Draws() const { return _draws; }
    bool Exhausted() const { return _values.empty(); }

private:
    std::deque<int> _values;
    int _draws = 0;
};

}  // namespace tp
