#pragma once

#include <memory>
#include <string>

namespace Vantrel::Platform
{

// A bus that sources are routed to: its volume (a linear factor) and mute apply to every source routed to it
// and to its child groups. Groups are shared assets (std::shared_ptr); main thread only.
class AudioMixerGroup
{
public:
    explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr)
        : _name(std::move(name)), _parent(std::move(parent))
    {
    }

    const std::string& Name() const { return _name; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }

    float Volume() const { return _volume; }
    // Negative values become 0.
    void SetVolume(float volume) { _volume = volume > 0.0f ? volume : 0.0f; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    // The product of the volumes of this group and the groups above it; 0 when any of them is muted.
    float EffectiveVolume() const;

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volume = 1.0f;
    bool _mute = false;
};

} // namespace Vantrel::Platform
