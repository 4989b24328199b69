#pragma once

#include <memory>

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The kinds of level object a match builds from a level file: every kind that has a component and a data
// prefab (pick-ups, box obstacles and the objects runners stand on or ride), each registered with its
// manager. The level builder uses these unless it is given other kinds.
class MatchInteractionKinds
{
public:
    MatchInteractionKinds() = delete;

    static std::shared_ptr<const InteractionKindRegistry> Create();
};

} // namespace Vantrel::Engine::LevelObjects
