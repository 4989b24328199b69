#pragma once

#include "match/core/ui/IAnnouncementUI.h"

#include <string>

namespace Vantrel::UI
{

// The sign-in's way to the common notice: opens it with the text and no close action.
class AnnouncementOpener final : public Engine::IAnnouncementUI
{
public:
    void Open(const std::string& text) override;
};

} // namespace Vantrel::UI
