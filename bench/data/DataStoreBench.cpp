// Conversion of a data set ten times the size of the shipped one, and the store's hot lookups.
//
// The shipped set is taken as about 20 runners of 30 levels, 100 skill level documents of 10 levels, 60
// items, 400 effects, 200 sounds, 100 skins, 200 missions, 300 rewards and contents, 100 products, 120
// account levels and 150 battle-pass rows; the benchmark data set holds ten times each.

#include "data/tables/AccountLevelData.h"
#include "data/tables/AdvertisementData.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/BasicUserData.h"
#include "data/tables/BattlePassData.h"
#include "data/tables/BuffData.h"
#include "data/tables/BuffStatData.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataStore.h"
#include "data/tables/EffectData.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/ItemData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/MissionData.h"
#include "data/tables/ProductData.h"
#include "data/tables/RankBasedConstData.h"
#include "data/tables/RewardData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SoundData.h"
#include "data/tables/SystemConstData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Vantrel::Engine::Data;

namespace
{

// Multiplies the number of records, not the depth of one: 200 heroes keep 30 levels each, which
// makes 6,000 level rows.
constexpr int Scale = 10;
constexpr int Heroes = 20 * Scale;
constexpr int HeroLevels = 30;
// 1,000 documents of 10 levels give 10,000 skill level entries.
constexpr int Skills = 100 * Scale;
constexpr int SkillLevels = 10;
constexpr int Items = 60 * Scale;

// Writes a skill's levels as a JSON array in text form. Skill 8 at level 2 gets move_speed 12.5,
// from 10 + 2 with ".5" appended, and target_damage 3, from 8 % 7 + 2. The values vary with skill
// and level, while the fields are the same throughout.
std::string SkillDocument(int skillId)
{
    std::string text = "[";
    for (int level = 1; level <= SkillLevels; ++level)
    {
        // A comma goes before each level but the first, so the array has no trailing comma.
        text += level > 1 ? "," : "";
        text += "{\"level\":" + std::to_string(level) + ",\"move_speed\":" + std::to_string(10 + level) +
                ".5,\"target_damage\":" + std::to_string(skillId % 7 + level) +
                ",\"hit_range_radius\":1.25,\"life_time\":3,\"destruction_type\":1,"
                "\"buffs\":[{\"buff_id\":1,\"buff_duration\":2.5},{\"owner_buff_id\":2,\"owner_buff_"
                "duration\":1}]}";
    }
    return text + "]";
}

// Fills an asset in memory with made-up rows. Ids run without gaps, and the references set here
// between heroes, items, skills, missions, rewards and contents point to rows that exist.
std::shared_ptr<GameDataAsset> BuildGameData()
{
    auto asset = std::make_shared<GameDataAsset>();
    asset->SystemConsts = std::make_shared<SystemConstData>();
    asset->EnvConsts = std::make_shared<EnvConstData>();
    asset->BasicUserData = std::make_shared<BasicUserData>();
    // Ranks are a fixed set of eight and do not grow with Scale.
    for (int rank = 1; rank <= 8; ++rank)
    {
        auto row = std::make_shared<RankBasedConstData>();
        row->Rank = rank;
        asset->RankBasedConsts.Add(rank, row);
    }
    // Ids start at 1 and have no gaps. The lookup benchmarks count on this when they walk from 1
    // to Heroes.
    for (int id = 1; id <= Heroes; ++id)
    {
        auto hero = std::make_shared<HeroData>();
        hero->ID = id;
        // There are more skills than heroes, 1,000 against 200, so this id is present among the
        // skills.
        hero->SkillId = id;
        hero->FullNameKey = "hero_" + std::to_string(id) + "_name";
        asset->Heroes.Add(id, hero);
        auto levels = std::make_shared<RecordMap<int32_t, HeroLevelData>>();
        for (int level = 1; level <= HeroLevels; ++level)
        {
            auto row = std::make_shared<HeroLevelData>();
            row->ID = id;
            row->Level = level;
            row->WireBoostAngle = {10.0f, 20.0f, 30.0f};
            levels->Add(level, row);
        }
        asset->HeroesLevelData.Add(id, levels);
        auto skins = std::make_shared<RecordList<CharacterSkinData>>();
        for (int s = 0; s < 5; ++s)
        {
            auto skin = std::make_shared<CharacterSkinData>();
            skin->HeroId = id;
            // A hero's skins take ids from its own hundred: hero 7 has 700 to 704. With five skins
            // a hero, ids of different heroes cannot meet.
            skin->ID = id * 100 + s;
            skins->push_back(skin);
        }
        asset->CharacterSkinData.Add(id, skins);
        auto mastery = std::make_shared<RecordMap<int32_t, MasteryLevelData>>();
        for (int level = 1; level <= 30; ++level)
        {
            auto row = std::make_shared<MasteryLevelData>();
            row->HeroId = id;
            row->MasteryLevel = level;
            // Rises by 100 a level, from 100 at level 1 to 3,000 at level 30.
            row->RequiredExp = level * 100;
            mastery->Add(level, row);
        }
        asset->MasteryLevelData.Add(id, mastery);
    }
    for (int id = 1; id <= Skills; ++id)
    {
        auto skill = std::make_shared<SkillData>();
        skill->ID = id;
        // The highest id is 1,001, well inside the 4,000 effects of BuildAnimationData.
        skill->EffectIds = {id, id + 1};
        asset->Skills.Add(id, skill);
        // The levels are stored as JSON text and not as rows, unlike the hero levels above.
        asset->SkillsLevelData.Add(id, SkillDocument(id));
    }
    for (int id = 1; id <= Items; ++id)
    {
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        // The 600 items point to the first 600 of the 1,000 skills.
        item->SkillID = id;
        asset->Items.Add(id, item);
    }
    // A buff and its stat row share one id, 1 to 500.
    for (int id = 1; id <= 50 * Scale; ++id)
    {
        auto buff = std::make_shared<BuffData>();
        buff->ID = id;
        asset->Buffs.Add(id, buff);
        auto stat = std::make_shared<BuffStatData>();
        stat->ID = id;
        asset->BuffStats.Add(id, stat);
    }
    for (int id = 1; id <= 200 * Scale; ++id)
    {
        auto sound = std::make_shared<SoundData>();
        sound->ID = id;
        sound->Key = "sfx_" + std::to_string(id);
        asset->Sounds.Add(id, sound);
    }
    // These ids start at 0. The 2,000 missions name reward_0 to reward_1999, which the next loop
    // creates among its 3,000 rewards.
    for (int id = 0; id < 200 * Scale; ++id)
    {
        auto mission = std::make_shared<MissionData>();
        mission->TaskId = "daily_" + std::to_string(id);
        mission->RewardIds = {"reward_" + std::to_string(id)};
        asset->DailyMissionData.Add(mission->TaskId, mission);
    }
    for (int id = 0; id < 300 * Scale; ++id)
    {
        auto reward = std::make_shared<RewardData>();
        reward->ID = "reward_" + std::to_string(id);
        // Reward and content are added in the same pass under the same number, so the reference
        // resolves.
        reward->ContentId = id;
        asset->RewardData.Add(reward->ID, reward);
        auto content = std::make_shared<ContentDetailData>();
        content->ID = id;
        asset->ContentData.Add(id, content);
    }
    for (int id = 0; id < 100 * Scale; ++id)
    {
        auto product = std::make_shared<ProductData>();
        product->ProductId = "product_" + std::to_string(id);
        asset->Products.Add(product->ProductId, product);
    }
    // 1,200 levels, with the experience needed rising by 250 a level up to 300,000.
    for (int level = 1; level <= 120 * Scale; ++level)
    {
        auto row = std::make_shared<AccountLevelData>();
        row->AccountLevel = level;
        row->RequiredExp = level * 250;
        asset->AccountLevelData.Add(level, row);
    }
    for (int id = 0; id < 150 * Scale; ++id)
    {
        auto row = std::make_shared<BattlePassData>();
        row->TaskId = "bp_" + std::to_string(id);
        // The remainder spreads the 1,500 rows over seasons S0 to S3, 375 rows in each.
        row->SeasonId = "S" + std::to_string(id % 4);
        asset->BattlePassData.Add(row->TaskId, row);
    }
    // The remainder by 3 picks the tier map: id 0 goes to the first, 1 to the second, 2 to the
    // third, so each gets 100 of the 300 rows.
    for (int id = 0; id < 30 * Scale; ++id)
    {
        auto row = std::make_shared<AdvertisementData>();
        row->TaskId = "ad_" + std::to_string(id);
        (id % 3 == 0 ? asset->AdvertisementDataTier01
                     : (id % 3 == 1 ? asset->AdvertisementDataTier02 : asset->AdvertisementDataTier03))
            .Add(row->TaskId, row);
    }
    for (int i = 0; i < 50 * Scale; ++i)
    {
        // Constants hold their value as a float, while the config rows below hold theirs as text.
        asset->GamePlayConsts.push_back(std::make_shared<GamePlayConsts>(
            GamePlayConsts{"const_" + std::to_string(i), static_cast<float>(i)}));
        asset->GameConfigData.push_back(std::make_shared<GameConfigData>(
            GameConfigData{"config_" + std::to_string(i), std::to_string(i)}));
    }
    return asset;
}

// The effects belong to a separate asset, so the store needs a second conversion to receive them.
std::shared_ptr<AnimationDataAsset> BuildAnimationData()
{
    auto asset = std::make_shared<AnimationDataAsset>();
    for (int id = 1; id <= 400 * Scale; ++id)
    {
        auto effect = std::make_shared<EffectData>();
        effect->ID = id;
        effect->EffectPath = "fx/effect_" + std::to_string(id);
        asset->EffectData.Add(id, effect);
    }
    return asset;
}

// Built on the first call and then shared, so the benchmarks that use it work on one data set and
// the build is paid for once.
const std::shared_ptr<GameDataAsset>& GameData()
{
    static const auto asset = BuildGameData();
    return asset;
}

// The lambda runs on the first call only and fills a static store, which then serves the lookup
// benchmarks until the program ends. They take it as const, so one benchmark does not change what
// another reads.
DataStore& LoadedStore()
{
    static DataStore* store = []
    {
        static DataStore instance;
        instance.ConvertToData(*GameData());
        // The animation asset is a temporary and is let go after this statement; the game data
        // stays alive in GameData().
        instance.ConvertToData(*BuildAnimationData());
        return &instance;
    }();
    return *store;
}

void BM_ConvertGameData(benchmark::State& state)
{
    const auto& asset = GameData();
    // One store takes the conversions in turn, so from the second pass on the data goes into a
    // store that is already filled.
    DataStore store;
    for (auto _ : state)
    {
        store.ConvertToData(*asset);
        // Reading the count gives the conversion a visible result that the compiler has to keep.
        benchmark::DoNotOptimize(store.Heroes().Count());
    }
    state.counters["skill_documents"] = static_cast<double>(asset->SkillsLevelData.Count());
}
BENCHMARK(BM_ConvertGameData)->Unit(benchmark::kMillisecond);

void BM_ParseGameDataAsset(benchmark::State& state)
{
    // Serialized once before the loop, so the time covers parsing and not writing.
    const std::string text = GameData()->Serialize();
    for (auto _ : state)
    {
        // The parsed asset is a temporary, so destroying it is part of the measured pass.
        benchmark::DoNotOptimize(GameDataAsset::Parse(text));
    }
    // The length of the input text, the same for each pass and not a sum over iterations.
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseGameDataAsset)->Unit(benchmark::kMillisecond);

void BM_GetHero(benchmark::State& state)
{
    // If this is the first benchmark to ask for the store, the conversion happens here, before the
    // timed loop.
    const DataStore& store = LoadedStore();
    int32_t id = 1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(store.GetHero(id));
        // Goes back to 1 after 200, so the id stays valid and successive lookups ask for different
        // heroes.
        id = id == Heroes ? 1 : id + 1;
    }
}
BENCHMARK(BM_GetHero);

