#pragma once

#include "platform/engine/Cloneable.h"

namespace Vantrel::Platform
{

// The ears of the scene: spatial sources are heard from its object's position and rotation (its right, +x,
// is the right channel). One listener is heard at a time, the first enabled one. The listener's volume and
// pause are those of the current AudioSystem.
class AudioListener : public Cloneable<AudioListener>
{
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    // The listener that is heard, or null.
    static AudioListener* Current();

    // A factor on everything heard (1 by default); ignored without an audio system.
    static float Volume();
    static void SetVolume(float volume);
    // Pauses every source while set.
    static bool Pause();
    static void SetPause(bool pause);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantrel::Platform
