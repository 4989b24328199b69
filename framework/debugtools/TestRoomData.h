#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Vantrel::VTDebug
{

class ITestRoomServices;

// The settings of the test-room scene and the operations a tester runs on them: ask for and use an item
// (once or repeatedly), change the local runner or its level, spawn and remove dummy runners and reload the
// level.
class TestRoomData
{
public:
    static constexpr const char* kDefaultLevelAssetPathKey = "Assets/Levels/LevelDatas/testroom.asset";

    explicit TestRoomData(std::shared_ptr<ITestRoomServices> services);
    ~TestRoomData();
    TestRoomData(const TestRoomData&) = delete;
    TestRoomData& operator=(const TestRoomData&) = delete;

    // The level address whose dependencies the test-room scene downloads (from the asset's stored settings).
    std::string LevelAssetPathKey;
    float RepeatInterval = 0.0f;

    int ItemID() const { return _itemID; }
    void SetItemID(int value);
    int ItemLevel() const { return _itemLevel; }
    void SetItemLevel(int value);
    int HeroLevel() const { return _heroLevel; }
    void SetHeroLevel(int value);
    int DummyHeroID() const { return _dummyHeroID; }
    void SetDummyHeroID(int value);
    int HeroID() const { return _heroID; }
    void SetHeroID(int value) { _heroID = value; }
    bool UseItemRepeatedlyToggle() const { return _useItemRepeatedlyToggle; }
    void SetUseItemRepeatedlyToggle(bool value);
    const std::string& DefaultLevelAssetPathKey() const { return _levelAssetPathKey; }
    void SetDefaultLevelAssetPathKey(std::string key) { _levelAssetPathKey = std::move(key); }

    void GetItem();
    void ChangeHeroLevel();
    void ChangeHero();
    void SpawnDummyHero();
    void DespawnAllDummyHero();
    void ChangeMap();
    void ChangeUsingItemState(bool state);
    void StopUsingItemRepeatedly();

    // The running repeated use (empty when none started).
    const Platform::Task<void>& RepeatedUse() const { return _repeatedUse; }
    // The wait between two uses, in milliseconds (half to even), as the repeated use computes it.
    static int RepeatDelayMilliseconds(float repeatInterval);

private:
    Platform::Task<void> UseItemRepeatedly();

    std::shared_ptr<ITestRoomServices> _services;
    int _itemID = 0;
    int _itemLevel = 1;
    int _heroID = 0;
    int _heroLevel = 0;
    int _dummyHeroID = 0;
    std::string _levelAssetPathKey = kDefaultLevelAssetPathKey;
    bool _useItemRepeatedlyToggle = false;
    std::optional<Platform::CancellationTokenSource> _tokenSource;
    Platform::Task<void> _repeatedUse;
};

} // namespace Vantrel::VTDebug
