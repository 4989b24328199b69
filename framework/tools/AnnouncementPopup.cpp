#include "framework/tools/AnnouncementPopup.h"

#include <utility>

namespace Vantrel::Tools
{
namespace
{
AnnouncementPopup::Opener& Slot()
{
    static AnnouncementPopup::Opener opener;
    return opener;
}
} // namespace

AnnouncementPopup::Opener AnnouncementPopup::SetOpener(Opener opener)
{
    return std::exchange(Slot(), std::move(opener));
}

bool AnnouncementPopup::HasOpener()
{
    return static_cast<bool>(Slot());
}

Platform::Task<void> AnnouncementPopup::Open(const std::string& message, OnClose onClose)
{
    // A copy, so that an opener that replaces itself while it runs stays alive until it returns.
    Opener opener = Slot();
    if (!opener)
    {
        return Platform::Task<void>::CompletedTask();
    }
    Platform::Task<void> task = opener(message, std::move(onClose));
    if (!task.IsValid())
    {
        return Platform::Task<void>::CompletedTask();
    }
    return task;
}

} // namespace Vantrel::Tools
