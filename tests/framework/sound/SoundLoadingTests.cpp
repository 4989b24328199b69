/*
 * Checks how the sound manager loads clips, by channel or by single id, and how it reads its table
 * from a game-data store. The loading tests use the fixture's clip loader: by default it answers
 * at once, and an entry in pendingLoads holds a load open until the test settles it. An id counts
 * as asked for from its first load on, whatever the outcome, which is why repeated loads do not
 * reach the loader again. The last test stands apart and puts the store adapter over a hand-made
 * store.
 */
#include "SoundTestSupport.h"

#include "data/tables/SoundData.h"
#include "framework/sound/StoreSoundTable.h"

namespace SoundTest
{
namespace
{

using SoundLoadingTest = SoundFixture;

TEST_F(SoundLoadingTest, ChannelLoadsTakeMusicUISoundsAndOnlyCommonSounds)
{
    const std::vector<Type> all = {Type::Music, Type::Sound, Type::UISound};
    // Three music rows, one UI sound and the common jump make 5.
    EXPECT_EQ(manager->GetAudiosToLoadCount(all), 5); // every row but the non-common hit
    const std::vector<Type> sounds = {Type::Sound};
    EXPECT_EQ(manager->GetAudiosToLoadCount(sounds), 1);

    auto task = manager->LoadSoundInfos(all);
    // The fixture's loader returns finished tasks, so the whole load ends inside the call without
    // an engine step.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(manager->GetAudiosToLoadCount(all), 0);
    EXPECT_NE(manager->GetSoundInfo(kLobbyMusic), nullptr);
    EXPECT_NE(manager->GetSoundInfo(kJump), nullptr);
    EXPECT_EQ(manager->GetSoundInfo(kHit), nullptr);

    auto info = manager->GetSoundInfo(kLobbyMusic);
    EXPECT_EQ(info->SoundId, kLobbyMusic);
    EXPECT_EQ(info->Type, Type::Music);
    EXPECT_FLOAT_EQ(info->Volume, 0.8f);
    EXPECT_TRUE(info->Loop);
    EXPECT_EQ(info->AudioClip, Clip("Sounds/bgm_lobby.ogg"));
    EXPECT_EQ(info->OutputAudioMixerGroup, nullptr);
}

TEST_F(SoundLoadingTest, ASoundThatIsNotCommonPlaysOnlyOnceItsUserLoadedIt)
{
    // True means that the sound needs a load of its own and none was asked for yet. It turns false
    // as soon as a load starts, so false does not mean that the sound can be played.
    EXPECT_TRUE(manager->CheckSoundLoading(kHit));
    EXPECT_FALSE(manager->CheckSoundLoading(kJump)); // common: loaded with the channels
    EXPECT_FALSE(manager->CheckSoundLoading(999));   // not in the table
    EXPECT_EQ(manager->Play(kHit, Policy::MultiPlay), -1);

    // The entry has to exist before the load begins, because the loader looks it up when it is
    // called.
    pendingLoads.emplace(
        "Sounds/hit.wav",
        Vantrel::Platform::TaskCompletionSource<std::shared_ptr<Vantrel::Platform::AudioClip>>());
    auto first = manager->LoadSoundInfos(kHit);
    // The second task completes at once although the clip has not arrived, so a caller that must
    // wait has to hold on to the first.
    auto second = manager->LoadSoundInfos(kHit);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted()); // the load in progress is not started again
    EXPECT_FALSE(manager->CheckSoundLoading(kHit));
    EXPECT_EQ(manager->Play(kHit, Policy::MultiPlay), -1);

    pendingLoads.at("Sounds/hit.wav").SetResult(Clip("Sounds/hit.wav"));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(loads["Sounds/hit.wav"], 1);
    EXPECT_GE(manager->Play(kHit, Policy::MultiPlay), 0);
}

TEST_F(SoundLoadingTest, AFailedLoadKeepsTheIdUnplayableAndIsNotRetried)
{
    pendingLoads.emplace(
        "Sounds/bgm_race.ogg",
        Vantrel::Platform::TaskCompletionSource<std::shared_ptr<Vantrel::Platform::AudioClip>>());
    auto load = manager->LoadSoundInfos(kRaceMusic);
    pendingLoads.at("Sounds/bgm_race.ogg").SetException(std::make_exception_ptr(std::runtime_error("gone")));
    EXPECT_TRUE(load.IsFaulted());
    (void)load.Exception();
    EXPECT_EQ(manager->Play(kRaceMusic, Policy::MultiPlay), -1);
    // Success here only says that there was nothing left to start; the id still has no clip.
    auto again = manager->LoadSoundInfos(kRaceMusic);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(loads["Sounds/bgm_race.ogg"], 1);
    const std::vector<Type> music = {Type::Music};
    EXPECT_EQ(manager->GetAudiosToLoadCount(music), 2); // lobby and jingle; the failed id counts as asked for
}

TEST_F(SoundLoadingTest, UnknownIdsAndOtherTypesPlayNothing)
{
    LoadAll();
    EXPECT_EQ(manager->Play(12345, Policy::MultiPlay), -1);
    // The manager shares this table object, so a row added now is found. The clip loads, but type
    // 9 belongs to no channel and Play returns -1.
    table->rows.push_back(SoundRecord{77, static_cast<Type>(9), "Sounds/jump.wav", false, 1.0f, 0.0f, true});
    ASSERT_TRUE(manager->LoadSoundInfos(77).IsCompletedSuccessfully());
    EXPECT_EQ(manager->Play(77, Policy::MultiPlay), -1);
}

// A store shaped like the game-data store: a Sounds() table of rows held by pointer.
struct FakeRow
{
    int ID;
    int Type;
    std::string Key;
    bool Loop;
    float Volume;
    float Delay;
    bool CommonSound;
};
struct FakeRows
{
    std::vector<std::pair<int, std::shared_ptr<const FakeRow>>> rows;
    // The result points into the vector and becomes invalid once rows are added.
    const std::shared_ptr<const FakeRow>* Find(int id) const
    {
        for (const auto& row : rows)
        {
            if (row.first == id)
            {
                return &row.second;
            }
        }
        return nullptr;
    }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};
struct FakeStore
{
    FakeRows sounds;
    const FakeRows& Sounds() const { return sounds; }
};

TEST(StoreSoundTableTest, ReadsTheStoresSoundRowsAndFollowsTheStore)
{
    FakeStore store;
    // The store holds the type as a plain number; 2 has to come out as the UI sound type.
    store.sounds.rows.push_back(
        {5, std::make_shared<FakeRow>(FakeRow{5, 2, "Sounds/tap.wav", true, 0.5f, 0.25f, false})});
    const FakeStore* current = &store;
    // The lambda captures the pointer by reference, so the table sees the later switch to null and
    // then answers as an empty table.
    Vantrel::Core::StoreSoundTable<FakeStore> soundTable([&current] { return current; });
    auto record = soundTable.Find(5);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Type, Type::UISound);
    EXPECT_EQ(record->Key, "Sounds/tap.wav");
    EXPECT_TRUE(record->Loop);
    EXPECT_FLOAT_EQ(record->Volume, 0.5f);
    EXPECT_FLOAT_EQ(record->Delay, 0.25f);
    EXPECT_FALSE(soundTable.Find(6).has_value());
    EXPECT_EQ(soundTable.Records().size(), 1u);
    current = nullptr;
    EXPECT_FALSE(soundTable.Find(5).has_value());
    EXPECT_TRUE(soundTable.Records().empty());
}

} // namespace
} // namespace SoundTest
