/*
 * Keeps a list of keys in time order and reads values between them. The constructors and SetKeys
 * sort what they are given, while AddKey and MoveKey insert at the right place, because the
 * lookups are binary searches that need the order. Evaluate first maps the time into the key range
 * with WrapTime, then finds the two keys around it and passes them to EvaluateSegment.
 */
#include "platform/engine/math/AnimationCurve.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys)
{
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys))
{
    Sort();
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    _keys = std::move(keys);
    Sort();
}

// The sort is stable, so keys that share a time keep the order they were given in, and the last of
// them starts the segment that follows. AddKey refuses such duplicates, but the constructors and
// SetKeys keep them.
void AnimationCurve::Sort()
{
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would make the slope below a division by zero, so the curve shrinks to one key.
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Both inner tangents equal the slope, which makes the cubic a straight line: (0, 10) to (2,
    // 20) gives 5. The outer tangents belong to no segment.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent),
                          Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f),
                          Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, value)};
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

// Needs at least one key; Evaluate returns early for an empty curve.
float AnimationCurve::WrapTime(float time) const
{
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    const float length = end - start;
    if (length <= 0.0f)
        return start;
    // A time inside the range, both ends included, takes the clamp branch and comes back
    // unchanged, so a looping curve still reaches its last key at exactly that key's time.
    const WrapMode mode = time < start ? _preWrapMode : (time > end ? _postWrapMode : WrapMode::ClampForever);
    switch (mode)
    {
    case WrapMode::Loop:
        // With keys from 1 to 3, time 4.5 is 3.5 past the start, which repeats to 1.5 and gives
        // 2.5.
        return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
        return start + Mathf::PingPong(time - start, length);
    default:
        return Mathf::Clamp(time, start, end);
    }
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time)
{
    const float dt = b.time - a.time;
    if (dt <= 0.0f)
        return a.value;
    // An infinite tangent cannot go through the formula below, where infinity times a zero weight
    // would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The Hermite weights. Tangents are slopes per unit of time, so they are scaled by dt to match
    // t. Halfway the weights are 0.5, 0.125, 0.5 and -0.125: (0, 10) to (2, 20) with slopes 5
    // gives 5 + 1.25 + 10 - 1.25 = 15.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    if (_keys.size() == 1)
        return _keys.front().value;
    time = WrapTime(time);
    // Times at either end are answered here, so a time strictly between them has a key on both
    // sides for the search below.
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // First key strictly after time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const auto prev = next - 1;
    return EvaluateSegment(*prev, *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    const auto pos = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                      [](const Keyframe& k, float t) { return k.time < t; });
    // The search stops at the first key not earlier than the new one, so a key with the same time
    // can only be at this position.
    if (pos != _keys.end() && pos->time == key.time)
        return -1;
    const auto inserted = _keys.insert(pos, key);
    return static_cast<int>(inserted - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value)
{
    // The key must be in the list before its tangents are set, since they come from its
    // neighbours. The neighbours' own tangents stay as they were.
    const int index = AddKey(Keyframe(time, value));
    if (index >= 0)
        SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= Length())
        return -1;
    const Keyframe old = _keys[static_cast<std::size_t>(index)];
    // The old key goes first, so that its own time does not count as taken when the new key keeps
    // it.
    _keys.erase(_keys.begin() + index);
    const int newIndex = AddKey(key);
    if (newIndex < 0)
    {
        // A refused AddKey changes nothing, so the old key fits back at its former index.
        _keys.insert(_keys.begin() + index, old);
        return -1;
    }
    return newIndex;
}

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < Length())
        _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight)
{
    (void)weight; // unweighted tangents only
    if (index < 0 || index >= Length())
        return;
    const auto i = static_cast<std::size_t>(index);
    // A lone key has no neighbour and gets flat tangents; the first and last keys use the slope of
    // their one segment.
    float slope = 0.0f;
    if (_keys.size() >= 2)
    {
        if (i == 0)
            slope = (_keys[1].value - _keys[0].value) / (_keys[1].time - _keys[0].time);
        else if (i == _keys.size() - 1)
            slope = (_keys[i].value - _keys[i - 1].value) / (_keys[i].time - _keys[i - 1].time);
        else
        {
            const float left = (_keys[i].value - _keys[i - 1].value) / (_keys[i].time - _keys[i - 1].time);
            const float right = (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
            // A plain average, not weighted by segment length: keys (0, 0), (1, 2), (3, 2) give
            // the middle key (2 + 0) / 2 = 1.
            slope = (left + right) * 0.5f;
        }
    }
    _keys[i].inTangent = slope;
    _keys[i].outTangent = slope;
}

} // namespace Vantrel::Platform
