/*
 * Gathers what prefab descriptions refer to and then loads the descriptions themselves. Load
 * drives the work: it has the animator controllers served by address, takes the class registry
 * from ComponentClasses, reads the prefab folder and finally loads the controllers. The order
 * matters, because a description is checked against the addresses and classes known at that
 * moment. Missing folders are logged and passed over, while a controller that is there but does
 * not load raises an exception. The class holds no state of its own.
 */
#include "app/startup/StartupPrefabs.h"

#include "app/startup/MatchSceneClasses.h"
#include "app/startup/WorldPrefabs.h"
#include "editor/EditorComponentClasses.h"
#include "hero/RunnerPrefabs.h"
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "items/ItemComponentClasses.h"
#include "items/kinds/ItemKindPrefabs.h"
#include "items/wire/WireComponentClasses.h"
#include "levelobjects/area/AreaObjectClasses.h"
#include "levelobjects/blocks/BlockObjectClasses.h"
#include "levelobjects/build/LevelPrefabs.h"
#include "levelobjects/crown/CrownObjectClasses.h"
#include "levelobjects/laser/LaserObjectClasses.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/presentation/PresentationComponentClasses.h"
#include "levelobjects/shooter/ShooterObjectClasses.h"
#include "levelobjects/switch/SwitchObjectClasses.h"
#include "levelobjects/trigger/TriggerObjectClasses.h"
#include "levelobjects/windmill/WindmillObjectClasses.h"
#include "modes/MatchPrefabs.h"
#include "platform/anim/AnimComponentClasses.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioComponentClasses.h"
#include "platform/content/ContentFolder.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/nav/NavComponentClasses.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkTransformController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "platform/ui/UIComponentClasses.h"
#include "session/assets/ShaderGlobalTexture.h"
#include "session/game/SessionPrefabs.h"
#include "skills/SkillComponentClasses.h"
#include "skills/heroes/HeroSkillPrefabs.h"
#include "tutorial/TutorialComponentClasses.h"
#include "ui/CommonComponentClasses.h"
#include "ui/effects/EffectComponentClasses.h"
#include "ui/hud/HudComponentClasses.h"
#include "ui/hud/OverlayComponentClasses.h"
#include "ui/levels/BrowserComponentClasses.h"
#include "ui/levels/LevelsComponentClasses.h"
#include "ui/lobby/FrameComponentClasses.h"
#include "ui/lobby/GameSelectComponentClasses.h"
#include "ui/lobby/LobbyComponentClasses.h"
#include "ui/lobby/LobbyPanelComponentClasses.h"
#include "ui/lobby/MatchmakingComponentClasses.h"
#include "ui/lobby/PartyComponentClasses.h"
#include "ui/lobby/RankLeaderboardComponentClasses.h"
#include "ui/lobby/RoomComponentClasses.h"
#include "ui/lobby/SettingsComponentClasses.h"
#include "ui/rewards/BattlePassComponentClasses.h"
#include "ui/rewards/LevelRewardComponentClasses.h"
#include "ui/rewards/RewardsComponentClasses.h"
#include "ui/rewards/TasksComponentClasses.h"
#include "ui/shop/LockerRoomComponentClasses.h"
#include "ui/shop/RunnersComponentClasses.h"
#include "ui/shop/ShopComponentClasses.h"
#include "ui/title/TitleComponentClasses.h"

#include <stdexcept>
#include <system_error>

