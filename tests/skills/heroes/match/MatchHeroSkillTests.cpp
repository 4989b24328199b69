// Every runner's active skill through the real road in a match of the shipped runners over a delayed and
// lossy loopback: the press on the caster's peer, the gauge and cooldown of the skill manager on the
// state authority, the release and the spawn of the skill's effect rows there, mirrored to every peer; in the
// end every peer holds the same buffs and hit points for every runner, has shown the skill's looks and asked
// for its sounds. On a host with two clients and a bot,
// the host's own player pressing; on a dedicated server with three clients and a bot, the bot's steering
// pressing. (A client's own press cannot be run in this process: its predicted forward tick would pay on the
// process's one skill manager, which every peer here shares.)

#include "tests/support/match/MatchFixture.h"
#include "tests/support/match/RecordingEffectPools.h"
#include "tests/support/match/RecordingSounds.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillStateType.h"
#include "framework/sound/SoundManager.h"
#include "hero/input/InputController.h"
#include "match/core/session/input/InputPlayerActions.h"
#include "platform/render/Renderer.h"
#include "session/pools/NetworkObjectPool.h"
#include "skills/SkillManager.h"
#include "skills/SkillsStartup.h"
#include "skills/effect/VTNetworkEffect.h"

#include <set>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

struct HeroCase
{
    const char* name;
    std::int32_t hero;
    // A host whose own player casts, or a dedicated server whose bot casts when its steering presses.
    GameMode authority;
    // The pooled visuals the cast shows on every peer, beyond the looks of its networked effects.
    std::vector<std::string> visuals;
    // The sound ids the cast asks for on every peer.
    std::vector<int> sounds;
};

void PrintTo(const HeroCase& c, std::ostream* out)
{
    *out << c.name << " (hero " << c.hero << ") on a " << (c.authority == GameMode::Host ? "host" : "server");
}

class MatchHeroSkills : public MatchFixture, public ::testing::WithParamInterface<HeroCase>
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(animations);
        Platform::GameObject& startup = Platform::GameObject::Create("SkillsStartup");
        startup.AddComponent<SkillsStartup>();
        Platform::GameObject& pools = Platform::GameObject::Create("NetworkObjectPool");
        _pool = &pools.AddComponent<NetworkObjectPool>();
        _pool->SetTemplates(&_templates);
        Core::VT::SetNetworkObjectPoolManager(static_cast<Core::INetworkObjectPoolManager*>(_pool));
    }
    void TearDown() override
    {
        Core::VT::SetNetworkObjectPoolManager(static_cast<Core::INetworkObjectPoolManager*>(nullptr));
        MatchFixture::TearDown();
    }

    // The network pools of every effect of the hero's skill chain, from the shipped effect prefabs.
    void PoolSkillEffects(std::int32_t hero)
    {
        const Data::HeroData* row = Data::DataManager::Instance().GetHero(hero);
        ASSERT_NE(row, nullptr);
        for (int skill = row->SkillId; skill != 0;)
        {
            const auto* found = Data::DataManager::Instance().Skills().Find(skill);
            ASSERT_TRUE(found != nullptr && *found) << skill;
            for (const int effect : (*found)->EffectIds)
            {
                PoolEffect(effect);
            }
            skill = (*found)->NextId;
        }
    }
    void PoolEffect(int effectId)
    {
        const auto* row = Data::DataManager::Instance().EffectData().Find(effectId);
        // Only networked effects are pooled here; the visual effects (VP_*) are the effect pools'.
        if (row == nullptr || !*row || _pooled.contains((*row)->EffectPath) ||
            !(*row)->EffectPath.starts_with("Effect/"))
        {
            return;
        }
        _pooled.insert((*row)->EffectPath);
        Platform::Net::NetworkPrefabId id;
        ASSERT_TRUE(_templates.TryGetId((*row)->EffectPath, id)) << (*row)->EffectPath;
        NetworkObject* kind = _templates.TryGetTemplate(id);
        ASSERT_NE(kind, nullptr) << (*row)->EffectPath;
        _pool->MakePool((*row)->EffectPath, *kind, 2);
        for (const int chained : {(*row)->EndEffectId, (*row)->HitEffectId})
        {
            PoolEffect(chained);
        }
    }

    VTHeroController* RunnerOn(NetworkRunner& peer, PlayerRef player) const
    {
        for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
        {
            if (r->Runner() == &peer && r->PlayerRef() == player && r->HasState())
            {
                return r;
            }
        }
        return nullptr;
    }
    // The effects the state authority has spawned, by row.
    std::vector<const VTNetworkEffect*> EffectsOn(NetworkRunner& peer) const
    {
        std::vector<const VTNetworkEffect*> effects;
        for (NetworkObject* object : peer.SpawnedObjects())
        {
            const VTNetworkEffect* effect =
                object != nullptr ? object->GetComponent<VTNetworkEffect>() : nullptr;
            if (effect != nullptr && effect->HasState())
            {
                effects.push_back(effect);
            }
        }
        return effects;
    }
    // The buff ids and hit points of every runner on the peer, by player.
    std::map<PlayerRef, std::pair<std::vector<std::int32_t>, float>> Conditions(NetworkRunner& peer) const
    {
        std::map<PlayerRef, std::pair<std::vector<std::int32_t>, float>> conditions;
        for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
        {
            if (r->Runner() != &peer || !r->HasState())
            {
                continue;
            }
            std::vector<std::int32_t> ids;
            for (std::size_t i = 0; i < r->_networkStatusEffects.Count(); ++i)
            {
                ids.push_back(r->_networkStatusEffects.KeyAt(i));
            }
            std::sort(ids.begin(), ids.end());
            conditions[r->PlayerRef()] = {ids, r->CurrentHp()};
        }
        return conditions;
    }

    NetworkObjectPool* _pool = nullptr;
    std::set<std::string> _pooled;
};

