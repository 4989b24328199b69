/*
 * Gives the sound tests a table in memory, generated clips and a fixture that connects both to the
 * shared sound manager. The manager asks the fixture for records, options and clips through
 * callbacks, so a test can change these members at any time and the next request sees the change.
 * Loads finish at once unless a test has put an entry for the key into pendingLoads. Time passes
 * only when a test steps the engine.
 */
#pragma once

#include "framework/sound/ISoundTable.h"
#include "framework/sound/SoundManager.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogType.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SoundTest
{

using Vantrel::Core::ISoundTable;
using Vantrel::Core::SoundManager;
using Vantrel::Core::SoundOptionValues;
using Vantrel::Core::SoundRecord;
using Vantrel::Core::VTAudio;
using Type = VTAudio::AudioType;
using Policy = SoundManager::SameClipPlayType;

class FakeSoundTable final : public ISoundTable
{
public:
    std::vector<SoundRecord> rows;

    // Returns a copy of the first row with the id, so a record already handed out does not change
    // when the rows do.
    std::optional<SoundRecord> Find(int soundId) const override
    {
        for (const SoundRecord& row : rows)
        {
            if (row.ID == soundId)
            {
                return row;
            }
        }
        return std::nullopt;
    }
    std::vector<SoundRecord> Records() const override { return rows; }
};

// Sound ids of the fixture's table.
enum Ids
{
    kLobbyMusic = 1, // music, 0.8, looping, 10 s
    kRaceMusic = 2,  // music, 1.0, looping
    kJump = 10,      // sound, common, 1.0, 0.5 s
    kHit = 11,       // sound, not common, 0.5 s
    kClick = 20,     // UI sound, 0.3 s
    kShortMusic = 3, // music, not looping, 0.5 s
};

// An engine with the silent audio system, a sound manager over a small table, clips made in memory and the
// options the test sets.
class SoundFixture : public ::testing::Test
{
protected:
    SoundFixture()
    {
        // Keeps the text of warnings for the tests to compare; other log messages are dropped.
        Vantrel::Platform::Debug::SetSink(
            [this](Vantrel::Platform::LogType type, std::string_view message)
            {
                if (type == Vantrel::Platform::LogType::Warning)
                {
                    warnings.emplace_back(message);
                }
            });
        // Adds the table row and its clip under the same key, so the loader finds a clip for every
        // row added here.
        auto add =
            [this](int id, Type type, const char* key, float volume, bool loop, bool common, float seconds)
        {
            table->rows.push_back(SoundRecord{id, type, key, loop, volume, 0.0f, common});
            // At 1000 samples per second the sample count equals the length in milliseconds: 0.5 s
            // gives 500. The name is the file name without folder and extension, so
            // "Sounds/jump.wav" becomes "jump".
            clips[key] = Vantrel::Platform::AudioClip::Create(std::filesystem::path(key).stem().string(),
                                                              static_cast<int>(seconds * 1000), 1, 1000);
        };
        add(kLobbyMusic, Type::Music, "Sounds/bgm_lobby.ogg", 0.8f, true, false, 10.0f);
        add(kRaceMusic, Type::Music, "Sounds/bgm_race.ogg", 1.0f, true, false, 10.0f);
        add(kShortMusic, Type::Music, "Sounds/jingle.ogg", 1.0f, false, false, 0.5f);
        add(kJump, Type::Sound, "Sounds/jump.wav", 1.0f, false, true, 0.5f);
        add(kHit, Type::Sound, "Sounds/hit.wav", 1.0f, false, false, 0.5f);
        add(kClick, Type::UISound, "Sounds/click.wav", 1.0f, false, false, 0.3f);

        manager = &SoundManager::Instance();
        manager->SetSoundTable(table);
        // Returns the current values on each call, so tests just assign to options and need not
        // set the source again.
        manager->SetOptionsSource([this] { return options; });
        manager->SetClipLoader(
            [this](const std::string& key)
                -> Vantrel::Platform::Task<std::shared_ptr<Vantrel::Platform::AudioClip>>
            {
                // Counted before the pending lookup, so loads that are held open or fail are
                // counted too.
                ++loads[key];
                if (auto pending = pendingLoads.find(key); pending != pendingLoads.end())
                {
                    return pending->second.GetTask();
                }
                // A key without a clip throws here.
                return Vantrel::Platform::Task<std::shared_ptr<Vantrel::Platform::AudioClip>>::FromResult(
                    clips.at(key));
            });
    }

    void Steps(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(dt);
        }
    }

    // Loading by id also takes the sounds that a channel load leaves out. The return type must
    // stay void, because ASSERT_TRUE returns from the function when it fails.
    void LoadAll()
    {
        for (const SoundRecord& row : table->rows)
        {
            auto task = manager->LoadSoundInfos(row.ID);
            ASSERT_TRUE(task.IsCompletedSuccessfully());
        }
    }

    const std::shared_ptr<Vantrel::Platform::AudioClip>& Clip(const char* key) { return clips.at(key); }

    std::vector<std::string> warnings;
    // The audio system is built from the engine and must be declared after it. The warnings stand
    // before both and so outlive them, as the sink writes into them.
    Vantrel::Platform::Engine engine;
    Vantrel::Platform::AudioSystem audio{engine};
    // Shared with the manager, which therefore sees rows that a test adds later.
    std::shared_ptr<FakeSoundTable> table = std::make_shared<FakeSoundTable>();
    std::map<std::string, std::shared_ptr<Vantrel::Platform::AudioClip>> clips;
    // Tasks that the test completes or fails itself, by clip key. Add the entry before starting
    // the load.
    std::map<std::string,
             Vantrel::Platform::TaskCompletionSource<std::shared_ptr<Vantrel::Platform::AudioClip>>>
        pendingLoads;
    std::map<std::string, int> loads;
    SoundOptionValues options;
    // Points to the shared instance; the fixture does not own it.
    SoundManager* manager = nullptr;
};

} // namespace SoundTest