namespace Vantrel::Engine
{

std::filesystem::path StartupPrefabs::Folder()
{
    // Load takes the parent of this folder as the content root, so "prefabs" and "animators" have
    // to lie side by side.
    return std::filesystem::path(Platform::Application::ContentPath()) / "prefabs";
}

std::vector<std::string> StartupPrefabs::ServeAnimatorControllers(Platform::Content::ContentSystem& content,
                                                                  const std::filesystem::path& contentRoot)
{
    std::vector<std::string> served = Platform::Content::ContentFolder::Serve(
        content, contentRoot / LevelObjectControllersFolder, LevelObjectControllersAddress);
    // With an error_code the check returns false instead of throwing, so a folder that cannot be
    // examined counts as absent and only the level objects' addresses are returned.
    std::error_code error;
    if (std::filesystem::is_directory(contentRoot / ScreenControllersFolder, error))
    {
        const std::vector<std::string> screens = Platform::Content::ContentFolder::Serve(
            content, contentRoot / ScreenControllersFolder, ScreenControllersAddress);
        // Both kinds end up in one list, level objects first, and Load walks that list to load
        // them all alike.
        served.insert(served.end(), screens.begin(), screens.end());
    }
    return served;
}

// Builds a new registry on each call and lets every layer and game folder add its own classes. A
// component class that a description names must be reached from here, through its folder's list or
// by a line of its own; otherwise the name has no class behind it when the prefabs are read.
std::shared_ptr<Platform::ComponentClassRegistry> StartupPrefabs::ComponentClasses()
{
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::PhysicsComponentClasses::Register(*classes);
    Platform::NavComponentClasses::Register(*classes);
    Platform::RenderComponentClasses::Register(*classes);
    Platform::UIComponentClasses::Register(*classes);
    Platform::AudioComponentClasses::Register(*classes);
    Platform::AnimComponentClasses::Register(*classes);
    Platform::Net::NetComponentClasses::Register(*classes);
    SessionPrefabs::RegisterComponentClasses(*classes);
    RunnerPrefabs::RegisterComponentClasses(*classes);
    UserLevelEditor::LevelPrefabs::RegisterComponentClasses(*classes);
    MatchPrefabs::RegisterComponentClasses(*classes);
    MatchSceneClasses::Register(*classes);
    LevelObjects::LevelObjectPrefabs::RegisterComponentClasses(*classes);
    SkillComponentClasses::Register(*classes);
    BlockObjectClasses::RegisterComponentClasses(*classes);
    PresentationComponentClasses::Register(*classes);
    HeroSkillPrefabs::RegisterComponentClasses(*classes);
    WorldPrefabs::RegisterComponentClasses(*classes);
    LevelObjects::AreaObjectClasses::RegisterComponentClasses(*classes);
    LevelObjects::TriggerObjectClasses::RegisterComponentClasses(*classes);
    LevelObjects::CrownObjectClasses::RegisterComponentClasses(*classes);
    Item::ItemComponentClasses::Register(*classes);
    Item::WireComponentClasses::Register(*classes);
    // Registered directly and not through a folder's list, with NetworkTransform given as a second
    // type beside the controller.
    classes->Register<Platform::Net::NetworkTransformController, Platform::Net::NetworkTransform>(
        "NetworkTransformController");
    LevelObjects::WindmillObjectClasses::RegisterComponentClasses(*classes);
    LevelObjects::SwitchObjectClasses::RegisterComponentClasses(*classes);
    LevelObjects::ShooterObjectClasses::RegisterComponentClasses(*classes);
    LevelObjects::LaserObjectClasses::RegisterComponentClasses(*classes);
    ItemKindPrefabs::RegisterComponentClasses(*classes);
    UI::HudComponentClasses::Register(*classes);
    UI::OverlayComponentClasses::Register(*classes);
    Effects::EffectComponentClasses::Register(*classes);
    UI::CommonComponentClasses::Register(*classes);
    Engine::UserLevelEditor::EditorComponentClasses::Register(*classes);
    UI::TitleComponentClasses::Register(*classes);
    UI::Lobby::LobbyComponentClasses::Register(*classes);
    UI::Lobby::PartyComponentClasses::Register(*classes);
    UI::Lobby::RankLeaderboardComponentClasses::Register(*classes);
    UI::FrameComponentClasses::Register(*classes);
    UI::LevelsComponentClasses::Register(*classes);
    UI::BrowserComponentClasses::Register(*classes);
    UI::Lobby::MatchmakingComponentClasses::Register(*classes);
    UI::Lobby::SettingsComponentClasses::Register(*classes);
    UI::Lobby::GameSelectComponentClasses::Register(*classes);
    UI::RoomComponentClasses::Register(*classes);
    UI::Lobby::LobbyPanelComponentClasses::Register(*classes);
    UI::Rewards::RewardsComponentClasses::Register(*classes);
    UI::Rewards::LevelRewardComponentClasses::Register(*classes);
    UI::Lobby::BattlePass::BattlePassComponentClasses::Register(*classes);
    UI::Lobby::TasksComponentClasses::Register(*classes);
    UI::ShopComponentClasses::Register(*classes);
    UI::RunnersComponentClasses::Register(*classes);
    UI::LockerRoomComponentClasses::Register(*classes);
    Engine::Tutorial::TutorialComponentClasses::Register(*classes);
    // The start-up download's "shaderglobaltexture" template; no shader reads a global texture yet, so the
    // shipped one sets none.
    classes->Register<ShaderGlobalTexture>("ShaderGlobalTexture");
    return classes;
}

// Serves, reads and then loads, in that order. The content root is derived with parent_path, so
// the folder must come without a trailing separator: "data/prefabs" gives "data" and controllers
// are sought in "data/animators/levelobjects", but "data/prefabs/" gives "data/prefabs" and they
// would not be found.
std::vector<std::shared_ptr<const Platform::DataPrefab>>
StartupPrefabs::Load(Platform::Content::ContentSystem& content, const std::filesystem::path& folder)
{
    // Shared by all the folder and file checks below and never read: a check that fails simply
    // answers false.
    std::error_code error;
    // Leaves before anything is served, so without a prefab folder there are no controllers by
    // address and no runner controller either, even when their files exist.
    if (!std::filesystem::is_directory(folder, error))
    {
        Platform::Debug::LogWarning("No prefab descriptions at " + folder.string() + ": none are loaded");
        return {};
    }
    // The prefabs name their animator controllers by address: those must be served before they are checked.
    const std::filesystem::path root = folder.parent_path();
    // Stays empty when the level objects' folder is missing, and the loading loop further down
    // then does nothing.
    std::vector<std::string> controllers;
    // Tested beforehand because ServeAnimatorControllers throws without this folder. The screens'
    // controllers depend on the test as well: with "animators/ui" present but this folder absent,
    // neither set is served.
    if (std::filesystem::is_directory(root / LevelObjectControllersFolder, error))
    {
        controllers = ServeAnimatorControllers(content, root);
    }
    else
    {
        Platform::Debug::LogWarning("No level-object animator controllers at " +
                                    (root / LevelObjectControllersFolder).string() +
                                    ": prefabs that name one do not load");
    }
    // Carries the two lookups the reader needs from the game: class name to component class, and
    // layer name to layer number.
    Platform::Content::ContentPrefabs::Options options;
    options.Classes = ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        // Only a negative result means an unknown name. Layer 0 is a real answer and must not be
        // taken for a failure: 0 stays 0, while -1 becomes nullopt.
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    // Needs the served addresses and the filled options from above, so neither step can move below
    // this call.
    auto prefabs = Platform::Content::ContentPrefabs::LoadFolder(content, folder, options);
    // Networked prefabs become templates at once (NetworkPrefabTable), which cannot wait for a load: the
    // controllers are loaded now and stay loaded while the content system lives (their handles are kept).
    for (const std::string& address : controllers)
    {
        // Each load is started and finished before the next address is taken, so the start-up
        // waits for the sum of them, and the first controller that fails ends the loop.
        auto handle =
            content.LoadAssetAsync<Platform::AnimatorController>(Platform::Content::ContentKey(address));
        // Blocks until the load is over; the result tested next is final only after this.
        handle.WaitForCompletion();
        if (!handle.Succeeded())
        {
            // The descriptions were registered before this loop, and nothing here takes them back
            // when it throws. A caller that catches the exception is left with registered prefabs
            // but without the returned list.
            throw std::runtime_error("the animator controller \"" + address +
                                     "\" does not load: " + handle.Error());
        }
    }
    // The runners' animator controller lies beside the prefab folder, under the same content root.
    if (std::filesystem::is_regular_file(root / HeroAnimatorControllerLoader::kRunnerController, error))
    {
        // Receives the content root and not the file just tested, so the loader finds the file
        // under it by itself.
        RunnerPrefabs::LoadRunnerController(root);
    }
    else
    {
        // Only a warning, unlike a served controller that fails to load: the prefabs are still
        // returned and the program goes on.
        Platform::Debug::LogWarning(std::string("No runner animator controller at ") +
                                    (root / HeroAnimatorControllerLoader::kRunnerController).string() +
                                    ": runners have none");
    }
    // Reached only after every served controller has loaded, so this message marks a complete run.
    // The number counts prefab descriptions, without the controllers; an empty folder path aside,
    // a run that found no prefab folder logs its warning instead.
    Platform::Debug::Log("Loaded " + std::to_string(prefabs.size()) + " prefab descriptions from " +
                         folder.string());
    return prefabs;
}

} // namespace Vantrel::Engine
