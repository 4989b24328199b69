/*
 * Writes a small content folder to disk, holding one playable WAV file and a catalog with a second
 * entry whose file is absent, then loads both through the sound manager and the content system. A
 * sound id leads to its record's key, the key to a catalog address, and the address to a file. The
 * load makes progress while the test steps the engine. The folder is removed once the inner block
 * has destroyed the content, audio and engine objects.
 */
#include "SoundTestSupport.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/audio/WavBytes.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace SoundTest
{
namespace
{

// Clips come from the content system by their address and are named after their file.
TEST(SoundContentTest, ClipsLoadByAddressFromTheContentShippedWithTheProgram)
{
    // The random suffix keeps test runs that overlap in time from writing into the same folder.
    const auto root = std::filesystem::temp_directory_path() /
                      ("vantrel-sound-content-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "Android/sounds");
    {
        // 4000 samples at 8000 per second last 0.5 s, which is the clip length expected after
        // decoding.
        const auto wav = MakeWav(1, 8000, 16, std::vector<int>(4000, 1000));
        std::ofstream(root / "Android/sounds/jump.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // The temporary stream closes at the end of its statement, so the catalog is complete on
        // disk before the content system starts.
        std::ofstream(root / "Android/catalog_vantrel.json")
            << R"({"locations":[{"address":"Sounds/jump.wav","internalId":"sounds/jump.wav"},)"
            << R"({"address":"Sounds/broken.wav","internalId":"sounds/missing.wav"}]})";
    }
    {
        Vantrel::Platform::Engine engine;
        Vantrel::Platform::AudioSystem audio(engine);
        Vantrel::Platform::Content::ContentSettings settings;
        settings.RuntimePath = root.string();
        settings.CacheFolder = (root / "cache").string();
        Vantrel::Platform::Content::ContentSystem content(settings);

        auto table = std::make_shared<FakeSoundTable>();
        // Both rows are marked common, because a channel load skips sounds of this type that are
        // not.
        table->rows.push_back(SoundRecord{5, Type::Sound, "Sounds/jump.wav", false, 1.0f, 0.0f, true});
        table->rows.push_back(SoundRecord{6, Type::Sound, "Sounds/broken.wav", false, 1.0f, 0.0f, true});
        SoundManager& manager = SoundManager::Instance();
        manager.SetSoundTable(table);

        auto load = manager.LoadSoundInfos(std::vector<Type>{Type::Sound});
        // The content system reads and decodes on its worker threads and completes on the frame loop.
        for (int i = 0; i < 5000 && !load.IsCompleted(); ++i)
        {
            engine.Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(load.IsCompleted());
        EXPECT_TRUE(load.IsFaulted()); // the missing file fails the channel's load
        (void)load.Exception();
        // The joint task has faulted, yet the clip that did load is kept and can be played.
        auto info = manager.GetSoundInfo(5);
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->AudioClip, nullptr);
        EXPECT_EQ(info->AudioClip->Name(), "jump");
        EXPECT_FLOAT_EQ(info->AudioClip->Length(), 0.5f);
        EXPECT_EQ(manager.GetSoundInfo(6), nullptr);
        EXPECT_EQ(manager.Play(6, Policy::MultiPlay), -1);

        const int audioId = manager.Play(5, Policy::MultiPlay);
        ASSERT_GE(audioId, 0);
        EXPECT_EQ(manager.SoundAudios().at(audioId)->AudioSource()->gameObject().Name(), "AudioSource jump");
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace SoundTest
