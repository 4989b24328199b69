// The level load: a level record rebuilt object by object through the editor's own placement operations, and
// the start state of a new level.
#include "editor/UserLevelEditorController.h"

#include "data/tables/EnumTraits.h"
#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/kinds/KindTraits.h"
#include "editor/kinds/KindValues.h"
#include "level/LevelFileReader.h"

#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Runs a step of the load, naming the record in any refusal it gives (keeping the refusal's kind).
template <class Step> void AtRecord(const std::string& where, Step&& step)
{
    // Both caught kinds get the place put in front, as in "DecorationSaves[3]: the cell (2, 5)
    // already holds a decoration". Other exceptions pass through unchanged.
    try
    {
        step();
    }
    catch (const std::out_of_range& error)
    {
        throw std::out_of_range(where + ": " + error.what());
    }
    catch (const std::invalid_argument& error)
    {
        throw std::invalid_argument(where + ": " + error.what());
    }
}

std::string At(const char* list, std::size_t i)
{
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// An absent cell is an error, so it does not turn silently into (0, 0).
Platform::Vector2Int CellOf(const std::optional<Grid>& grid, const char* member)
{
    if (!grid)
    {
        throw std::invalid_argument(std::string(member) + ": the cell is absent");
    }
    return {grid->X, grid->Y};
}

// Tells an absent list from an empty one: absent throws, empty is accepted. The pointer reaches
// into the level's own data, so the level must outlive it.
template <class T> const std::vector<T>* RequiredList(const SaveList<T>& list, const char* name)
{
    if (!list)
    {
        throw std::invalid_argument(std::string(name) + ": the list is absent, and a level needs it");
    }
    return &*list;
}

UserEditorGameMode GameModeOf(Data::ModeType mode)
{
    switch (mode)
    {
    case Data::ModeType::Main:
        return UserEditorGameMode::BattleRoyale;
    case Data::ModeType::TimeAttack:
        return UserEditorGameMode::TimeAttack;
    case Data::ModeType::FallingSky:
        return UserEditorGameMode::FallingSkies;
    default:
        throw std::out_of_range("ModeType: " + Data::EnumToString(mode) + " cannot be edited");
    }
}

UserEditorCameraMode CameraModeOf(Core::CameraMode mode)
{
    switch (mode)
    {
    case Core::CameraMode::Share:
        return UserEditorCameraMode::Share;
    case Core::CameraMode::Personal:
        return UserEditorCameraMode::Personal;
    default:
        throw std::out_of_range("CameraMode: " + std::to_string(static_cast<int>(mode)) +
                                " cannot be edited");
    }
}

} // namespace

// Rebuilds one kind of object from its file list. KindTraits<Record> supplies the list member, its
// name, whether it is required and the field mapping, so the loop is the same for each kind. An
// absent optional list adds nothing. The first record refused ends the load, as the exception is
// passed on.
template <class Record> void UserLevelEditorController::LoadInteractionList(const UserLevelData& level)
{
    using Traits = KindTraits<Record>;
    const auto& list = level.*(Traits::List);
    if (!list)
    {
        if (Traits::Required)
        {
            throw std::invalid_argument(std::string(Traits::ListName) +
                                        ": the list is absent, and a level needs it");
        }
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const auto& file = (*list)[i];
        AtRecord(At(Traits::ListName, i),
                 [&]
                 {
                     // Checked per record, so a theme without this kind matters only when the
                     // level uses it.
                     if (_theme->FindInteraction(Record::Kind) == nullptr)
                     {
                         throw std::out_of_range("the theme has no " + Data::EnumToString(Record::Kind));
                     }
                     Record record;
                     record.Grid = CellOf(file.Grid, "Grid");
                     // Expands over the tuple in order, copying each field marked InFile from the
                     // file record to the editor record. The others keep the values of a fresh
                     // Record.
                     std::apply(
                         [&](const auto&... field)
                         {
                             ((field.InFile ? KindValues::FromFile(file.*(field.File), record.*(field.Editor),
                                                                   field.Name)
                                            : void()),
                              ...);
                         },
                         Traits::Fields);
                     // Created first from the preview values, then given the loaded record. A cell
                     // already used as an anchor throws here, and the error names this later
                     // record.
                     InteractionLevelPlacement* placement =
                         CreateInteractionPlacement(Record::Kind, record.Grid);
                     SetPlacementData(*placement, record);
                 });
    }
}

