// The content set's thrown items pull down: the level value "gravity" that their kinds read as a velocity
// along the up axis is negative at every level, so nothing thrown flies off upwards.

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Engine.h"
#include "skills/heroes/SkillLevelValues.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

TEST(ThrownItemGravity, EveryLevelOfTheThrownItemsPullsDown)
{
    Platform::Engine engine;
    Data::DataManager& data = Data::DataManager::Instance();
    data.ConvertToData(*Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
    data.ConvertToData(*Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
    struct Case
    {
        const char* name;
        std::int32_t item;
    };
    const Case cases[] = {{"the fire ball", 20003},
                          {"the bomb fish's carrier", 20004},
                          {"the rolling ball", 20005},
                          {"the sticky slime", 20016}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::int32_t skill = (*data.Items().Find(c.item))->SkillID;
        for (std::int32_t level = 1; level <= 10; ++level)
        {
            const nlohmann::json* values = data.GetSkillLevelData(skill, level);
            ASSERT_NE(values, nullptr) << "level " << level;
            EXPECT_LT(SkillLevelValues::Float(values, "gravity"), 0.0f) << "level " << level;
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
