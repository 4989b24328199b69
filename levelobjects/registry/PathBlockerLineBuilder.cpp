/*
 * Turns the level's path-blocker connections into line objects in the scene. Build first loads one
 * line template through the content system, then walks the connections: it looks up the object at
 * the start cell, reads group id and signal type from that object's point, copies the template and
 * wires the copy to session, group manager and end position. It relies on FindInteraction, so the
 * level objects must be placed beforehand. The first bad connection ends the run with an exception
 * that carries its index.
 */
#include "levelobjects/registry/PathBlockerLineBuilder.h"

#include "level/UserLevelData.h"
#include "level/UserThemeData.h"
#include "levelobjects/registry/IGroupReceivers.h"
#include "levelobjects/registry/IInteractionBuildSite.h"
#include "levelobjects/registry/IPathBlockerLine.h"
#include "levelobjects/registry/IPathBlockerPoint.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "match/core/session/assets/AssetAddressCacheManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/RunnerScope.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

using UserLevelEditor::Grid;

std::string CellText(const Grid& cell)
{
    return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

// Returns a reference into the level's own optional, valid only while the level data lives. The
// record text names the field, so a missing start reads "PathBlockerConnections[2].StartGrid: no
// cell".
const Grid& Required(const std::optional<Grid>& cell, const std::string& record)
{
    if (!cell)
    {
        throw std::invalid_argument(record + ": no cell");
    }
    return *cell;
}

// Gives the line template back to the content system when the lines are made, or when making one fails.
class TemplateRelease
{
public:
    TemplateRelease(Platform::Content::ContentSystem& content, Platform::GameObject& instance)
        : _content(content), _instance(&instance)
    {
    }
    // Runs on normal exit and on an exception from the loop alike. The Ref is asked again here
    // because the instance may be gone by then, and in that case nothing is released.
    ~TemplateRelease()
    {
        if (Platform::GameObject* instance = _instance.Get())
        {
            _content.ReleaseInstance(instance);
        }
    }
    TemplateRelease(const TemplateRelease&) = delete;
    TemplateRelease& operator=(const TemplateRelease&) = delete;

private:
    Platform::Content::ContentSystem& _content;
    Platform::Ref<Platform::GameObject> _instance;
};

} // namespace

Platform::Task<void>
PathBlockerLineBuilder::Build(IInteractionBuildSite& spawner,
                              std::shared_ptr<const UserLevelEditor::UserLevelData> level,
                              Platform::Net::NetworkRunner* session)
{
    // A missing list and an empty one both end here, before the theme is looked at, so a level
    // without connections needs no line asset in its theme.
    if (!level->PathBlockerConnections || level->PathBlockerConnections->empty())
    {
        co_return;
    }
    const auto* theme = spawner.TargetThemeData().get();
    if (theme == nullptr)
    {
        throw std::runtime_error("PathBlockerConnections: the level's theme is not loaded");
    }
    // Copied by value, so neither the load nor the error texts after the suspension depend on the
    // theme object.
    const Platform::Content::ContentReference reference = theme->PathBlockerLineReference;
    if (!reference.RuntimeKeyIsValid())
    {
        throw std::invalid_argument("PathBlockerConnections: the theme names no path-blocker line");
    }
    auto& content = Platform::Content::ContentSystem::Require();
    auto handle = content.InstantiateAsync(reference);
    auto load = handle.GetTask();
    Platform::Ref<Platform::GameObject> loaded;
    try
    {
        loaded = co_await load;
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("PathBlockerConnections: the path-blocker line \"" + reference.AssetGuid() +
                                 "\" did not load: " + error.what());
    }
    Platform::GameObject* asset = loaded.Get();
    if (asset == nullptr)
    {
        throw std::runtime_error("PathBlockerConnections: the path-blocker line \"" + reference.AssetGuid() +
                                 "\" is gone before it was used");
    }
    // Created only once the instance is known to exist, and before the first check that can throw
    // in the loop. It stays in scope until the coroutine body ends.
    const TemplateRelease release(content, *asset);
    IGroupReceivers* groups = FindInScene<IGroupReceivers>(spawner.BuildScene());
    const auto& connections = *level->PathBlockerConnections;
    for (std::size_t i = 0; i < connections.size(); ++i)
    {
        const std::string record = "PathBlockerConnections[" + std::to_string(i) + "]";
        const Grid& start = Required(connections[i].StartGrid, record + ".StartGrid");
        // The end cell only has to be given: its centre is used, but no object is looked up there,
        // unlike at the start cell.
        const Grid& end = Required(connections[i].EndGrid, record + ".EndGrid");
        Platform::Transform* startObject = spawner.FindInteraction(start);
        if (startObject == nullptr)
        {
            throw std::invalid_argument(record + ": no object at " + CellText(start));
        }
        const auto* point = startObject->gameObject().GetComponent<IPathBlockerPoint>();
        if (point == nullptr)
        {
            throw std::invalid_argument(record + ": " + startObject->gameObject().Name() + " at " +
                                        CellText(start) + " is no path-blocker point");
        }
        // Tested inside the loop, after the cell and point checks, so those errors are reported
        // first and the message can name the connection.
        if (groups == nullptr)
        {
            throw std::invalid_argument(record + ": the scene has no group manager");
        }
        // The line is the session's, as the level's other objects are (see InteractionKindRegistry).
        std::optional<Platform::Net::RunnerScope> sessionScope;
        // The scope is opened before Instantiate so that it is active while the copy is created,
        // and it closes at the end of each iteration. With a null session no scope is opened.
        if (session != nullptr)
        {
            sessionScope.emplace(*session);
        }
        Platform::GameObject& copy =
            Platform::Object::Instantiate(*asset, &spawner.InteractionPool()->transform(), true);
        auto* line = copy.GetComponent<IPathBlockerLine>();
        if (line == nullptr)
        {
            // The copy already hangs under the pool, so it is removed before the throw. Lines
            // finished in earlier iterations are left in place.
            Platform::Object::Destroy(copy);
            throw std::invalid_argument(record + ": the path-blocker line asset has no line");
        }
        line->SetRunner(session);
        line->SetManager(*groups);
        copy.transform().SetPosition(spawner.GetInteractionCenter(start));
        line->SetConnection(point->GetGroupID(), point->GetSignalType(), spawner.GetInteractionCenter(end));
        // Registered under the start point's group alone.
        groups->RemoveReceiver(*line);
        groups->AddReceiver(point->GetGroupID(), *line);
    }
    spawner.Cache().Clear();
}

} // namespace Vantrel::Engine::LevelObjects
