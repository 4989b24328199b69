#pragma once

namespace Vantrel::Core
{

// Holds nothing yet: the editor's command runner.
class CommandExecuteUtils
{
public:
    CommandExecuteUtils() = default;
};

} // namespace Vantrel::Core
