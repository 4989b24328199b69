/*
 * Brings up a match for item tests with all its peers in one process, and offers helpers to hand
 * out decks, press the button and compare the peers. StartRoad has to run before the helpers that
 * look up a runner, since they go from a player to the host's runner and by its network id to the
 * copy on another peer. The event bus, the mission instance and the pool manager are global and
 * point at members of the fixture, so TearDown withdraws them before the members go.
 */
#pragma once

// The item road on the match fixture: the level objects' item boxes, the scene's item manager (seeded), the
// world's item object spawner spawned by the state authority, the players' decks and the stand-ins of
// ItemRoadDoubles.h. The runners are the fixture's runners; a client's player presses the item button
// through its input.

#include "app/startup/StartupPrefabs.h"
#include "data/tables/AnimationDataAsset.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "hero/input/InputController.h"
#include "items/ItemManager.h"
#include "items/ItemObjectSpawner.h"
#include "match/core/session/players/DeckManager.h"
#include "tests/items/road/ItemRoadDoubles.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"
#include "tests/support/match/MatchLevelFile.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class ItemRoadFixture : public LevelObjectsFixture
{
protected:
    using Slot = Item::NetworkedItemSlot;
    using State = Item::ItemSlotState;

    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        Core::DebugPrint::Instance().Init(true, true);
        // The log history is global and may hold entries from earlier tests; starting at its
        // present size keeps Logged from finding those.
        _logStart = Core::DebugPrint::History().size();
        Data::DataManager::Instance().ConvertToData(
            *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
        ItemEffectDouble::filled.clear();
        _manager = &Platform::GameObject::Create("ItemManager").AddComponent<Item::ItemManager>();
        // A fixed seed makes the manager's random choices repeat from run to run.
        _manager->SetSeed(11);
        Platform::EventBus::Register<Item::ItemManagerEvent>(_log);
    }

    void TearDown() override
    {
        Platform::EventBus::Unregister<Item::ItemManagerEvent>(_log);
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        // Only the fixture's own recorder is withdrawn. A test that never reached the end of
        // StartRoad has not installed it, and whatever instance is set then is left to the base
        // fixture.
        if (IGamePlayDataManager::Instance() == &_missions)
        {
            IGamePlayDataManager::SetInstance(nullptr);
        }
        LevelObjectsFixture::TearDown();
        DeckManager::Instance().Clear();
        ItemEffectDouble::filled.clear();
    }

    // The match with the item spawner on every peer and item boxes at the cells, into the race.
    void StartRoad(GameMode authority, const std::vector<Cell>& boxes = {}, int clients = 2, int bots = 0)
    {
        // The fixture's flat run with the shipped runners, which ready their items in their own tick.
        levelData = MatchLevelFile::FlatRun();
        standInRunners = false;
        StartMatch(authority, clients, bots, Data::ModeType::Main);
        NetworkObject* managers = _server->Spawn(LevelObjects::LevelObjectPrefabs::RegisterManagers(
            _templates, VANTREL_CONTENT_DIR, Engine::StartupPrefabs::ComponentClasses()));
        // A failed ASSERT leaves only StartRoad, not the test that called it; the caller goes on
        // unless it checks for a fatal failure.
        ASSERT_NE(managers, nullptr);
        _managersId = managers->Id();
        _pool->effectTemplate = &MakeTemplate<ItemEffectDouble>("ItemEffect").gameObject();
        NetworkObject* spawner = _server->Spawn(MakeTemplate<Item::ItemObjectSpawner>("ItemObjectSpawner"));
        ASSERT_NE(spawner, nullptr);
        const Platform::Net::NetworkId id = spawner->Id();
        // Boxes are placed only once every peer has both the spawner and the box manager; with two
        // clients, one late client is enough to keep this waiting.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              if (On<Item::ItemObjectSpawner>(*peer, id) == nullptr ||
                                  On<LevelObjects::ItemBoxManager>(*peer, _managersId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        for (const Cell& cell : boxes)
        {
            PlaceItemBox(cell);
        }
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            // Done before the wait for the boxes, because a runner standing on one could take it
            // and ShownEverywhere would then not come true.
            MoveAway(player);
        }
        for (const Cell& cell : boxes)
        {
            ASSERT_GE(StepUntil([&] { return ShownEverywhere(cell, true); }), 0);
        }
        // After the match's own managers, which register theirs.
        IGamePlayDataManager::SetInstance(&_missions);
        // Installed last, so the pool's list of asked addresses starts without the look-ups of the
        // match start. The global shares ownership with the fixture until TearDown replaces it
        // with an empty pointer.
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(_pool));
    }

    // Each id becomes a card of its own, repeats included, all at the one level: ids 20001 and
    // 20016 at level 3 make two cards of level 3.
    void GiveDeck(PlayerRef player, const std::vector<std::int32_t>& items, std::int32_t level = 1)
    {
        std::vector<DeckItemNetworkStruct> cards;
        for (std::int32_t id : items)
        {
            cards.push_back({id, true, 1, level, 1});
        }
        DeckManager::Instance().AddPlayerDeckItems(player.PlayerId(), cards);
    }

    NetworkRunner& PeerOf(PlayerRef player)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (peer->IsPlayer() && peer->LocalPlayer() == player)
            {
                return *peer;
            }
        }
        // Throws instead of asserting, since a function that returns a reference cannot use
        // ASSERT, which returns without a value.
        throw std::runtime_error("no peer of " + player.ToString());
    }

    VTNetworkObjectController& CopyOn(NetworkRunner& peer, PlayerRef player)
    {
        // The result is dereferenced unchecked, so the runner must already have been replicated to
        // that peer.
        return *On<VTNetworkObjectController>(peer, RunnerOf(player).Object()->Id());
    }

    // Looks at the first slot only. A runner that has no slots yet reads as an empty slot, so the
    // two cannot be told apart here.
    static Slot SlotOf(const VTNetworkObjectController& runner)
    {
        return runner.ItemSlots.Count() > 0 ? runner.ItemSlots.Get(0) : Slot::Empty();
    }

    // Compares the state of this moment without stepping; a change made on the host may need some
    // ticks before it holds, so wait for it with StepUntil.
    bool SlotEverywhere(PlayerRef player, const Slot& slot)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (SlotOf(CopyOn(*peer, player)) != slot)
            {
                return false;
            }
        }
        return true;
    }

    // The player presses the item button through its own peer's input from now on.
    void TakeInput(PlayerRef player)
    {
        NetworkRunner& peer = PeerOf(player);
        if (auto* input = CopyOn(peer, player).GetComponent<InputController>())
        {
            Platform::Object::Destroy(input);
        }
        // One presser serves every player handed to this helper, and its counters are shared: with
        // two players added and one press wanted, only the peer asked for input first presses.
        peer.AddCallbacks(_presser);
        Step();
    }

    float CoolDownLeft(PlayerRef player)
    {
        // Measured on the host's runner against the server's clock. The -1 stands for a timer that
        // gives no remaining time, which keeps it apart from one with 0 left.
        return RunnerOf(player).ItemCoolDownTimer.Get().RemainingTime(*_server).value_or(-1.0f);
    }

    // Looks only at entries added since the last call and uses them up, found or not. If one
    // action logs two lines, a second call for the other line returns false unless something logs
    // it again.
    bool Logged(const std::string& text)
    {
        const auto& history = Core::DebugPrint::History();
        bool found = false;
        for (std::size_t i = _logStart; i < history.size(); ++i)
        {
            found =
                found || (history[i].LogTag == "Item" && history[i].LogMsg.find(text) != std::string::npos);
        }
        _logStart = history.size();
        return found;
    }

    // Counts from the start of the test, so compare with an earlier reading to see what a single
    // action added.
    std::size_t FilledOn(const NetworkRunner& peer) const
    {
        return static_cast<std::size_t>(
            std::count_if(ItemEffectDouble::filled.begin(), ItemEffectDouble::filled.end(),
                          [&](const FilledEffect& f) { return f.peer == &peer; }));
    }

    // Owned by its game object, not by the fixture.
    Item::ItemManager* _manager = nullptr;
    std::shared_ptr<ItemEffectPool> _pool = std::make_shared<ItemEffectPool>();
    RecordingMissions _missions;
    ItemEventLog _log;
    ItemPresser _presser;
    std::size_t _logStart = 0;
};

} // namespace Vantrel::Engine::Testing
