#pragma once

#include "platform/engine/math/Keyframe.h"
#include "platform/engine/math/WrapMode.h"

#include <initializer_list>
#include <vector>

namespace Vantrel::Platform
{

// A curve of keys sorted by time, read with cubic Hermite interpolation between neighbouring keys. An
// infinite tangent on either side of a segment makes it a step (the left key's value holds until the right
// key).
class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped curve with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat curve of one value.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at time; 0 for an empty curve, the key's value for a single key.
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; -1 when a key at that time already exists.
    int AddKey(const Keyframe& key);
    // Adds a key with tangents that follow the neighbouring keys (smooth).
    int AddKey(float time, float value);
    // Replaces key `index` and returns its new index after resorting (-1 when the time is taken).
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets the tangents of key `index` to the average of the slopes to its neighbours.
    void SmoothTangents(int index, float weight);

    int Length() const { return static_cast<int>(_keys.size()); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    const Keyframe& operator[](int index) const { return _keys.at(static_cast<std::size_t>(index)); }

    WrapMode PreWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode PostWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

private:
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);
    void Sort();

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::ClampForever;
    WrapMode _postWrapMode = WrapMode::ClampForever;
};

} // namespace Vantrel::Platform
