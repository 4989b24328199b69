/*
 * Sets up a bench world in one process: a server and a number of clients joined over a loopback
 * network, with the same level placed on each of these peers. The constructor does the whole setup
 * in a fixed order: game data, network, manager prefab, server, clients, spawned managers, cells,
 * objects. PlaceLevel fills one peer and reaches that peer's managers through ItemBoxes and Boxes,
 * which look them up by the shared id in _managers. Step drives the single engine behind all the
 * peers, so time moves for them together.
 */
#include "LevelObjectsSession.h"

#include "app/startup/StartupPrefabs.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "level/UserBoxObstacleSave.h"
#include "level/UserItemBoxSave.h"
#include "level/UserLifeOrbSave.h"
#include "level/UserManaOrbSave.h"
#include "levelobjects/box/BoxObstacle.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/pickups/ItemBox.h"
#include "levelobjects/pickups/LifeOrb.h"
#include "levelobjects/pickups/ManaOrb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/StartGameArgs.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Bench
{
namespace
{

using namespace Engine::LevelObjects;

// Creates one object locally on a peer and hands it to that peer's manager. Save data and runner
// are set before Register, so the manager receives a component that already has both.
template <class TComponent, class TSave, class TManager>
void PlaceOne(const char* address, Platform::Vector2Int cell, Platform::Net::NetworkRunner& peer,
              TManager& manager)
{
    Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
    if (object == nullptr)
    {
        throw std::runtime_error(std::string("no prefab at ") + address);
    }
    // Cells are two units apart and start at height 50, so cell (49, 3) lands at (98, 56).
    object->transform().SetPosition(Platform::Vector3(2.0f * static_cast<float>(cell.x),
                                                      50.0f + 2.0f * static_cast<float>(cell.y), 0.0f));
    auto* component = object->GetComponent<TComponent>();
    TSave save;
    save.Grid = Engine::UserLevelEditor::Grid(cell.x, cell.y);
    component->SetUserData(save);
    component->SetRunner(&peer);
    manager.Register(*component);
}

} // namespace

LevelObjectsSession::LevelObjectsSession(int clients, Platform::Net::LinkConditions link)
{
    auto asset = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA);
    Engine::Data::DataManager::Instance().ConvertToData(*asset);
    _network = Platform::Net::LoopbackNetwork::Create(link, 11);
    Platform::Net::NetworkObject& managers = LevelObjectPrefabs::RegisterManagers(
        _templates, VANTREL_CONTENT_DIR, Engine::StartupPrefabs::ComponentClasses());
    auto start = [&](Platform::Net::GameMode mode) -> Platform::Net::NetworkRunner&
    {
        auto& runner = Platform::GameObject::Create("Runner").AddComponent<Platform::Net::NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "bench";
        args.Templates = &_templates;
        args.Transport = _network->CreateTransport();
        auto started = runner.StartGame(std::move(args));
        // Gives a start at most 600 frames, ten simulated seconds. Peers started earlier advance
        // in the same steps, which lets the server answer a joining client.
        for (int i = 0; i < 600 && !started.IsCompleted(); ++i)
        {
            Step();
        }
        // Covers a start that ran out of frames as well as one that completed without a running
        // peer.
        if (!runner.IsRunning())
        {
            throw std::runtime_error("a peer did not start");
        }
        return runner;
    };
    // The server starts first, so that the clients have a session to join.
    _server = &start(Platform::Net::GameMode::Server);
    for (int i = 0; i < clients; ++i)
    {
        _clients.push_back(&start(Platform::Net::GameMode::Client));
    }
    // The id is kept rather than the pointer, because each peer resolves it to its own copy of the
    // object.
    _managers = _server->Spawn(managers)->Id();
    // One simulated second for the spawned managers to reach the clients. Without them PlaceLevel
    // would throw on a client.
    Step(60);
    for (int i = 0; i < InteractionLimit; ++i)
    {
        // Fills four rows of 50 cells. Index 53 gives cell (3, 1) and, as 53 % 4 is 1, a pick-up.
        // In total 150 cells go to pick-ups and 50 to boxes.
        const Platform::Vector2Int cell(i % 50, i / 50);
        (i % 4 == 3 ? _boxCells : _pickupCells).push_back(cell);
    }
    PlaceLevel(*_server);
    for (Platform::Net::NetworkRunner* client : _clients)
    {
        PlaceLevel(*client);
    }
    Step(10);
}

LevelObjectsSession::~LevelObjectsSession() = default;

void LevelObjectsSession::PlaceLevel(Platform::Net::NetworkRunner& peer)
{
    ItemBoxManager& pickups = ItemBoxes(peer);
    for (std::size_t i = 0; i < _pickupCells.size(); ++i)
    {
        const Platform::Vector2Int cell = _pickupCells[i];
        // The kind follows the position in _pickupCells, not the cell index, so the 150 pick-ups
        // split into 50 of each kind. Entry 3 is cell (4, 0) and becomes an ItemBox.
        switch (i % 3)
        {
        case 0:
            PlaceOne<ItemBox, Engine::UserLevelEditor::UserItemBoxSave>("levelobjects/ItemBox", cell, peer,
                                                                        pickups);
            break;
        case 1:
            PlaceOne<LifeOrb, Engine::UserLevelEditor::UserLifeOrbSave>("levelobjects/LifeOrb", cell, peer,
                                                                        pickups);
            break;
        default:
            PlaceOne<ManaOrb, Engine::UserLevelEditor::UserManaOrbSave>("levelobjects/ManaOrb", cell, peer,
                                                                        pickups);
            break;
        }
    }
    BoxObstacleManager& boxes = Boxes(peer);
    for (const Platform::Vector2Int cell : _boxCells)
    {
        PlaceOne<BoxObstacle, Engine::UserLevelEditor::UserBoxObstacleSave>("levelobjects/BoxObstacle", cell,
                                                                            peer, boxes);
    }
}

void LevelObjectsSession::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        _engine.Step(1.0f / 60.0f);
    }
}

ItemBoxManager& LevelObjectsSession::ItemBoxes(Platform::Net::NetworkRunner& peer)
{
    Platform::Net::NetworkObject* object = nullptr;
    // Fails when the managers have not arrived on this peer, so call this after the spawn has had
    // frames to travel.
    if (!peer.TryFindObject(_managers, object))
    {
        throw std::runtime_error("the managers are not on the peer");
    }
    return *object->GetComponent<ItemBoxManager>();
}

BoxObstacleManager& LevelObjectsSession::Boxes(Platform::Net::NetworkRunner& peer)
{
    Platform::Net::NetworkObject* object = nullptr;
    if (!peer.TryFindObject(_managers, object))
    {
        throw std::runtime_error("the managers are not on the peer");
    }
    return *object->GetComponent<BoxObstacleManager>();
}

} // namespace Vantrel::Bench
