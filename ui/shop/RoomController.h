#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/shop/IRoomController.h"
#include "ui/shop/RoomHeroData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::UI
{

// The player's 3D room in the lobby: the model of the room's level and the runners placed in it, each made
// by its table address under the pivot (the room table's RoomAssetPath, the skin's RoomAssetPath) the first
// time it is wanted and only shown or hidden after that. Hiding the pivot hides the room; the room camera
// is one of the lobby's virtual cameras. It is the scene's IRoomController while it lives, and it stands in
// the world: loaded under a screen layer, it moves to the scene's root as it wakes.
//
// A model still loading is not asked for a second time; when it arrives it is shown only if it is still
// wanted (the room's level, a placed runner in its first owned skin).
class RoomController final : public Platform::Behaviour, public IRoomController
{
public:
    static constexpr const char* kLogTag = "RoomController";

    // The live room of the scene, or null.
    static RoomController* Instance();

    // IRoomController.
    void SetCameraVisibility(bool visible) override;
    void SetRoomVisibility(bool visible) override;
    void SetRoomLevel(int level) override;
    void SetHeroIDs(std::span<const std::int32_t> heroIDs) override;

    int RoomLevel() const { return _roomLevel; }
    const std::map<std::int32_t, Platform::Ref<Platform::GameObject>>& RoomObjects() const
    {
        return _roomObjects;
    }
    const std::map<std::int32_t, RoomHeroData>& RoomHeroes() const { return _roomHeroData; }
    LobbyVirtualCamera* RoomVirtualCamera() const { return _roomVirtualCamera.Get(); }
    Platform::Transform* RoomPivot() const { return _roomPivot.Get(); }
    // Whether any model is still loading.
    bool IsLoading() const { return !_loadingLevels.empty() || !_loadingSkins.empty(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> SpawnRoomModel(int level);
    Platform::Task<void> SpawnRoomHero(std::int32_t heroID, std::int32_t skinID);
    // Makes the model at the address under the pivot and waits for it; null when it did not come or the
    // wait was cancelled.
    Platform::Task<Platform::GameObject*> Spawn(std::string address, Platform::CancellationToken token);
    // Shows the level's model alone.
    void ShowRoomModel(int level);
    // The skin a placed runner wears in the room (its first owned one), 0 when it owns none.
    static std::int32_t RoomSkinOf(std::int32_t heroID);
    bool IsPlaced(std::int32_t heroID, std::int32_t skinID) const;

    Platform::Ref<LobbyVirtualCamera> _roomVirtualCamera;
    VANTREL_FIELD(RoomController, _roomVirtualCamera);
    Platform::Ref<Platform::Transform> _roomPivot;
    VANTREL_FIELD(RoomController, _roomPivot);
    std::int32_t _roomLevel = 1;
    VANTREL_FIELD(RoomController, _roomLevel);

    std::map<std::int32_t, Platform::Ref<Platform::GameObject>> _roomObjects;
    std::map<std::int32_t, RoomHeroData> _roomHeroData;
    std::vector<std::int32_t> _heroIDs;
    std::set<std::int32_t> _loadingLevels;
    std::set<std::pair<std::int32_t, std::int32_t>> _loadingSkins;
    std::unique_ptr<Platform::CancellationTokenSource> _loads;
};

} // namespace Vantrel::UI
