#pragma once

namespace Vantrel::UI
{

// Raised on the event bus when the user level store emptied a list (unless its caller asked it not to).
struct LevelDataClearedEvent
{
};

} // namespace Vantrel::UI
