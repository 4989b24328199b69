/*
 * Loads the real game and animation data assets into the shared DataManager and checks that a few
 * item rows hold what item code needs. SetUp converts both assets before each test, and data()
 * then gives the tests a read-only view of the result. One test walks from item to skill to
 * per-level JSON values, the other from an effect row to its UI row.
 */
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ItemData.h"
#include "framework/tools/StringExtensions.h"
#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantrel::Engine::Item
{
namespace
{

class ItemContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        Data::DataManager::Instance().ConvertToData(
            *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
    }
    std::unique_ptr<Platform::Engine> _engine;
    const Data::DataManager& data() const { return Data::DataManager::Instance(); }
};

TEST_F(ItemContentTest, TheExplosionBoxesOfTheMissileBombFishAndRollingBallReadAsVectorsAtEveryLevel)
{
    for (const std::int32_t item : {20002, 20004, 20005})
    {
        // Both dereferences are unchecked, so each listed id has to exist in the item table.
        const std::int32_t skill = (*data().Items().Find(item))->SkillID;
        for (std::int32_t level = 1; level <= 10; ++level)
        {
            const nlohmann::json* values = data().GetSkillLevelData(skill, level);
            ASSERT_NE(values, nullptr) << item << " level " << level;
            ASSERT_TRUE(values->contains("explosion_size")) << item;
            const auto& text = (*values)["explosion_size"];
            // This has to stop the test first: get<std::string>() throws when the JSON value is
            // not a string.
            ASSERT_TRUE(text.is_string()) << item << " level " << level << ": " << text.dump();
            Platform::Vector3 size;
            EXPECT_TRUE(Tools::StringExtensions::TryParseVector3(text.get<std::string>(), size))
                << text.dump();
            EXPECT_GT(size.x, 1.0f);
            // All three sides must match: a box of 3, 3, 3 passes, while 3, 3, 2 fails on the last
            // comparison.
            EXPECT_EQ(size.x, size.y);
            EXPECT_EQ(size.y, size.z);
        }
    }
}

TEST_F(ItemContentTest, TheSnipersEffectNamesItsCrosshairWidget)
{
    const auto* row = data().EffectData().Find(20006);
    // Find returns a pointer to a stored pointer, so both levels are checked before the double
    // dereference below.
    ASSERT_TRUE(row != nullptr && *row != nullptr);
    const Data::EffectData& snipe = **row;
    ASSERT_NE(snipe.StartUIEffectId, 0);
    const auto* widget = data().EffectUIData().Find(snipe.StartUIEffectId);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ((*widget)->Path, "UI_vfx_snipe_crosshair");
    EXPECT_GT((*widget)->LifeTime, 0.0f);
}

} // namespace
} // namespace Vantrel::Engine::Item
