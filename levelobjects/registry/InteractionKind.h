#pragma once

#include "level/Grid.h"
#include "level/InteractionType.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Vantrel::Platform
{
class GameObject;
class Scene;
namespace Net
{
class NetworkRunner;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
} // namespace Vantrel::Engine::UserLevelEditor

namespace Vantrel::Engine::LevelObjects
{

class IInteractionBuildSite;

// One kind of level object as the interaction step builds it, its record type erased: its list in a level
// record, how a placed copy takes its record and the session, and how it registers with its manager. Made
// by InteractionKindRegistry::Register.
struct InteractionKind
{
    UserLevelEditor::InteractionType Type = UserLevelEditor::InteractionType::SpawnPoint;
    // The name of the level record's list ("ItemBoxSaves").
    std::string ListName;
    // The number of records of the list; none for an absent list.
    std::function<std::optional<std::size_t>(const UserLevelEditor::UserLevelData&)> Count;
    // The cell of record i; none when the record has none.
    std::function<std::optional<UserLevelEditor::Grid>(const UserLevelEditor::UserLevelData&, std::size_t)>
        CellOf;
    // SetUserData(record i) on the copy's component of the kind, then SetRunner(session) on its interaction
    // object. Throws std::invalid_argument (naming `record`) when the copy lacks either.
    std::function<void(Platform::GameObject&, const UserLevelEditor::UserLevelData&, std::size_t,
                       Platform::Net::NetworkRunner*, const std::string& record)>
        Apply;
    // The kind's manager in a scene (the scene's component of the manager's type), or null; none for kinds
    // without one. A pass looks it up once.
    std::function<void*(const Platform::Scene&)> FindManager;
    // Registers the placed copy with the manager FindManager gave; the spawner holds what the build loaded
    // for the kinds (the shooters' materials).
    std::function<void(void* manager, Platform::GameObject&, const UserLevelEditor::UserLevelData&,
                       std::size_t, IInteractionBuildSite&)>
        Register;
};

} // namespace Vantrel::Engine::LevelObjects
