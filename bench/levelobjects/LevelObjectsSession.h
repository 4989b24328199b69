#pragma once

#include "levelobjects/box/BoxObstacleManager.h"
#include "levelobjects/pickups/ItemBoxManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "tests/support/content/ShippedContent.h"

#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Bench
{

// A dedicated server and its clients on the loopback with the level-object managers of their data prefab,
// and on every peer a level at the editor's interaction limit of pick-ups and box obstacles, registered as
// the level builder registers them.
class LevelObjectsSession
{
public:
    static constexpr int InteractionLimit = 200;

    explicit LevelObjectsSession(int clients, Platform::Net::LinkConditions link = {0.05, 0.0, 0.0});
    ~LevelObjectsSession();

    void Step(int frames = 1);
    Platform::Net::NetworkRunner& Server() { return *_server; }
    const std::vector<Platform::Net::NetworkRunner*>& Clients() const { return _clients; }
    Engine::LevelObjects::ItemBoxManager& ItemBoxes(Platform::Net::NetworkRunner& peer);
    Engine::LevelObjects::BoxObstacleManager& Boxes(Platform::Net::NetworkRunner& peer);
    // The cells of the pick-ups and of the boxes.
    const std::vector<Platform::Vector2Int>& PickupCells() const { return _pickupCells; }
    const std::vector<Platform::Vector2Int>& BoxCells() const { return _boxCells; }
    std::uint64_t BytesSent() const { return _network->GetStatistics().Bytes; }
    // The networked object carrying the managers.
    Platform::Net::NetworkId Managers() const { return _managers; }

private:
    void PlaceLevel(Platform::Net::NetworkRunner& peer);

    Platform::Engine _engine;
    // Serves the level objects' animator controllers, which the prefabs name, and keeps them loaded.
    Engine::Testing::ShippedContent _content{VANTREL_CONTENT_DIR};
    Platform::Net::NetworkPrefabTable _templates;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network;
    Platform::Net::NetworkRunner* _server = nullptr;
    std::vector<Platform::Net::NetworkRunner*> _clients;
    Platform::Net::NetworkId _managers;
    std::vector<Platform::Vector2Int> _pickupCells;
    std::vector<Platform::Vector2Int> _boxCells;
};

} // namespace Vantrel::Bench
