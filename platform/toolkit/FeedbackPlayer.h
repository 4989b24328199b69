#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace Vantrel::Platform
{

// A set of feedbacks played as one: Play hands a position and an intensity to every enabled Feedback on the
// player's object and below; the player then reads as playing for Duration seconds (scaled time), or until
// Stop, which stops every feedback. A player that is not active and enabled plays nothing.
class FeedbackPlayer final : public Cloneable<FeedbackPlayer>
{
public:
    FeedbackPlayer() = default;
    FeedbackPlayer(const FeedbackPlayer& other) : Cloneable(other), _duration(other._duration) {}

    // At the player's own position with intensity 1.
    void Play();
    void Play(const Vector3& position, float intensity);
    void Stop();

    bool IsPlaying() const { return _playing; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0.0f ? 0.0f : seconds; }
    std::uint64_t PlayCount() const { return _playCount; }
    const Vector3& LastPosition() const { return _lastPosition; }
    float LastIntensity() const { return _lastIntensity; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _duration = 0.0f;
    VANTREL_FIELD(FeedbackPlayer, _duration);
    bool _playing = false;
    float _elapsed = 0.0f;
    std::uint64_t _playCount = 0;
    Vector3 _lastPosition;
    float _lastIntensity = 0.0f;
};

} // namespace Vantrel::Platform
