#include "editor/grid/UserEditorGameMode.h"
#include "editor/ui/PendingHudChoice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

// A pick on the theme buttons (or a confirmation), with the level's theme then, and what the HUD does.
struct ThemePick
{
    bool IsConfirm;
    std::int32_t Theme;
    std::int32_t Current;
    bool PopupOpens;
    std::optional<std::int32_t> Applied;
};

TEST(PendingHudChoiceTest, AsksOnlyForAnotherThemeAndAppliesThePickOnce)
{
    const std::vector<ThemePick> picks{
        {false, 3, 3, false, std::nullopt}, // the level's own theme asks nothing
        {true, 0, 3, false, std::nullopt},  // and confirms nothing
        {false, 1, 3, true, std::nullopt},
        {false, 2, 3, true, std::nullopt}, // a second pick replaces the first
        {true, 0, 3, false, 2},
        {true, 0, 2, false, std::nullopt}, // applied once only
        {false, 4, 2, true, std::nullopt},
        {false, 2, 2, false, std::nullopt}, // the current one leaves the waiting pick
        {true, 0, 2, false, 4},
    };
    PendingHudChoice<std::int32_t> choice;
    for (std::size_t i = 0; i < picks.size(); ++i)
    {
        const ThemePick& pick = picks[i];
        if (pick.IsConfirm)
        {
            EXPECT_EQ(choice.Confirm(), pick.Applied) << "step " << i;
            EXPECT_FALSE(choice.IsPending()) << "step " << i;
        }
        else
        {
            EXPECT_EQ(choice.Pick(pick.Theme, pick.Current), pick.PopupOpens) << "step " << i;
        }
    }
}

TEST(PendingHudChoiceTest, GameModesFollowTheSameRule)
{
    PendingHudChoice<UserEditorGameMode> choice;
    EXPECT_FALSE(choice.Pick(UserEditorGameMode::TimeAttack, UserEditorGameMode::TimeAttack));
    EXPECT_FALSE(choice.IsPending());
    EXPECT_TRUE(choice.Pick(UserEditorGameMode::FallingSkies, UserEditorGameMode::TimeAttack));
    EXPECT_EQ(choice.Confirm(), UserEditorGameMode::FallingSkies);
    EXPECT_EQ(choice.Confirm(), std::nullopt);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
