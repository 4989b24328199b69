#include "platform/toolkit/SoundFeedback.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/AssetResolution.h"
#include "platform/toolkit/SfxManager.h"

#include <algorithm>

namespace Vantrel::Platform
{

void SoundFeedback::SetClipAddress(const ClipAddress& address)
{
    _clip = AssetResolution::Require<AudioClip>(address);
}

void SoundFeedback::PlayFeedback(const Vector3& position, float intensity)
{
    if (_clip == nullptr)
    {
        return;
    }
    SfxPlayOptions options;
    options.Volume = std::clamp(Volume * intensity, 0.0f, 1.0f);
    SfxManager::Instance().PlaySound(_clip, position, false, options);
}

} // namespace Vantrel::Platform
