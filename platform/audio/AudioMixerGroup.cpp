#include "platform/audio/AudioMixerGroup.h"

namespace Vantrel::Platform
{

float AudioMixerGroup::EffectiveVolume() const
{
    float volume = 1.0f;
    // Bounded walk: a group chain is short, and a cycle (impossible to build through the constructor) would
    // not hang the mixer.
    int depth = 0;
    for (const AudioMixerGroup* group = this; group != nullptr && depth < 64;
         group = group->_parent.get(), ++depth)
    {
        if (group->_mute)
        {
            return 0.0f;
        }
        volume *= group->_volume;
    }
    return volume;
}

} // namespace Vantrel::Platform
