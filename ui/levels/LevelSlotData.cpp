#include "ui/levels/LevelSlotData.h"

#include <chrono>

namespace Vantrel::UI
{

bool LevelSlotData::IsTaken(Engine::DateTime date)
{
    // Whole seconds rounded down, so a date a fraction of a second after the epoch is not yet a step.
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count() > 0;
}

LevelPublishStatus LevelSlotData::PublishStatus() const
{
    if (IsFeatured())
    {
        return LevelPublishStatus::Featured;
    }
    if (IsPublished())
    {
        return LevelPublishStatus::Published;
    }
    if (IsRejected())
    {
        return LevelPublishStatus::Rejected;
    }
    if (IsApproved())
    {
        return LevelPublishStatus::Approved;
    }
    if (IsSubmitted())
    {
        return LevelPublishStatus::Submitted;
    }
    return LevelPublishStatus::Created;
}

} // namespace Vantrel::UI
