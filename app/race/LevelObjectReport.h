#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/toolkit/EventListener.h"

#include <ostream>
#include <string>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::App
{

// Prints the state of every level object this process built when each round's countdown begins (after the
// round's reset), under "objects round <n>: <count>", and when a round's result begins, under "objects at
// the round's end <n>: <count>" (on a client before the server's reset reaches it). One line per object, in
// the order of its cell:
//     object <x>,<y> <name> at <x>,<y> shown <a>/<b> colliders <c>/<d> pose <digest>[ <kind's state>]
// with the object's world place, how many of its parts are active and how many of its colliders are on, a
// digest of every part's active flag and every active part's local place and turn (to a hundredth), and
// what a kind with a state of its own says of it (LevelObjectStateText). Peers that agree on a level's
// objects print the same lines. Only asked for by an option: normal output holds none of it.
class LevelObjectReport final : public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    explicit LevelObjectReport(std::ostream& out);
    ~LevelObjectReport() override;
    LevelObjectReport(const LevelObjectReport&) = delete;
    LevelObjectReport& operator=(const LevelObjectReport&) = delete;

    void OnEvent(const Engine::GamePhaseChangedEvent& event) override;

    // The line of one object (without its cell).
    static std::string Describe(const Platform::Transform& object);

private:
    void Print(const char* heading);

    std::ostream& _out;
};

} // namespace Vantrel::App