// Runs after the objects are placed, because links are resolved by looking up anchors in the
// registry. An absent link list is allowed.
void UserLevelEditorController::LoadLinks(const UserLevelData& level)
{
    if (level.RailConnections)
    {
        for (std::size_t i = 0; i < level.RailConnections->size(); ++i)
        {
            const RailConnection& link = (*level.RailConnections)[i];
            AtRecord(At("RailConnections", i),
                     [&]
                     {
                         const Platform::Vector2Int cell = CellOf(link.Grid, "Grid");
                         // An enum can hold a number that matches none of its named values, so the
                         // mode is checked before it is stored.
                         if (!IsDefined(link.Mode))
                         {
                             throw std::out_of_range("Mode: " + std::to_string(static_cast<int>(link.Mode)) +
                                                     " is not a riding direction");
                         }
                         auto found = _registries.Interactions.find(cell);
                         if (found == _registries.Interactions.end())
                         {
                             throw std::invalid_argument("the cell (" + std::to_string(cell.x) + ", " +
                                                         std::to_string(cell.y) + ") holds no object");
                         }
                         // The link gives only the rider's cell; the rail is searched for under
                         // it, and a rider with no rail there makes the load fail.
                         SetRailConnection(cell, *found->second.LevelPlacement, link.Mode);
                     });
        }
    }
    // Shared by both pair lists. An end on an empty cell stops the load, while a pair whose
    // objects are not both of the expected kind is skipped without an error.
    const auto loadPairs = [&](const auto& list, const char* name, InteractionType kind, auto&& link)
    {
        if (!list)
        {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            AtRecord(At(name, i),
                     [&]
                     {
                         const Platform::Vector2Int start = CellOf((*list)[i].StartGrid, "StartGrid");
                         const Platform::Vector2Int end = CellOf((*list)[i].EndGrid, "EndGrid");
                         auto a = _registries.Interactions.find(start);
                         auto b = _registries.Interactions.find(end);
                         if (a == _registries.Interactions.end() || b == _registries.Interactions.end())
                         {
                             throw std::invalid_argument("a linked cell holds no object");
                         }
                         if (a->second.Type == kind && b->second.Type == kind)
                         {
                             link(*a->second.LevelPlacement, *b->second.LevelPlacement);
                         }
                     });
        }
    };
    loadPairs(level.PathBlockerConnections, "PathBlockerConnections", InteractionType::PathBlocker,
              [&](const auto& a, const auto& b) { SetPathBlockerConnection(a, b); });
    loadPairs(level.TeleportAreaConnections, "TeleportAreaConnections", InteractionType::TeleportArea,
              [&](const auto& a, const auto& b) { SetTeleportAreaConnection(a, b); });
}

