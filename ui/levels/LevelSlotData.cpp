#include "ui/levels/LevelSlotData.h"

#include <chrono>

namespace Vantrel::UI
{

bool LevelSlotData::IsTaken(Engine::DateTime date)
{
    // Whole seconds rounded down, so a date a fraction of a second after the epoch is not yet a step.
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count() > 0;
}

Engine::LevelPublishStatus LevelSlotData::PublishStatus() const
{
    if (IsFeatured())
    {
        return Engine::LevelPublishStatus::Featured;
    }
    if (IsPublished())
    {
        return Engine::LevelPublishStatus::Published;
    }
    if (IsRejected())
    {
        return Engine::LevelPublishStatus::Rejected;
    }
    if (IsApproved())
    {
        return Engine::LevelPublishStatus::Approved;
    }
    if (IsSubmitted())
    {
        return Engine::LevelPublishStatus::Submitted;
    }
    return Engine::LevelPublishStatus::Created;
}

} // namespace Vantrel::UI
