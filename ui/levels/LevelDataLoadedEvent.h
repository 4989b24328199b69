#pragma once

namespace Vantrel::UI
{

class LevelDataContainer;

// Raised on the event bus when a build of the user level store has finished; the store outlives the
// delivery.
struct LevelDataLoadedEvent
{
    LevelDataContainer* Store = nullptr;
};

} // namespace Vantrel::UI
