/*
 * Passes the text to AnnouncementUI::Open and drops the returned task unawaited.
 */
#include "ui/AnnouncementOpener.h"

#include "ui/AnnouncementUI.h"

namespace Vantrel::UI
{

void AnnouncementOpener::Open(const std::string& text)
{
    AnnouncementUI::Open(text).Forget();
}

} // namespace Vantrel::UI
