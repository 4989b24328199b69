#include "platform/toolkit/SfxManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <string>

namespace Vantrel::Platform
{

AudioSource* SfxManager::PlaySound(const std::shared_ptr<AudioClip>& clip, const Vector3& position, bool loop,
                                   const SfxPlayOptions& options)
{
    if (clip == nullptr)
    {
        return nullptr;
    }
    AudioSource& source = TakeSource();
    source.transform().SetPosition(position);
    source.SetClip(clip);
    source.SetVolume(options.Volume);
    source.SetPitch(options.Pitch);
    source.SetSpatialBlend(options.SpatialBlend);
    source.SetRolloffMode(options.RolloffMode);
    source.SetMinDistance(options.MinDistance);
    source.SetMaxDistance(options.MaxDistance);
    source.SetLoop(loop);
    source.Play();
    ++_playRequests;
    return &source;
}

void SfxManager::FreeSound(AudioSource* source)
{
    const auto it = std::find_if(_active.begin(), _active.end(),
                                 [source](const Ref<AudioSource>& held) { return held.Get() == source; });
    if (source == nullptr || it == _active.end())
    {
        return;
    }
    Release(static_cast<std::size_t>(it - _active.begin()));
}

void SfxManager::Update()
{
    // One-shot sounds that have ended go back to the pool; sources destroyed elsewhere are forgotten.
    for (std::size_t i = _active.size(); i-- > 0;)
    {
        AudioSource* source = _active[i].Get();
        if (source == nullptr)
        {
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else if (!source->Loop() && !source->IsPlaying())
        {
            Release(i);
        }
    }
}

AudioSource& SfxManager::TakeSource()
{
    while (!_free.empty())
    {
        Ref<AudioSource> source = _free.back();
        _free.pop_back();
        if (source.Get() != nullptr)
        {
            source->gameObject().SetActive(true);
            _active.push_back(source);
            return *source;
        }
    }
    GameObject& object = GameObject::Create("Sfx " + std::to_string(PooledSounds()));
    object.transform().SetParent(&transform(), false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    _active.emplace_back(&source);
    return source;
}

void SfxManager::Release(std::size_t activeIndex)
{
    Ref<AudioSource> source = _active[activeIndex];
    _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(activeIndex));
    source->Stop();
    source->SetClip(nullptr);
    source->gameObject().SetActive(false);
    _free.push_back(source);
}

} // namespace Vantrel::Platform
