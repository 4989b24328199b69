#include "ui/shop/RoomController.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RoomUpgradeData.h"
#include "framework/debug/DebugPrint.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "ui/shop/RunnerAccount.h"

#include <algorithm>
#include <string>

namespace Vantrel::UI
{
namespace
{
using Engine::Data::DataManager;

RoomController*& LiveRoom()
{
    static RoomController* live = nullptr;
    return live;
}
} // namespace

RoomController* RoomController::Instance()
{
    return LiveRoom();
}

void RoomController::Awake()
{
    // The room is part of the world, not of the screens it may be listed with.
    if (transform().Parent() != nullptr)
    {
        transform().SetParent(nullptr, false);
    }
    LiveRoom() = this;
    IRoomController::SetInstance(this);
    _loads = std::make_unique<Platform::CancellationTokenSource>();
    _loadingLevels.insert(_roomLevel);
    SpawnRoomModel(_roomLevel).Forget();
}

void RoomController::OnDestroy()
{
    if (_loads)
    {
        _loads->Cancel();
    }
    if (LiveRoom() == this)
    {
        LiveRoom() = nullptr;
    }
    if (IRoomController::Instance() == this)
    {
        IRoomController::SetInstance(nullptr);
    }
}

void RoomController::SetCameraVisibility(bool visible)
{
    if (LobbyVirtualCamera* camera = _roomVirtualCamera.Get())
    {
        camera->gameObject().SetActive(visible);
    }
}

void RoomController::SetRoomVisibility(bool visible)
{
    if (Platform::Transform* pivot = _roomPivot.Get())
    {
        pivot->gameObject().SetActive(visible);
    }
}

// ---- the room's model
// --------------------------------------------------------------------------------------

void RoomController::SetRoomLevel(int level)
{
    _roomLevel = level;
    if (_roomObjects.contains(level))
    {
        ShowRoomModel(level);
        return;
    }
    if (_loadingLevels.insert(level).second)
    {
        SpawnRoomModel(level).Forget();
    }
}

void RoomController::ShowRoomModel(int level)
{
    for (auto& [shownLevel, model] : _roomObjects)
    {
        if (Platform::GameObject* object = model.Get())
        {
            object->SetActive(shownLevel == level);
        }
    }
}

Platform::Task<void> RoomController::SpawnRoomModel(int level)
{
    std::string address;
    if (DataManager::HasInstance())
    {
        if (const auto* row = DataManager::Instance().RoomUpgradeData().Find(level); row != nullptr && *row)
        {
            address = (*row)->RoomAssetPath;
        }
    }
    if (address.empty())
    {
        _loadingLevels.erase(level);
        Core::DebugPrint::LogWarning(kLogTag, "no room model for level " + std::to_string(level));
        co_return;
    }
    const Platform::CancellationToken token = _loads->Token();
    Platform::Task<Platform::GameObject*> spawned = Spawn(std::move(address), token);
    Platform::GameObject* model = co_await spawned;
    // Cancelled: the room is gone, and nothing of it is touched.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    _loadingLevels.erase(level);
    if (model == nullptr)
    {
        co_return;
    }
    _roomObjects[level] = Platform::Ref<Platform::GameObject>(model);
    // A level asked for while this one loaded keeps its place.
    if (level == _roomLevel)
    {
        ShowRoomModel(level);
    }
    else
    {
        model->SetActive(false);
    }
}

// ---- the placed runners
// ------------------------------------------------------------------------------------

std::int32_t RoomController::RoomSkinOf(std::int32_t heroID)
{
    const Engine::UserHero* owned = RunnerAccount::Owned(heroID);
    return owned != nullptr && !owned->OwnedSkinIds.empty() ? owned->OwnedSkinIds.front() : 0;
}

bool RoomController::IsPlaced(std::int32_t heroID, std::int32_t skinID) const
{
    return std::find(_heroIDs.begin(), _heroIDs.end(), heroID) != _heroIDs.end() &&
           RoomSkinOf(heroID) == skinID;
}

void RoomController::SetHeroIDs(std::span<const std::int32_t> heroIDs)
{
    _heroIDs.assign(heroIDs.begin(), heroIDs.end());
    for (auto& [hero, data] : _roomHeroData)
    {
        for (auto& [skin, model] : data.HeroSkins)
        {
            if (Platform::GameObject* object = model.Get())
            {
                object->SetActive(false);
            }
        }
    }
    for (const std::int32_t heroID : heroIDs)
    {
        if (heroID == 0)
        {
            continue;
        }
        const std::int32_t skinID = RoomSkinOf(heroID);
        if (skinID == 0)
        {
            Core::DebugPrint::LogWarning(kLogTag, "the placed runner " + std::to_string(heroID) +
                                                      " is not owned or owns no skin; it is not shown");
            continue;
        }
        RoomHeroData& data = _roomHeroData[heroID];
        auto found = data.HeroSkins.find(skinID);
        if (found != data.HeroSkins.end() && found->second.Get() != nullptr)
        {
            found->second->SetActive(true);
            continue;
        }
        if (_loadingSkins.insert({heroID, skinID}).second)
        {
            SpawnRoomHero(heroID, skinID).Forget();
        }
    }
}

Platform::Task<void> RoomController::SpawnRoomHero(std::int32_t heroID, std::int32_t skinID)
{
    const Engine::Data::CharacterSkinData* skin =
        DataManager::HasInstance() ? DataManager::Instance().GetSkin(skinID, heroID) : nullptr;
    if (skin == nullptr || skin->RoomAssetPath.empty())
    {
        _loadingSkins.erase({heroID, skinID});
        Core::DebugPrint::LogWarning(kLogTag, "no room model for skin " + std::to_string(skinID) +
                                                  " of runner " + std::to_string(heroID));
        co_return;
    }
    const Platform::CancellationToken token = _loads->Token();
    Platform::Task<Platform::GameObject*> spawned = Spawn(skin->RoomAssetPath, token);
    Platform::GameObject* model = co_await spawned;
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    _loadingSkins.erase({heroID, skinID});
    if (model == nullptr)
    {
        co_return;
    }
    _roomHeroData[heroID].HeroSkins[skinID] = Platform::Ref<Platform::GameObject>(model);
    // Taken off the places while it loaded: it waits hidden for its next placing.
    if (!IsPlaced(heroID, skinID))
    {
        model->SetActive(false);
    }
}

Platform::Task<Platform::GameObject*> RoomController::Spawn(std::string address,
                                                            Platform::CancellationToken token)
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    Platform::Transform* pivot = _roomPivot.Get();
    if (content == nullptr || pivot == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no content system or pivot: " + address + " is not made");
        co_return nullptr;
    }
    auto handle = content->InstantiateAsync(Platform::Content::ContentKey(address), pivot, false);
    try
    {
        Platform::Task<void> done = Platform::WaitUntil([handle] { return handle.IsDone(); }, token);
        co_await done;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return nullptr;
    }
    Platform::GameObject* model = handle.Succeeded() ? handle.Result().Get() : nullptr;
    if (model == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "the room model " + address + " did not load");
    }
    co_return model;
}

} // namespace Vantrel::UI