// Adds a level's contents in a fixed order: modes and theme ID, then tiles, wires, climbs,
// decorations, objects and finally links. It does not clear the old content itself, so LoadLevel
// does that first. A theme must already be loaded.
void UserLevelEditorController::LoadLevelFromData(const UserLevelData& level)
{
    if (_theme == nullptr)
    {
        throw std::invalid_argument("no theme is loaded for the level");
    }
    _flagData = level.FlagData;
    // Both modes are converted before either is set, so an unsupported camera mode is refused
    // before the game mode changes.
    const UserEditorGameMode gameMode = GameModeOf(level.ModeType);
    const UserEditorCameraMode cameraMode = CameraModeOf(level.CameraMode);
    // Has to come before the spawn points, as SetPlacementData picks their SubPoints by the
    // current game mode.
    SetGameMode(gameMode);
    SetCameraMode(cameraMode);
    _themeID = level.ThemeID;
    if (_ui != nullptr)
    {
        _ui->OnSetThemeID(_themeID);
    }

    const auto* chunks = RequiredList(level.ChunkSaves, "ChunkSaves");
    for (std::size_t c = 0; c < chunks->size(); ++c)
    {
        // The temporary name lives until the call returns, which is long enough because
        // RequiredList copies it into the error text.
        const auto* tiles =
            RequiredList((*chunks)[c].TileSaves, (At("ChunkSaves", c) + ".TileSaves").c_str());
        for (std::size_t t = 0; t < tiles->size(); ++t)
        {
            const TileSave& tile = (*tiles)[t];
            AtRecord(At("ChunkSaves", c) + "." + At("TileSaves", t),
                     [&] { InstantiateTileByID(tile.ID, CellOf(tile.Grid, "Grid"), tile.TileType); });
        }
    }
    // The wire and climb lists must be present, even if empty, whereas decorations may be absent.
    const auto* wires = RequiredList(level.WireSaves, "WireSaves");
    for (std::size_t i = 0; i < wires->size(); ++i)
    {
        AtRecord(At("WireSaves", i),
                 [&] { InstantiateWireByID((*wires)[i].ID, CellOf((*wires)[i].Grid, "Grid")); });
    }
    const auto* climbs = RequiredList(level.ClimbSaves, "ClimbSaves");
    for (std::size_t i = 0; i < climbs->size(); ++i)
    {
        AtRecord(At("ClimbSaves", i),
                 [&] {
                     InstantiateClimbByID((*climbs)[i].ID, CellOf((*climbs)[i].Grid, "Grid"),
                                          (*climbs)[i].Direction);
                 });
    }
    if (level.DecorationSaves)
    {
        for (std::size_t i = 0; i < level.DecorationSaves->size(); ++i)
        {
            const DecorationSave& decoration = (*level.DecorationSaves)[i];
            AtRecord(At("DecorationSaves", i),
                     [&] {
                         CreateDecorationPlacement(decoration.ID, CellOf(decoration.Grid, "Grid"),
                                                   decoration.Angle);
                     });
        }
    }

    // The order of these calls is the creation order. When two records claim the same anchor, the
    // one loaded later is refused and named in the error.
    LoadInteractionList<SpawnPointLevelSave>(level);
    LoadInteractionList<CheckPointLevelSave>(level);
    LoadInteractionList<BotTriggerLevelSave>(level);
    LoadInteractionList<SmallBoostPadLevelSave>(level);
    // Instant boosts are saved, so they come back too: after the small boost pads.
    LoadInteractionList<InstantBoostLevelSave>(level);
    LoadInteractionList<BoxObstacleLevelSave>(level);
    LoadInteractionList<ItemBoxLevelSave>(level);
    LoadInteractionList<ManaOrbLevelSave>(level);
    LoadInteractionList<LifeOrbLevelSave>(level);
    LoadInteractionList<DeathBlockLevelSave>(level);
    LoadInteractionList<BlinkingBlockLevelSave>(level);
    LoadInteractionList<TouchDropBlockLevelSave>(level);
    LoadInteractionList<PushingBlockLevelSave>(level);
    LoadInteractionList<SoundBlockLevelSave>(level);
    LoadInteractionList<ProjectileShooterLevelSave>(level);
    LoadInteractionList<MovingPlatformLevelSave>(level);
    LoadInteractionList<ConveyorBeltLevelSave>(level);
    LoadInteractionList<JumpSpringLevelSave>(level);
    LoadInteractionList<OneWayPlatformLevelSave>(level);
    LoadInteractionList<WindmillLevelSave>(level);
    LoadInteractionList<TriggerAreaLevelSave>(level);
    LoadInteractionList<SwitchLevelSave>(level);
    LoadInteractionList<PressurePlateLevelSave>(level);
    LoadInteractionList<PathBlockerLevelSave>(level);
    LoadInteractionList<TeleportAreaLevelSave>(level);
    LoadInteractionList<TutorialTriggerLevelSave>(level);
    LoadInteractionList<LaserLevelSave>(level);
    // In other modes the goal list is ignored, even if the level has one.
    if (gameMode == UserEditorGameMode::TimeAttack)
    {
        // A list that is present but empty adds no goal; the default at (1, 0) is for an absent
        // list.
        if (level.GoalAreaSaves)
        {
            LoadInteractionList<GoalAreaLevelSave>(level);
        }
        else
        {
            // The default goal goes through AtRecord as well, so a taken cell (1, 0) or a theme
            // without the kind is reported under GoalAreaSaves.
            AtRecord("GoalAreaSaves",
                     [&]
                     {
                         if (_theme->FindInteraction(InteractionType::GoalArea) == nullptr)
                         {
                             throw std::out_of_range("the theme has no GoalArea");
                         }
                         InteractionLevelPlacement* goal =
                             CreateInteractionPlacement(InteractionType::GoalArea, {1, 0});
                         GoalAreaLevelSave record;
                         record.Grid = {1, 0};
                         SetPlacementData(*goal, record);
                     });
        }
    }
    // Rails have to be in the registry before LoadLinks, since SetRailConnection searches there
    // for the rail under each rider.
    LoadInteractionList<InteractionRailLevelSave>(level);
    LoadLinks(level);
}

// The theme comes from the configuration, replacing the one in the saved data; without the setting
// this throws.
UserLevelData UserLevelEditorController::NewLevelRecord() const
{
    UserLevelData record = GetUserLevelDataSaved({0, 0});
    const auto themeId = _config.Integer("level_editor_theme_id");
    if (!themeId)
    {
        throw std::runtime_error("Level editor theme id is not set");
    }
    record.ThemeID = *themeId;
    return record;
}