TEST_P(MatchHeroSkills, APressPaysOnceCoolsDownAndSpawnsEachRowOnceMirroredToEveryPeer)
{
    const HeroCase& c = GetParam();
    const bool host = c.authority == GameMode::Host;
    racingBots = !host;
    StartMatch(c.authority, host ? 2 : 3, 1, Data::ModeType::Main);
    NetworkRunner& casterPeer = *_server;
    PlayerRef caster = casterPeer.LocalPlayer();
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (!host && player->IsBot())
        {
            caster = player->PlayerRef();
        }
    }
    IPlayer* record = PlayerManager::Get(caster);
    ASSERT_NE(record, nullptr);
    record->SetHeroID(c.hero);
    PoolSkillEffects(c.hero);
    ASSERT_GE(StepUntil([&] { return PlayerManager::Get(caster)->HeroID() == c.hero; }), 0);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    RecordingEffectPools looks;
    for (const std::string& visual : c.visuals)
    {
        ASSERT_TRUE(looks.Watch(visual)) << visual << " is pooled with a look of its own";
    }
    RecordingSounds heard(c.sounds);
    for (const int id : c.sounds)
    {
        ASSERT_TRUE(heard.Ready(id)) << "sound " << id;
    }

    VTHeroController* onAuthority = RunnerOn(*_server, caster);
    ASSERT_NE(onAuthority, nullptr);
    ASSERT_EQ(onAuthority->DataID.Get(), c.hero);
    ASSERT_NE(onAuthority->Object3D(), nullptr);
    const std::string guid = onAuthority->Object3D()->PlayerID();
    const Data::HeroData* heroRow = Data::DataManager::Instance().GetHero(c.hero);
    const int skill = heroRow->SkillId;
    ISkillManager& skills = *ISkillManager::Instance();
    ASSERT_GE(StepUntil([&] { return skills.GetSkillCooldown(guid, skill).has_value(); }), 0)
        << "the caster's skill is registered with its trigger";
    StatsStorage* stats = StatsManager::Instance().Get(caster);
    ASSERT_NE(stats, nullptr);
    // A racing bot would reach the goal and end the round long before its gauge is full: the caster is held
    // at its spawn while its gauge fills and its steering presses.
    const Platform::Vector3 spawn = onAuthority->transform().Position();
    const auto hold = [&]
    {
        if (!host && onAuthority->NetworkCC() != nullptr)
        {
            onAuthority->NetworkCC()->Teleport(spawn);
        }
    };
    // The gauge fills at the hero's recovery rate; the skill is ready once it has earned the cost.
    const float cost = stats->GetValue(Data::StatType::SkillCost);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      hold();
                      return skills.IsSkillReady(guid, skill) &&
                             stats->GetValue(Data::StatType::SkillGauge) >= cost;
                  },
                  60 * 30),
              0);
    const float full = stats->GetValue(Data::StatType::SkillGauge);

    // The other runners stand well clear: an effect that strikes a runner in its volume may end before every
    // client has seen it.
    for (IAgent* agent : AgentManager::AllAgents())
    {
        VTHeroController* other =
            agent->PlayerRef() != caster ? RunnerOn(*_server, agent->PlayerRef()) : nullptr;
        if (other != nullptr && other->NetworkCC() != nullptr)
        {
            other->NetworkCC()->Teleport(onAuthority->transform().Position() +
                                         Platform::Vector3(8.0f, 0.0f, 0.0f));
        }
    }

    const Core::SoundManager& sounds = Core::SoundManager::Instance();
    const std::uint64_t soundsBefore = sounds.PlayRequests();
    if (host)
    {
        // The press, as the player's key or button gives it to the runner's input on its own peer.
        VTHeroController* own = RunnerOn(casterPeer, caster);
        ASSERT_NE(own, nullptr);
        InputController* input = own->GetComponent<InputController>();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(input->PlayerActions(), nullptr);
        Platform::InputCallbackContext press;
        press.action = &input->PlayerActions()->Player().Skill1();
        press.phase = Platform::InputActionPhase::Started;
        input->OnActionStarted(press);
    }

    std::set<int> rows;
    for (int s = skill; s != 0;)
    {
        const auto& row = *Data::DataManager::Instance().Skills().Find(s);
        rows.insert(row->EffectIds.begin(), row->EffectIds.end());
        s = row->NextId;
    }
    // Each effect of the skill's rows the state authority spawns, seen frame by frame until all have ended.
    std::map<int, std::set<std::uint32_t>> spawnedByRow;
    const auto watch = [&]
    {
        heard.Listen();
        for (const VTNetworkEffect* effect : EffectsOn(*_server))
        {
            const int row = effect->NetworkData.Get().EffectDataId;
            if (rows.contains(row))
            {
                spawnedByRow[row].insert(effect->Object()->Id().Raw);
            }
        }
        return !spawnedByRow.empty();
    };
    const float recovery = stats->GetValue(Data::StatType::SkillRecovery);
    int frames = 0;
    // The bot's steering presses at an interval of its own: up to half a minute.
    for (const int limit = host ? 240 : 60 * 30; frames < limit && !watch(); ++frames)
    {
        hold();
        Step();
    }
    ASSERT_FALSE(spawnedByRow.empty()) << "the skill's effect spawns on the state authority";
    EXPECT_FALSE(skills.IsSkillReady(guid, skill)) << "the skill cools down";
    // A combo's first step costs no gauge (it takes the combo cooldown); a normal skill pays its cost once.
    const bool combo =
        (*Data::DataManager::Instance().Skills().Find(skill))->StateType == Data::SkillStateType::Combo;
    if (host)
    {
        const float expectedGauge =
            combo ? full
                  : std::min(full - cost + recovery * static_cast<float>(frames) / 60.0f,
                             stats->GetValue(Data::StatType::SkillMaxGauge));
        EXPECT_NEAR(stats->GetValue(Data::StatType::SkillGauge), expectedGauge, recovery / 30.0f + 1e-3f)
            << "the cost is paid once, and the gauge fills again from there";
    }
    else if (!combo)
    {
        EXPECT_LT(stats->GetValue(Data::StatType::SkillGauge), cost) << "the bot's press paid the cost";
    }

    // Every client mirrors the first effect while it lives, and every peer that spawns it asks for its sound.
    // Its own look (where its kind has one) shows on every peer's copy.
    const Platform::Net::NetworkId first{*spawnedByRow.begin()->second.begin()};
    const VTNetworkEffect* firstOnServer = On<VTNetworkEffect>(*_server, first);
    ASSERT_NE(firstOnServer, nullptr);
    const bool hasLook =
        !firstOnServer->gameObject().GetComponentsInChildren<Platform::Renderer>(true).empty();
    std::set<NetworkRunner*> looked;
    std::set<NetworkRunner*> copied;
    const auto shows = [&](NetworkRunner& peer)
    {
        const VTNetworkEffect* copy = On<VTNetworkEffect>(peer, first);
        if (copy != nullptr)
        {
            copied.insert(&peer);
        }
        if (copy != nullptr && !copy->gameObject().GetComponentsInChildren<Platform::Renderer>(false).empty())
        {
            looked.insert(&peer);
        }
        return copy != nullptr;
    };
    shows(*_server);
    EXPECT_GE(StepUntil(
                  [&]
                  {
                      watch();
                      NetworkObject* onServer = nullptr;
                      if (!_server->TryFindObject(first, onServer))
                      {
                          return true; // ended before a slow client saw it: the check below still holds
                      }
                      bool all = true;
                      for (NetworkRunner* client : _clients)
                      {
                          all = shows(*client) && all;
                      }
                      return all;
                  }),
              0);
    EXPECT_GE(sounds.PlayRequests() - soundsBefore, Peers().size())
        << "the skill's first effect asks for its sound on every peer";
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      if (skills.IsSkillReady(guid, skill))
                      {
                          return true; // a bot may use it again from here
                      }
                      watch();
                      return EffectsOn(*_server).empty();
                  },
                  60 * 20),
              0)
        << "every effect ends";
    for (const auto& [row, ids] : spawnedByRow)
    {
        EXPECT_EQ(ids.size(), 1u) << "row " << row << " spawned once";
    }
    for (NetworkRunner* client : _clients)
    {
        EXPECT_GE(StepUntil([&] { return On<VTNetworkEffect>(*client, first) == nullptr; }), 0)
            << "the despawn reaches every client";
    }
    if (hasLook)
    {
        // A client too slow to see the effect before it ended has no copy to show it on; every copy shows it.
        EXPECT_TRUE(copied.count(_server) != 0);
        EXPECT_EQ(looked, copied) << "every peer's copy shows the effect's own look";
    }
    for (const std::string& visual : c.visuals)
    {
        EXPECT_GE(looks.Shown(visual), static_cast<int>(Peers().size())) << visual << " shows on every peer";
    }
    for (const int id : c.sounds)
    {
        EXPECT_TRUE(heard.Played(id)) << "sound " << id << " is asked for";
    }
    const auto expected = Conditions(*_server);
    EXPECT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          if (Conditions(*peer) != expected)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0)
        << "every peer ends with the authority's buffs and hit points";
}

