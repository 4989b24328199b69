#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "platform/toolkit/SfxPlayOptions.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class AudioClip;
class AudioSource;

// The toolkit's sound manager: plays clips on its sound-effects track at a world position, once or looped,
// from a pool of audio sources under its own object. A one-shot source goes back to the pool by itself once
// its clip has ended; a looped one plays until its user frees it. Freeing a source the manager does not hold
// (or holds free already) does nothing. A persistent single instance; main thread only.
class SfxManager final : public PersistentSingleton<SfxManager>
{
public:
    SfxManager() = default;

    // The source that plays `clip` at `position`, or null without a clip.
    AudioSource* PlaySound(const std::shared_ptr<AudioClip>& clip, const Vector3& position, bool loop = false,
                           const SfxPlayOptions& options = SfxPlayOptions());
    // Stops the source and gives it back to the pool.
    void FreeSound(AudioSource* source);

    // Sources that play (or wait to be freed).
    std::size_t ActiveSounds() const { return _active.size(); }
    // Sources made so far, in use or free.
    std::size_t PooledSounds() const { return _active.size() + _free.size(); }
    // Every source asked to play so far.
    std::size_t PlayRequests() const { return _playRequests; }

protected:
    void Update() override;

private:
    AudioSource& TakeSource();
    void Release(std::size_t activeIndex);

    std::vector<Ref<AudioSource>> _active;
    std::vector<Ref<AudioSource>> _free;
    std::size_t _playRequests = 0;
};

} // namespace Vantrel::Platform