// Adds a spawn point, and in time attack a goal area, only where there is none yet, so calling it
// again creates no duplicates.
void UserLevelEditorController::InitializeLevel()
{
    if (SpawnPoint() == nullptr)
    {
        InteractionLevelPlacement* spawn = CreateInteractionPlacement(InteractionType::SpawnPoint, {0, 0});
        // The spawn point starts from its preview values, while the goal below starts from a
        // default record.
        SpawnPointLevelSave record =
            std::get<SpawnPointLevelSave>(*PreviewRecord(InteractionType::SpawnPoint));
        record.Grid = {0, 0};
        SetPlacementData(*spawn, record);
    }
    if (_gameMode == UserEditorGameMode::TimeAttack)
    {
        bool hasGoal = false;
        for (const auto& [cell, info] : _registries.Interactions)
        {
            hasGoal = hasGoal || info.Type == InteractionType::GoalArea;
        }
        // The cell test avoids the throw that CreateInteractionPlacement gives for a taken anchor;
        // in that case no goal is added.
        if (!hasGoal && !_registries.Interactions.contains({1, 0}))
        {
            InteractionLevelPlacement* goal = CreateInteractionPlacement(InteractionType::GoalArea, {1, 0});
            GoalAreaLevelSave record;
            record.Grid = {1, 0};
            SetPlacementData(*goal, record);
        }
    }
    SetGameMode(_gameMode);
    SetCameraMode(_cameraMode);
}

// The configured theme is the fallback when the file does not exist or yields no level. The
// setting is required even when the file has a theme of its own.
std::int32_t UserLevelEditorController::ThemeIdForLevel(const std::filesystem::path& file) const
{
    const auto configured = _config.Integer("level_editor_theme_id");
    if (!configured)
    {
        throw std::runtime_error("Level editor theme id is not set");
    }
    std::error_code error;
    // With the error_code form, a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::exists(file, error))
    {
        return *configured;
    }
    std::vector<std::string> warnings;
    const auto level = LevelFileReader::Read(file, warnings);
    return level ? level->ThemeID : *configured;
}

// Replaces the editor's content with the file's level, or starts a new one when the file does not
// exist. A file that yields no level throws, unlike in ThemeIdForLevel.
void UserLevelEditorController::LoadLevel(const std::filesystem::path& file)
{
    // Keeps the waiting popup up for the length of the load. The destructor hides it on the early
    // return and on exceptions too.
    struct WaitingPopup
    {
        IUserLevelEditorUI* Ui;
        explicit WaitingPopup(IUserLevelEditorUI* ui) : Ui(ui)
        {
            if (Ui != nullptr)
            {
                Ui->SetWaitingPopupVisible(true);
            }
        }
        ~WaitingPopup()
        {
            if (Ui != nullptr)
            {
                Ui->SetWaitingPopupVisible(false);
            }
        }
        WaitingPopup(const WaitingPopup&) = delete;
        WaitingPopup& operator=(const WaitingPopup&) = delete;
    } waiting(_ui);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
    {
        StartNewLevel();
        return;
    }
    std::vector<std::string> warnings;
    // Read before the clearing below, so a file without a level leaves the current content in
    // place.
    const auto level = LevelFileReader::Read(file, warnings);
    if (!level)
    {
        throw std::runtime_error("Level data is null");
    }
    ClearAllDecorations();
    ClearAllInteractions();
    ClearAllBlocks();
    LoadLevelFromData(*level);
    SetEditorMode(UserLevelEditorMode::Select);
}

// Only the ThemeID of the new record is used; the content comes from ResetLevel. The record is
// made first, so a configuration without a theme throws before the level is touched.
void UserLevelEditorController::StartNewLevel()
{
    const UserLevelData record = NewLevelRecord();
    _themeID = record.ThemeID;
    if (_ui != nullptr)
    {
        _ui->OnSetThemeID(_themeID);
    }
    ResetLevel();
    SetEditorMode(UserLevelEditorMode::Select);
}

// Rebuilds the start state under the present theme ID and modes: empty, then the floor from the
// settings, then the starting objects.
void UserLevelEditorController::ResetLevel()
{
    ClearAllDecorations();
    // The old spawn point must be gone before InitializeLevel, which would otherwise keep it and
    // add none.
    ClearAllInteractions();
    ClearAllBlocks();
    ConfirmBlockPlacement(TileType::Block, _settings.FloorStartGrid, _settings.FloorEndGrid);
    InitializeLevel();
}

} // namespace Vantrel::Engine::UserLevelEditor
