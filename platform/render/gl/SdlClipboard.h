#pragma once

#include "platform/ui/IClipboard.h"

#include <string>

namespace Vantrel::Platform
{

// The desktop's clipboard through SDL's video subsystem (needs it initialised: the window installs it while
// it is open).
class SdlClipboard final : public IClipboard
{
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;
};

} // namespace Vantrel::Platform
