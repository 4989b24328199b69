#pragma once

#include "platform/engine/AssetAddress.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/toolkit/Feedback.h"

#include <memory>

namespace Vantrel::Platform
{

class AudioClip;

// A feedback that plays a clip once through the sound manager at the feedback's position, its volume
// scaled by the intensity (clamped to 0..1).
class SoundFeedback final : public Cloneable<SoundFeedback, Feedback>
{
public:
    float Volume = 1.0f;
    VANTREL_FIELD_NAMED(SoundFeedback, Volume, "volume");

    SoundFeedback() = default;
    SoundFeedback(const SoundFeedback& other) : Cloneable(other), Volume(other.Volume), _clip(other._clip) {}

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    void SetClipAddress(const ClipAddress& address);
    VANTREL_ASSET_FIELD(SoundFeedback, "clip", SetClipAddress);

    void PlayFeedback(const Vector3& position, float intensity) override;

private:
    std::shared_ptr<AudioClip> _clip;
};

} // namespace Vantrel::Platform
