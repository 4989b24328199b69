/*
 * Splits a runner's level into star indexes and grades with plain integer arithmetic and passes
 * the result to the stars. Active stops a star's running effect, so ShowCurrentStars has to come
 * before BlinkNextStar or ShowRankUpStars, not after.
 */
#include "ui/shop/RunnerStarsIndicatorUI.h"

namespace Vantrel::UI
{

namespace
{
// Division rounded up for a positive divisor.
int CeilDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    // Integer division cuts towards zero, so only a positive inexact result needs the extra one: 8
    // over 5 gives 2, while -7 over 5 is already -1.
    return (value % divisor != 0 && (value > 0) == (divisor > 0)) ? quotient + 1 : quotient;
}

int Mod(int value, int divisor)
{
    // Adding the divisor keeps a negative value in range: -1 over 5 stars gives index 4.
    return ((value % divisor) + divisor) % divisor;
}
} // namespace

std::vector<int> RunnerStarsIndicatorUI::CurrentGrades(int heroLevel, int starCount)
{
    std::vector<int> grades;
    if (starCount <= 0)
    {
        return grades;
    }
    // Level 7 over 5 stars gives q 1 and r 2, so the grades are 2, 2, 1, 1, 1.
    const int q = heroLevel / starCount;
    const int r = heroLevel % starCount;
    for (int i = 0; i < starCount; ++i)
    {
        grades.push_back(i < r ? q + 1 : q);
    }
    return grades;
}

RunnerStarsIndicatorUI::StarGrade RunnerStarsIndicatorUI::NextStar(int currentHeroLevel, int starCount)
{
    if (starCount <= 0)
    {
        return {};
    }
    // Level 7 of 5 stars gives index 2 and grade 2; level 5 starts a new pass at index 0, grade 2.
    return {Mod(currentHeroLevel, starCount), CeilDiv(currentHeroLevel + 1, starCount)};
}

RunnerStarsIndicatorUI::StarGrade RunnerStarsIndicatorUI::RankUpStar(int upgradeLevel, int starCount)
{
    if (starCount <= 0)
    {
        return {};
    }
    // Takes the level already reached, so RankUpStar(8, 5) names the same star and grade as
    // NextStar(7, 5).
    return {Mod(upgradeLevel - 1, starCount), CeilDiv(upgradeLevel, starCount)};
}

RunnerStarUI* RunnerStarsIndicatorUI::Star(int index) const
{
    return index >= 0 && index < StarCount() ? _runnerStars[static_cast<std::size_t>(index)].Get() : nullptr;
}

void RunnerStarsIndicatorUI::ShowCurrentStars(int heroLevel)
{
    const std::vector<int> grades = CurrentGrades(heroLevel, StarCount());
    for (int i = 0; i < static_cast<int>(grades.size()); ++i)
    {
        if (RunnerStarUI* star = Star(i))
        {
            star->Active(grades[static_cast<std::size_t>(i)]);
        }
    }
}

void RunnerStarsIndicatorUI::BlinkNextStar(int currentHeroLevel)
{
    const StarGrade next = NextStar(currentHeroLevel, StarCount());
    if (RunnerStarUI* star = Star(next.Index); star != nullptr && StarCount() > 0)
    {
        star->Blink(next.Grade);
    }
}

void RunnerStarsIndicatorUI::ShowRankUpStars(int upgradeLevel)
{
    const StarGrade rankUp = RankUpStar(upgradeLevel, StarCount());
    if (RunnerStarUI* star = Star(rankUp.Index); star != nullptr && StarCount() > 0)
    {
        star->RankUp(rankUp.Grade);
    }
}

} // namespace Vantrel::UI
