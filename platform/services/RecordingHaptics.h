/*
 * Stores haptics calls as comparable values, so a test can read back what was played and match it
 * against the entries it expects.
 */
#pragma once

#include "platform/services/IHaptics.h"

#include <vector>

namespace Vantrel::Platform::Services
{

// Haptics that keep every call in order, for checking what a game played.
class RecordingHaptics final : public IHaptics
{
public:
    enum class Kind
    {
        Emphasis,
        Constant,
        Looping,
    };
    struct Call
    {
        Kind What = Kind::Emphasis;
        float Amplitude = 0.0f;
        float Frequency = 0.0f;
        float Duration = 0.0f;
        bool Loop = false;

        // Compares floats exactly too, so an expected entry needs the zeros and false that its
        // kind leaves unused.
        friend bool operator==(const Call&, const Call&) = default;
    };

    void PlayEmphasis(float amplitude, float frequency) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void SetLooping(bool loop) override;

    // Refers to the live list: later calls appear in it and Clear empties it.
    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

} // namespace Vantrel::Platform::Services
