#pragma once

#include <string_view>

namespace Vantrel::Platform
{

// The playback of a layer's current state.
struct AnimatorStateInfo
{
    int shortNameHash = 0;
    // Hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    // Passes of the clip so far: the whole part counts completed loops; it keeps growing past 1 for a clip
    // that does not loop.
    float normalizedTime = 0.0f;
    // Clip length in seconds.
    float length = 0.0f;
    // The state's speed times the animator's.
    float speed = 1.0f;
    bool loop = false;

    // Whether the state has this name (or "<layer>.<state>" path).
    bool IsName(std::string_view name) const;
};

} // namespace Vantrel::Platform
