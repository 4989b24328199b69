/*
 * Turns the test room's settings into calls on the match services. Several setters store their
 * value and act on it at once, so assigning a setting is itself the command. Without services the
 * commands do nothing. Repeated item use is a coroutine, started and cancelled through
 * _tokenSource.
 */
#include "framework/debugtools/TestRoomData.h"

#include "framework/debugtools/ITestRoomServices.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::VTDebug
{

TestRoomData::TestRoomData(std::shared_ptr<ITestRoomServices> services) : _services(std::move(services)) {}

// The repeat loop reads this object's members, so it is cancelled before they go.
TestRoomData::~TestRoomData()
{
    StopUsingItemRepeatedly();
}

void TestRoomData::SetItemID(int value)
{
    _itemID = value;
    GetItem();
}

// A level change also acquires the item again at the new level, provided an item ID above 0 is
// set.
void TestRoomData::SetItemLevel(int value)
{
    _itemLevel = value;
    GetItem();
}

void TestRoomData::SetHeroLevel(int value)
{
    _heroLevel = value;
    ChangeHeroLevel();
}

void TestRoomData::SetDummyHeroID(int value)
{
    _dummyHeroID = value;
    SpawnDummyHero();
}

void TestRoomData::SetUseItemRepeatedlyToggle(bool value)
{
    _useItemRepeatedlyToggle = value;
    ChangeUsingItemState(value);
}

void TestRoomData::GetItem()
{
    if (_itemID > 0 && _services)
    {
        _services->RaiseItemDebugAcquire(_itemID, _itemLevel, 1, _services->LocalPlayer());
    }
}

void TestRoomData::ChangeHeroLevel()
{
    if (_heroLevel >= 1 && _services)
    {
        _services->SetPlayerHeroLevel(_services->LocalPlayer(), _heroLevel);
    }
}

void TestRoomData::ChangeHero()
{
    if (!_services)
    {
        return;
    }
    // The skin is looked up before the kill, so an unknown hero ID leaves the current agent alive.
    const std::optional<int> skin = _services->HeroDefaultSkin(_heroID);
    if (!skin)
    {
        return;
    }
    const auto player = _services->LocalPlayer();
    _services->KillAgent(player);
    // The spawn finishes later; the weak pointer lets the callback do nothing if the services are
    // gone by then, without keeping them alive itself.
    std::weak_ptr<ITestRoomServices> services = _services;
    _services->SpawnHero(_heroID, *skin, player, nullptr,
                         [services](Platform::GameObject& runner)
                         {
                             if (auto live = services.lock())
                             {
                                 live->FollowWithCamera(runner.Transform());
                             }
                         });
}

void TestRoomData::SpawnDummyHero()
{
    if (!_services)
    {
        return;
    }
    const std::optional<int> skin = _services->HeroDefaultSkin(_dummyHeroID);
    if (!skin)
    {
        return;
    }
    std::weak_ptr<ITestRoomServices> services = _services;
    _services->SpawnHero(_dummyHeroID, *skin, ITestRoomServices::PlayerRef::None(), _services->LocalRunner(),
                         [services](Platform::GameObject& runner)
                         {
                             auto live = services.lock();
                             // Dummies all share the empty player reference, so a new one is
                             // registered only while no agent holds that reference.
                             if (live && !live->HasAgent(ITestRoomServices::PlayerRef::None()))
                             {
                                 live->RegisterAgent(runner);
                                 live->UpdateStats(ITestRoomServices::PlayerRef::None());
                             }
                         });
}

void TestRoomData::DespawnAllDummyHero()
{
    if (_services)
    {
        _services->KillAgentsWithoutPlayer();
    }
}

void TestRoomData::ChangeMap()
{
    // The key only decides whether to reload; it is not passed on.
    if (!_levelAssetPathKey.empty() && _services)
    {
        _services->ReloadTrack();
    }
}

void TestRoomData::ChangeUsingItemState(bool state)
{
    if (!state)
    {
        StopUsingItemRepeatedly();
        return;
    }
    // The source must exist before the coroutine starts, which takes its token from it.
    _tokenSource.emplace();
    _repeatedUse = UseItemRepeatedly();
}

void TestRoomData::StopUsingItemRepeatedly()
{
    if (_tokenSource.has_value())
    {
        _tokenSource->Cancel();
        _tokenSource->Dispose();
        _tokenSource.reset();
    }
}

// Intervals under half a second are raised to it: 0.2 gives 500 and 0.75 gives 750.
int TestRoomData::RepeatDelayMilliseconds(float repeatInterval)
{
    return static_cast<int>(std::nearbyint(std::max(repeatInterval, 0.5f) * 1000.0f));
}

Platform::Task<void> TestRoomData::UseItemRepeatedly()
{
    RepeatInterval = std::max(RepeatInterval, 0.5f);
    const int delay = RepeatDelayMilliseconds(RepeatInterval);
    // The token and the services are held as locals because StopUsingItemRepeatedly resets
    // _tokenSource while the loop may be waiting.
    const Platform::CancellationToken token = _tokenSource->Token();
    const std::shared_ptr<ITestRoomServices> services = _services;
    if (!services)
    {
        co_return;
    }
    const auto player = services->LocalPlayer();
    Platform::Transform* agent = services->AgentTransform(player);
    const Platform::Ref<Platform::Transform> origin(agent);
    while (!token.IsCancellationRequested())
    {
        // The item ID and level are read on each pass, so changes apply to a running loop; the
        // player, origin and delay stay as they were at the start.
        services->RaiseItemDebugAcquire(_itemID, _itemLevel, 1, player);
        services->RaiseItemObject(_itemID, _itemLevel, player, origin.Get(), 0);
        co_await Platform::Delay(static_cast<float>(delay) / 1000.0f, token);
    }
}

} // namespace Vantrel::VTDebug