void BM_GetHeroLevelData(benchmark::State& state)
{
    const DataStore& store = LoadedStore();
    int32_t id = 1;
    int32_t level = 1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(store.GetHeroLevelData(id, level));
        // Id and level advance together, with cycles of 200 and 30. The pairs repeat after 600
        // passes, so the walk covers 600 of the 6,000 rows, all within range.
        id = id == Heroes ? 1 : id + 1;
        level = level == HeroLevels ? 1 : level + 1;
    }
}
BENCHMARK(BM_GetHeroLevelData);

void BM_GetSkillLevelData(benchmark::State& state)
{
    const DataStore& store = LoadedStore();
    int32_t id = 1;
    int32_t level = 1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(store.GetSkillLevelData(id, level));
        // The cycles are 1,000 and 10, so a skill is asked for the same level on each round:
        // skills 1 and 11 at level 1, skill 20 at level 10. A round of 1,000 passes touches each
        // skill once.
        id = id == Skills ? 1 : id + 1;
        level = level == SkillLevels ? 1 : level + 1;
    }
}
BENCHMARK(BM_GetSkillLevelData);

void BM_GetItemById(benchmark::State& state)
{
    const DataStore& store = LoadedStore();
    int32_t id = 1;
    for (auto _ : state)
    {
        // Searches the item collection directly, where the other lookups go through a getter of
        // the store.
        benchmark::DoNotOptimize(store.Items().Find(id));
        // Wraps after 600, the last item id, so the search finds an entry in each pass.
        id = id == Items ? 1 : id + 1;
    }
}
BENCHMARK(BM_GetItemById);

} // namespace
