// What a teleport shows and sounds in a match of real runners on Bullet over the lossy loopback (a host or a
// dedicated server and two clients): the shipped area's entry sound and arrival look are rows of the content
// set, the sound plays on every peer whose own copy of a runner enters the entrance, and the look is shown
// once, by the server, at the exit, and goes back to its pool after its row's life time.

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/SoundData.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "levelobjects/area/TeleportAreaManager.h"
#include "levelobjects/area/VTTeleportArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/toolkit/PoolableObject.h"
#include "tests/levelobjects/area/AreasFixture.h"
#include "tests/support/match/RecordingSounds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using Platform::Vector3;

// Hands out a fresh inactive object per request and keeps what was asked for.
class ArrivalPools final : public Core::IEffectPoolManager
{
public:
    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        Platform::GameObject& object = Platform::GameObject::Create(effectPath);
        object.SetActive(false);
        requested.emplace_back(effectPath, Platform::Ref<Platform::GameObject>(object));
        return &object;
    }
    int Count(const std::string& path) const
    {
        return static_cast<int>(std::count_if(requested.begin(), requested.end(),
                                              [&](const auto& each) { return each.first == path; }));
    }
    Platform::GameObject* Last(const std::string& path) const
    {
        for (auto each = requested.rbegin(); each != requested.rend(); ++each)
        {
            if (each->first == path)
            {
                return each->second.Get();
            }
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, Platform::Ref<Platform::GameObject>>> requested;
};

class TeleportLookTest : public AreasFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void TearDown() override
    {
        Core::VT::SetEffectPoolManager(std::shared_ptr<Core::IEffectPoolManager>());
        AreasFixture::TearDown();
    }

    // An entrance and its exit on every peer, registered with each peer's manager, up to the race.
    void PlacePair()
    {
        StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
        // The content set's effect rows, which an area looks its arrival up in when it is created.
        Data::DataManager::Instance().ConvertToData(
            *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
        for (const Cell key : {kEntrance, kExit})
        {
            PlaceArea<VTTeleportArea>("levelobjects/TeleportArea", key,
                                      PlaceOf(key) + Vector3(0.0f, 0.5f, 0.0f),
                                      [&](VTTeleportArea& area, NetworkRunner& runner)
                                      {
                                          area.SetUserData({});
                                          area.SetRunner(&runner);
                                          On<TeleportAreaManager>(runner, _managersId)->AddTeleportArea(area);
                                      });
        }
        for (NetworkRunner* runner : Peers())
        {
            At<VTTeleportArea>(*runner, kEntrance).SetConnection(Target());
            At<VTTeleportArea>(*runner, kExit).SetTeleport(true);
        }
        Core::VT::SetEffectPoolManager(std::static_pointer_cast<Core::IEffectPoolManager>(_pools));
        RunRace();
        PrepareRunners();
    }

    static Vector3 Target() { return GroundOf(kExit) + Vector3(0.0f, 0.5f, 0.0f); }

    static constexpr Cell kEntrance{0, 0};
    static constexpr Cell kExit{5, 0};
    std::shared_ptr<ArrivalPools> _pools = std::make_shared<ArrivalPools>();
};

TEST_P(TeleportLookTest, TheShippedAreasSoundAndArrivalLookAreRowsOfTheContentSetAndEveryThemeLoadsTheLook)
{
    PlacePair();
    const VTTeleportArea& area = ServerCopy<VTTeleportArea>(kEntrance);
    ASSERT_GT(area.TeleportSoundId(), 0);
    ASSERT_TRUE(area.ArrivalEffect().has_value()) << "the effect row of the prefab's id";
    const Data::EffectData& look = *area.ArrivalEffect();
    EXPECT_GT(look.LifeTime, 0.0f);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" /
                                        (look.EffectPath + ".json")))
        << look.EffectPath << " has a look";
    const auto* sound = Data::DataManager::Instance().Sounds().Find(area.TeleportSoundId());
    ASSERT_TRUE(sound != nullptr && *sound) << "the sound row of the prefab's id";
    EXPECT_FALSE((*sound)->Key.empty());
    EXPECT_TRUE((*sound)->CommonSound) << "loaded with the match's common sounds";

    // Every theme loads the look with its teleport areas.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VANTREL_CONTENT_DIR) / "themes"))
    {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path());
        const nlohmann::json theme = nlohmann::json::parse(in);
        bool found = false;
        for (const nlohmann::json& kind : theme.at("InteractionData"))
        {
            if (kind.at("PrefabReference") == "levelobjects/TeleportArea")
            {
                found = true;
                EXPECT_EQ(kind.at("EffectIds"), nlohmann::json::array({look.ID}));
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_P(TeleportLookTest, AnEntrySoundsOnEveryPeerAndTheServerAloneShowsTheArrivalLookAtTheExitForItsLifeTime)
{
    PlacePair();
    const int soundId = ServerCopy<VTTeleportArea>(kEntrance).TeleportSoundId();
    const Data::EffectData look = *ServerCopy<VTTeleportArea>(kEntrance).ArrivalEffect();
    RecordingSounds sounds({soundId});
    const PlayerRef player = HumanRefs().front();
    VTNetworkObjectController& runner = RunnerOf(player);

    // The exit neither sounds nor shows anything.
    MoveOnto(player, kExit);
    Step(20);
    sounds.Listen();
    EXPECT_FALSE(sounds.Played(soundId));
    EXPECT_EQ(_pools->Count(look.EffectPath), 0);

    MoveAway(player);
    Step(5);
    MoveOnto(player, kEntrance);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      sounds.Listen();
                      return ServerCopy<VTTeleportArea>(kEntrance).Teleported() > 0;
                  },
                  30),
              0);
    EXPECT_TRUE(sounds.Played(soundId)) << "the server's entry";
    ASSERT_EQ(_pools->Count(look.EffectPath), 1) << "one look, by the server only";
    Platform::GameObject* shown = _pools->Last(look.EffectPath);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_LT((shown->transform().Position() - Target()).Magnitude(), 1e-4f) << "at the exit";
    EXPECT_NEAR(std::abs(shown->transform().Rotation().w), 1.0f, 1e-5f) << "with no rotation";
    const auto* poolable = shown->GetComponent<Platform::PoolableObject>();
    ASSERT_NE(poolable, nullptr);
    EXPECT_FLOAT_EQ(poolable->LifeTime, look.LifeTime);
    ASSERT_GE(StepUntil([&] { return !shown->ActiveSelf(); },
                        static_cast<int>(std::ceil(look.LifeTime / _server->DeltaTime())) + 30),
              0)
        << "the look goes back to its pool";

    // Each peer of this process stands in its own part of the physics world; there, as on a client of its
    // own, the client's copy of the runner, on the layer "Player", enters the client's copy of the area. Each
    // client's area sounds for its own session's runner, and for no other session's.
    Core::SoundManager& manager = Core::SoundManager::Instance();
    for (NetworkRunner* peer : _clients)
    {
        SCOPED_TRACE(peer->LocalPlayer().PlayerId());
        VTTeleportArea& copy = At<VTTeleportArea>(*peer, kEntrance);
        NetworkObject* own = nullptr;
        ASSERT_TRUE(peer->TryFindObject(runner.Object()->Id(), own));
        auto* ownCollider = own->GetComponent<Platform::Collider>();
        auto* serverCollider = runner.gameObject().GetComponent<Platform::Collider>();
        ASSERT_NE(ownCollider, nullptr);
        ASSERT_NE(serverCollider, nullptr);
        const std::uint64_t before = manager.PlayRequests();
        copy.OnTriggerEnter(*serverCollider);
        EXPECT_EQ(manager.PlayRequests() - before, 0u) << "another session's runner";
        const int layer = ownCollider->gameObject().Layer();
        ownCollider->gameObject().SetLayer(Platform::LayerMask::NameToLayer("Player"));
        copy.OnTriggerEnter(*ownCollider);
        ownCollider->gameObject().SetLayer(layer);
        EXPECT_EQ(manager.PlayRequests() - before, 1u) << "its own runner";
        EXPECT_EQ(copy.Waiting(), 0u) << "a client moves nothing";
    }
    Step(5);
    EXPECT_EQ(_pools->Count(look.EffectPath), 1) << "no client shows the look";
}

INSTANTIATE_TEST_SUITE_P(Authorities, TeleportLookTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Host ? std::string("Host")
                                                                 : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
