#pragma once

namespace Vantrel::Platform
{

class ComponentClassRegistry;

// Makes "AudioSource" usable in prefab descriptions.
class AudioComponentClasses
{
public:
    AudioComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform
