#pragma once

// Stand-in clips for the sound manager: while it lives, the manager plays the watched ids from silent clips
// of its own (the previous sound table and the content loader come back after), so that a request for an id
// is seen playing (one second of silence). The process's one sound manager serves every in-process peer.

#include "framework/sound/SoundManager.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "tests/support/match/StandInSoundTable.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Testing
{

class RecordingSounds
{
public:
    explicit RecordingSounds(const std::vector<int>& ids)
        : _sounds(Core::SoundManager::Instance()), _previous(_sounds.SoundTable())
    {
        _sounds.SetSoundTable(std::make_shared<StandInSoundTable>(ids));
        _sounds.SetClipLoader(
            [](const std::string& key)
            {
                return Platform::Task<std::shared_ptr<Platform::AudioClip>>::FromResult(
                    Platform::AudioClip::Create(key, 1000, 1, 1000));
            });
        for (const int id : ids)
        {
            Platform::Task<void> load = _sounds.LoadSoundInfos(id);
            (void)load;
            const Core::VTAudio* audio = _sounds.GetSoundAudio(id);
            _before[id] =
                audio != nullptr ? std::pair{audio->AudioID(), audio->PlayedCount} : std::pair{-1, 0};
        }
    }
    ~RecordingSounds()
    {
        _sounds.SetSoundTable(_previous);
        _sounds.SetClipLoader({});
    }
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;

    // The id has a clip to play from.
    bool Ready(int id) const { return _sounds.GetSoundInfo(id) != nullptr; }
    // Notes every watched id playing a request made since it was watched; called each frame, since a
    // finished sound leaves the manager.
    void Listen()
    {
        for (const auto& [id, before] : _before)
        {
            const Core::VTAudio* audio = _sounds.GetSoundAudio(id);
            if (audio != nullptr && (audio->AudioID() != before.first || audio->PlayedCount > before.second))
            {
                _played.insert(id);
            }
        }
    }
    bool Played(int id) const { return _played.contains(id); }

private:
    Core::SoundManager& _sounds;
    std::shared_ptr<const Core::ISoundTable> _previous;
    // Per id, the audio and play count found when it was watched (-1: none).
    std::map<int, std::pair<int, int>> _before;
    std::set<int> _played;
};

} // namespace Vantrel::Engine::Testing
