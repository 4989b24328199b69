#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/RunnerStarUI.h"

#include <vector>

namespace Vantrel::UI
{

// A runner's level as a row of stars: the levels fill the stars one after the other, and each full pass over
// the stars raises their grade by one.
class RunnerStarsIndicatorUI final : public Platform::Behaviour
{
public:
    // Where a level puts a star: its index and grade.
    struct StarGrade
    {
        int Index = 0;
        int Grade = 0;
        bool operator==(const StarGrade&) const = default;
    };

    int StarCount() const { return static_cast<int>(_runnerStars.size()); }
    void ShowCurrentStars(int heroLevel);
    void BlinkNextStar(int currentHeroLevel);
    void ShowRankUpStars(int upgradeLevel);

    // The grade of each of starCount stars at the level.
    static std::vector<int> CurrentGrades(int heroLevel, int starCount);
    // The star that blinks towards the next level.
    static StarGrade NextStar(int currentHeroLevel, int starCount);
    // The star that plays the rank-up of the level reached.
    static StarGrade RankUpStar(int upgradeLevel, int starCount);

private:
    RunnerStarUI* Star(int index) const;

    std::vector<Platform::Ref<RunnerStarUI>> _runnerStars;
    VANTREL_FIELD(RunnerStarsIndicatorUI, _runnerStars);
};

} // namespace Vantrel::UI