std::vector<HeroCase> AllRunners()
{
    // The casts' looks and sounds: the start sounds of the rows spawned at the cast, Rivud's activation
    // sound 49, Vovo's burst at the sprint's end, Rodura's casting marks and the eruptions'
    // start sound.
    const HeroCase heroes[] = {
        {"Vuva", 1, {}, {}, {100}},
        {"Ruzavi", 2, {}, {}, {49}},
        {"Rivud", 3, {}, {}, {49}},
        {"Zozu", 4, {}, {}, {113}},
        {"Vovo", 5, {}, {"VP_vfx_vovo_burst"}, {129}},
        {"Dazodi", 6, {}, {}, {119}},
        {"Rodura", 7, {}, {"vp_vfx_roduraskill_v3_cast"}, {100, 114}},
        {"Pago", 8, {}, {}, {117}},
    };
    std::vector<HeroCase> cases;
    for (const GameMode authority : {GameMode::Host, GameMode::Server})
    {
        for (HeroCase hero : heroes)
        {
            hero.authority = authority;
            cases.push_back(hero);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Runners, MatchHeroSkills, ::testing::ValuesIn(AllRunners()),
                         [](const ::testing::TestParamInfo<HeroCase>& info)
                         {
                             return std::string(info.param.name) +
                                    (info.param.authority == GameMode::Host ? "OnAHost" : "ByABotOnAServer");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
