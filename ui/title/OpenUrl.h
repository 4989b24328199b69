#pragma once

#include "platform/engine/Cloneable.h"

#include <string>

namespace Vantrel::UI
{

// Opens an address in the system browser; layouts bind a button to it with the address as the argument.
class OpenUrl final : public Platform::Cloneable<OpenUrl>
{
public:
    // False when the address was not opened (not a web address, or the system refused).
    bool OpenURL(const std::string& destinationUrl);
};

} // namespace Vantrel::UI
