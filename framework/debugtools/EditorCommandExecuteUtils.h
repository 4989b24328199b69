#pragma once

namespace Vantrel::Core
{

// Holds nothing yet: the editor-side command runner.
class EditorCommandExecuteUtils
{
public:
    EditorCommandExecuteUtils() = default;
};

} // namespace Vantrel::Core
