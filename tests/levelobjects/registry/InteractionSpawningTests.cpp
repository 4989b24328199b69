/*
 * Builds small levels through the level spawner and checks what was placed, in which order it was
 * registered and how failures are reported. Each test fills a level's lists, makes a spawner, sets
 * a session or a shooter preload on it where needed, and only then calls Build, which gives an
 * empty string on success and otherwise the error text. The scene's managers are test doubles that
 * write a shared log, and most checks read that log or the spawner's map from cells to objects. A
 * test that builds more than once destroys the old spawner and empties the records between builds.
 */
#include "tests/levelobjects/build/LevelSpawnerTestSupport.h"

#include "data/tables/EffectData.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "levelobjects/registry/ProjectileShooterPreload.h"
#include "platform/content/ContentCatalog.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/StartGameArgs.h"
#include "platform/render/Material.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Works for any save type with a Grid member; all other fields keep their defaults.
template <class T> T At(int x, int y)
{
    T save;
    save.Grid = Grid(x, y);
    return save;
}

// Level objects of several kinds, each list out of cell order, with links of every outcome.
UserLevelData InteractionLevel()
{
    UserLevelData level;
    level.ThemeID = 1;
    level.ItemBoxSaves = std::vector<UserItemBoxSave>{At<UserItemBoxSave>(5, 2), At<UserItemBoxSave>(1, 2),
                                                      At<UserItemBoxSave>(32, 5)};
    level.ManaOrbSaves = std::vector<UserManaOrbSave>{At<UserManaOrbSave>(6, 2), At<UserManaOrbSave>(2, 2)};
    level.TouchDropBlockSaves = std::vector<UserTouchDropBlockSave>{At<UserTouchDropBlockSave>(14, 3),
                                                                    At<UserTouchDropBlockSave>(11, 3),
                                                                    At<UserTouchDropBlockSave>(13, 3)};
    level.ConveyorBeltSaves =
        std::vector<UserConveyorBeltSave>{At<UserConveyorBeltSave>(27, 2), At<UserConveyorBeltSave>(26, 2)};
    // Only this one of the two windmills acts on a trigger, so a single trigger receiver is
    // expected in the log.
    UserWindmillSave triggered = At<UserWindmillSave>(16, 4);
    triggered.IsTriggerAction = true;
    triggered.TriggerID = 3;
    level.WindmillSaves = std::vector<UserWindmillSave>{At<UserWindmillSave>(15, 4), triggered};
    level.GoalAreaSaves = std::vector<UserGoalAreaSave>{At<UserGoalAreaSave>(29, 1)};
    level.TeleportAreaSaves =
        std::vector<UserTeleportAreaSave>{At<UserTeleportAreaSave>(18, 1), At<UserTeleportAreaSave>(22, 6)};
    TeleportAreaConnection link;
    link.StartGrid = Grid(18, 1);
    link.EndGrid = Grid(22, 6);
    level.TeleportAreaConnections = std::vector<TeleportAreaConnection>{link};
    level.InteractionRailSaves = std::vector<UserInteractionRailSave>{At<UserInteractionRailSave>(22, 3),
                                                                      At<UserInteractionRailSave>(30, 5)};
    level.MovingPlatformSaves = std::vector<UserMovingPlatformSave>{At<UserMovingPlatformSave>(24, 3)};
    // One link for each outcome: a platform on a rail, a cell with no object, a conveyor belt with
    // no rail, and an item box that is on a rail but is no platform.
    const std::pair<Grid, RailObjectMode> links[] = {{Grid(24, 3), RailObjectMode::Reversed},
                                                     {Grid(40, 40), RailObjectMode::Normal},
                                                     {Grid(26, 2), RailObjectMode::Normal},
                                                     {Grid(32, 5), RailObjectMode::Normal}};
    // The list is optional, so it has to hold an empty vector before the loop can push through it.
    level.RailConnections = std::vector<RailConnection>{};
    for (const auto& [cell, mode] : links)
    {
        RailConnection rail;
        rail.Grid = cell;
        rail.Mode = mode;
        level.RailConnections->push_back(rail);
    }
    return level;
}

// Keeps the lines that start with the prefix, in log order. A match further along a line does not
// count, because rfind with position 0 can only match at the start.
std::vector<std::string> Entries(const std::vector<std::string>& log, const std::string& prefix)
{
    std::vector<std::string> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
}

class InteractionSpawningTest : public LevelSpawnerTest
{
protected:
    // Null for a cell with no object. Tests that use the result straight away rely on their level
    // having one there.
    GameObject* Placed(LevelSpawner& spawner, int x, int y)
    {
        Platform::Transform* object = spawner.FindInteraction(Grid(x, y));
        return object != nullptr ? &object->gameObject() : nullptr;
    }
};

TEST_F(InteractionSpawningTest, EachKindRegistersItsObjectsInFileOrder)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    const auto& log = managers->Log;
    EXPECT_THAT(Entries(log, "TouchDropBlockManager"),
                ElementsAre("TouchDropBlockManager #0 (14, 3)", "TouchDropBlockManager #1 (11, 3)",
                            "TouchDropBlockManager #2 (13, 3)"));
    // The belt at x = 27 is listed before the one at 26, so a spawner that sorted by cell would
    // swap these two lines.
    EXPECT_THAT(Entries(log, "ConveyorBeltManager"),
                ElementsAre("ConveyorBeltManager #0 (27, 2)", "ConveyorBeltManager #1 (26, 2)"));
    EXPECT_THAT(Entries(log, "WindmillManager"),
                ElementsAre("WindmillManager #0 (15, 4)", "WindmillManager #1 (16, 4)"));
    EXPECT_THAT(Entries(log, "trigger receiver"), ElementsAre("trigger receiver 3"))
        << "only the windmill that acts on a trigger";
    // Item boxes and orbs share their manager, which keys them by cell; each kind keeps its own order.
    std::vector<std::string> boxes = Entries(log, "ItemBoxManager");
    // Three boxes and two orbs.
    ASSERT_EQ(boxes.size(), 5u);
    std::vector<std::string> cells;
    for (const auto& line : boxes)
    {
        // Cuts each line down to its cell, such as "(5, 2)", because the number in front of it
        // depends on how the two kinds are mixed, which this test leaves open.
        cells.push_back(line.substr(line.find('(')));
    }
    EXPECT_LT(std::find(cells.begin(), cells.end(), "(5, 2)"),
              std::find(cells.begin(), cells.end(), "(1, 2)"));
    EXPECT_LT(std::find(cells.begin(), cells.end(), "(1, 2)"),
              std::find(cells.begin(), cells.end(), "(32, 5)"));
    EXPECT_LT(std::find(cells.begin(), cells.end(), "(6, 2)"),
              std::find(cells.begin(), cells.end(), "(2, 2)"));
    // The rails' pass comes after every other.
    const auto firstRail =
        std::find_if(log.begin(), log.end(),
                     [](const std::string& line) { return line.rfind("InteractionRail", 0) == 0; });
    // Without a rail line the loop below would check nothing and pass.
    ASSERT_NE(firstRail, log.end());
    for (auto it = firstRail; it != log.end(); ++it)
    {
        // From the first rail on, only rails, riders and platforms may appear; a line from another
        // kind would mean that it was placed after the rails.
        EXPECT_TRUE(it->rfind("InteractionRail", 0) == 0 || it->rfind("rider", 0) == 0 ||
                    it->rfind("platform", 0) == 0)
            << *it;
    }
}

TEST_F(InteractionSpawningTest, EveryObjectTakesItsRecordAndTheSessionUnderItsCell)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    // 3 boxes, 2 orbs, 3 drop blocks, 2 belts, 2 windmills, 1 goal, 2 teleport areas, 2 rails and
    // 1 platform. Links add no entry of their own.
    EXPECT_EQ(spawner.InteractionsByGrid().size(), 18u);
    for (const auto& [cell, object] : spawner.InteractionsByGrid())
    {
        ASSERT_TRUE(object);
        auto* kind = object->gameObject().GetComponent<KindDoubleBase>();
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->Cell, Grid(cell.first, cell.second));
        // The session is handed over exactly once, even though this level is built without setting
        // one.
        EXPECT_EQ(kind->RunnerCalls, 1);
        EXPECT_EQ(object->Parent(), &spawner.InteractionPool()->transform());
        // The template is itself a clone, so an object made from it carries the suffix twice.
        EXPECT_THAT(object->gameObject().Name(), HasSubstr("(Clone)(Clone)"));
    }
    // A one-cell object stands at its cell's centre; a teleport area two cells wide at its footprint's.
    EXPECT_EQ(Placed(spawner, 5, 2)->transform().Position(), Vector3(5.5f, 2.5f, 0));
    // The footprint covers cells 18 and 19, so its centre is at x = 18 + 1 = 19, and y is 1 + 0.5.
    EXPECT_EQ(Placed(spawner, 18, 1)->transform().Position(), Vector3(19, 1.5f, 0));
}

TEST_F(InteractionSpawningTest, LinksMakeTeleportsAndRidersAndWarnOfWhatIsMissing)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    auto* entrance = Placed(spawner, 18, 1)->GetComponent<TeleportDouble>();
    auto* exit = Placed(spawner, 22, 6)->GetComponent<TeleportDouble>();
    ASSERT_TRUE(entrance->Target.has_value());
    // The end cell is (22, 6): half the entrance's width of two cells gives x = 23, half its
    // height y = 6.5.
    EXPECT_EQ(*entrance->Target, Vector3(23, 6.5f, 0))
        << "the centre of the entrance's footprint at the end cell";
    EXPECT_FALSE(entrance->IsExit);
    EXPECT_TRUE(exit->IsExit);
    // The link works one way; the exit gets no target of its own.
    EXPECT_FALSE(exit->Target.has_value());

    // Mode 1 is the reversed link and mode 0 the normal one. The item box does become a rider; it
    // only draws a warning, checked below, because it has no platform to register.
    EXPECT_THAT(Entries(managers->Log, "rider"), ElementsAre("rider Platform(Clone)(Clone) (24, 3) mode 1",
                                                             "rider ItemBox(Clone)(Clone) (32, 5) mode 0"));
    EXPECT_THAT(Entries(managers->Log, "platform"), ElementsAre("platform #0"));
    EXPECT_EQ(Placed(spawner, 24, 3)->GetComponent<PlatformDouble>()->Manager, managers);
    EXPECT_TRUE(Logged(Core::eLogType::Warning, "No interaction found at (40, 40)."));
    // An object does stand at (26, 2), a belt, so this link gets as far as looking for a rail.
    EXPECT_TRUE(Logged(Core::eLogType::Warning, "No rail found at (26, 2)."));
    EXPECT_TRUE(
        Logged(Core::eLogType::Warning, "No platform object found at (32, 5) | ItemBox(Clone)(Clone)."));
}

TEST_F(InteractionSpawningTest, AbsentAndEmptyListsPlaceNothing)
{
    UserLevelData level;
    level.ThemeID = 1;
    // A list that is absent and one that is present but empty have to end the same way.
    level.ItemBoxSaves = std::nullopt;
    level.LaserSaves = std::vector<UserLaserSave>{}; // a kind not built yet, with nothing to build
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, level), "");
    EXPECT_TRUE(managers->Log.empty());
    // The parent object for interactions is made even when nothing goes into it.
    ASSERT_NE(spawner.InteractionPool(), nullptr);
    EXPECT_EQ(spawner.InteractionPool()->transform().ChildCount(), 0u);
}

TEST_F(InteractionSpawningTest, AKindWhoseManagerIsMissingFailsTheStep)
{
    Platform::Object::Destroy(managers->gameObject());
    // Gives the destruction a frame to take effect before the build looks for managers. The
    // fixture's managers pointer must not be used after this.
    Step(1);
    UserLevelData level;
    level.ThemeID = 1;
    level.TouchDropBlockSaves = std::vector<UserTouchDropBlockSave>{At<UserTouchDropBlockSave>(1, 1)};
    LevelSpawner& spawner = MakeSpawner();
    EXPECT_THAT(Build(spawner, level),
                HasSubstr("TouchDropBlockSaves[0]: the scene has no manager for TouchDropBlockSaves"));
}

UserPathBlockerSave Blocker(int x, int y, int group, SignalType signal)
{
    UserPathBlockerSave save = At<UserPathBlockerSave>(x, y);
    save.GroupID = group;
    save.SignalType = signal;
    return save;
}

// Both ends are optional, so that a case can leave one out.
PathBlockerConnection Line(std::optional<Grid> start, std::optional<Grid> end)
{
    PathBlockerConnection line;
    line.StartGrid = start;
    line.EndGrid = end;
    return line;
}

// Two lines between three points: each stands at its start cell's centre, takes the start point's group and
// signal and the end cell's centre, and is a receiver of that group alone; the line template is given back.
TEST_F(InteractionSpawningTest, PathBlockerLinesJoinTheirPointsUnderTheStartPointsGroup)
{
    UserLevelData level;
    level.ThemeID = 1;
    level.PathBlockerSaves = std::vector<UserPathBlockerSave>{Blocker(2, 1, 5, SignalType::Negative),
                                                              Blocker(6, 1, 9, SignalType::Positive),
                                                              Blocker(2, 4, 7, SignalType::Positive)};
    level.PathBlockerConnections =
        std::vector<PathBlockerConnection>{Line(Grid(2, 1), Grid(6, 1)), Line(Grid(6, 1), Grid(2, 4))};
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, level), "");
    std::vector<PathBlockerLineDouble*> lines;
    for (auto* line : spawner.InteractionPool()->GetComponentsInChildren<PathBlockerLineDouble>(true))
    {
        lines.push_back(line);
    }
    // Stops the test here on a wrong count, since the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->gameObject().Name(), "PathBlockerLine(Clone)(Clone)");
    EXPECT_EQ(lines[0]->transform().Parent(), &spawner.InteractionPool()->transform());
    // Group 5 belongs to the start point at (2, 1); the end point at (6, 1) has 9. The second line
    // starts at that end point and so takes 9, not the 7 of its own end.
    EXPECT_EQ(lines[0]->Group, 5);
    EXPECT_EQ(lines[0]->Signal, SignalType::Negative);
    EXPECT_EQ(lines[0]->StartAtConnection, Vector3(2.5f, 1.5f, 0.0f));
    EXPECT_EQ(lines[0]->End, Vector3(6.5f, 1.5f, 0.0f));
    EXPECT_EQ(lines[1]->Group, 9);
    EXPECT_EQ(lines[1]->Signal, SignalType::Positive);
    EXPECT_EQ(lines[1]->End, Vector3(2.5f, 4.5f, 0.0f));
    ASSERT_EQ(managers->Receivers.size(), 2u);
    // The cast turns the line into the interface pointer that the manager recorded, so that both
    // sides of the pair have the same type.
    EXPECT_EQ(managers->Receivers[0], std::make_pair(5, static_cast<IGroupEventReceiver*>(lines[0])));
    EXPECT_EQ(managers->Receivers[1], std::make_pair(9, static_cast<IGroupEventReceiver*>(lines[1])));
    // Each line enters group 0 and leaves it again before it enters its own group, so the log has
    // three entries a line while only one receiver a line remains.
    EXPECT_THAT(Entries(managers->Log, "group"),
                ElementsAre("group 0 + receiver", "group 0 - receiver", "group 5 + receiver",
                            "group 0 + receiver", "group 0 - receiver", "group 9 + receiver"));
    EXPECT_EQ(GameObject::Find("PathBlockerLine(Clone)"), nullptr) << "the line template is given back";
}

TEST_F(InteractionSpawningTest, APathBlockerLineWithoutItsStartPointFailsTheStepNamingIt)
{
    // The bad line comes second in its list, after a good one, which is why the errors name index
    // 1.
    const struct
    {
        const char* name;
        PathBlockerConnection line;
        const char* error;
    } cases[] = {
        {"no object at the start", Line(Grid(3, 3), Grid(2, 1)),
         "PathBlockerConnections[1]: no object at (3, 3)"},
        {"the start is no point", Line(Grid(5, 2), Grid(2, 1)),
         "PathBlockerConnections[1]: ItemBox(Clone)(Clone) at (5, 2) is no path-blocker point"},
        {"no end cell", Line(Grid(2, 1), std::nullopt), "PathBlockerConnections[1].EndGrid: no cell"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UserLevelData level;
        level.ThemeID = 1;
        level.PathBlockerSaves = std::vector<UserPathBlockerSave>{Blocker(2, 1, 5, SignalType::Positive),
                                                                  Blocker(6, 1, 5, SignalType::Positive)};
        level.ItemBoxSaves = std::vector<UserItemBoxSave>{At<UserItemBoxSave>(5, 2)};
        level.PathBlockerConnections =
            std::vector<PathBlockerConnection>{Line(Grid(2, 1), Grid(6, 1)), c.line};
        LevelSpawner& spawner = MakeSpawner();
        EXPECT_THAT(Build(spawner, level), HasSubstr(c.error));
        // A failing step does not undo what it placed before: the good line at index 0 is still
        // there.
        EXPECT_EQ(spawner.InteractionPool()->GetComponentsInChildren<PathBlockerLineDouble>(true).size(), 1u)
            << "the line made before stays";
        // Makes a fresh start for the next case. The recorded receivers point at lines that go
        // away with this spawner, so they are cleared along with the log.
        Platform::Object::Destroy(spawner.gameObject());
        managers->Log.clear();
        managers->Receivers.clear();
        Step(1);
    }
}

// Writes each requested pool down as text and hands out no effects, so a test can compare the
// requests without playing anything.
class RecordingPools final : public Core::IEffectPoolManager
{
public:
    void MakePool(const std::string& guid, Platform::GameObject* effectTemplate, int poolSize) override
    {
        // A missing template shows in the text, so a match on the guid and size alone also proves
        // that a template was passed.
        pools.push_back(guid + " x" + std::to_string(poolSize) +
                        (effectTemplate != nullptr ? "" : " without template"));
    }
    Platform::GameObject* Get(const std::string&) override { return nullptr; }
    std::vector<std::string> pools;
};

// The item boxes and the mana orbs play one effect: it gets one local pool of two, loaded before their
// first objects, however many objects and kinds use it.
TEST_F(InteractionSpawningTest, AKindsEffectsLoadOnceBeforeItsFirstObject)
{
    // The test keeps a share of its own, to read the requests after the build.
    auto pools = std::make_shared<RecordingPools>();
    Core::VT::SetEffectPoolManager(pools);
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    EXPECT_THAT(pools->pools, ElementsAre("VP_vfx_vuva_shove_hit x2"));
    // The pool manager is set for the whole program, so it is taken out again before other tests
    // run. The cast gives the null the type of a plain interface pointer, as opposed to the shared
    // one passed above.
    Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(nullptr));
}

// Takes the place of an effect's load: it notes the id and finishes without waiting for anything.
// The log is passed by value, so the coroutine holds a share of it for as long as it exists.
Platform::Task<void> RecordEffect(std::shared_ptr<std::vector<int>> log, int id)
{
    log->push_back(id);
    co_return;
}

UserProjectileShooterSave Shooter(int x, int y, int projectile)
{
    UserProjectileShooterSave save = At<UserProjectileShooterSave>(x, y);
    save.ProjectileID = projectile;
    return save;
}

// The shooter table's materials as material files at their addresses; the effects load into a log.
class ShooterPreloadTest : public InteractionSpawningTest
{
protected:
    // Writes one small material file a name and adds a catalog that maps "material/" plus the name
    // to that file. It has to run before the build; a name left out has no address here, which is
    // how a missing material is brought about.
    void WriteMaterials(const std::vector<std::string>& names)
    {
        const std::filesystem::path folder = root / "materials";
        nlohmann::json locations = nlohmann::json::array();
        for (const auto& name : names)
        {
            const std::filesystem::path file = folder / (name + ".json");
            WriteText(file, R"({"shader": "Standard", "name": ")" + name + R"("})");
            locations.push_back({{"address", "material/" + name}, {"internalId", file.generic_string()}});
        }
        Platform::Content::ContentCatalog::Source source;
        source.LocatorId = "materials:" + folder.generic_string();
        source.BaseLocation = folder.generic_string();
        source.RuntimePath = content->RuntimePath();
        content->AddCatalog(Platform::Content::ContentCatalog::Parse(
            nlohmann::json{{"locations", locations}}.dump(), source));
    }

    LevelSpawner& ShooterSpawner()
    {
        LevelSpawner& spawner = MakeSpawner();
        // The preload gets a loader that only records ids. The lambda captures its own share of
        // the log and not the fixture.
        spawner.SetShooterPreload(std::make_unique<ProjectileShooterPreload>(
            [log = effects](const Data::EffectData& effect) { return RecordEffect(log, effect.ID); }));
        return spawner;
    }

    std::shared_ptr<std::vector<int>> effects = std::make_shared<std::vector<int>>();
};

// Three shooters of two projectiles: one material pair and one effect chain per projectile (the effect,
// then its end effect), all before the first shooter is placed; the shooters register in list order.
TEST_F(ShooterPreloadTest, MaterialsAndEffectsLoadOncePerProjectile)
{
    WriteMaterials({"shooter_body_ball", "shooter_panel_ball", "shooter_body_fire", "shooter_panel_fire"});
    UserLevelData level;
    level.ThemeID = 1;
    level.ProjectileShooterSaves =
        std::vector<UserProjectileShooterSave>{Shooter(3, 1, 1), Shooter(5, 1, 2), Shooter(7, 1, 1)};
    LevelSpawner& spawner = ShooterSpawner();
    ASSERT_EQ(Build(spawner, level), "");
    auto& assets = spawner.ShooterAssets();
    EXPECT_THAT(assets.LoadedIds(), ElementsAre(1, 2));
    // Two ids for each of the two projectiles, in any order. A second load for projectile 1, which
    // two shooters use, would add ids and break the match.
    EXPECT_THAT(*effects, UnorderedElementsAre(30051, 3051, 30052, 20032));
    ASSERT_NE(assets.BodyMaterial(1), nullptr);
    EXPECT_EQ(assets.BodyMaterial(1)->Name(), "shooter_body_ball");
    EXPECT_EQ(assets.PanelMaterial(1)->Name(), "shooter_panel_ball");
    EXPECT_EQ(assets.BodyMaterial(2)->Name(), "shooter_body_fire");
    EXPECT_EQ(assets.PanelMaterial(2)->Name(), "shooter_panel_fire");
    // No shooter in this level uses projectile 3, so nothing is held for it.
    EXPECT_EQ(assets.BodyMaterial(3), nullptr);
    EXPECT_THAT(Entries(managers->Log, "ProjectileShooterManager"),
                ElementsAre("ProjectileShooterManager #0 (3, 1) shooter_body_ball shooter_panel_ball",
                            "ProjectileShooterManager #1 (5, 1) shooter_body_fire shooter_panel_fire",
                            "ProjectileShooterManager #2 (7, 1) shooter_body_ball shooter_panel_ball"));
}

TEST_F(ShooterPreloadTest, ALevelWithoutShootersLoadsNoMaterialAndNoEffect)
{
    // No material files are written in this test, so the build also has to succeed without them.
    LevelSpawner& spawner = ShooterSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    EXPECT_TRUE(spawner.ShooterAssets().LoadedIds().empty());
    EXPECT_TRUE(effects->empty());
    EXPECT_EQ(spawner.ShooterAssets().BodyMaterial(1), nullptr);
}

TEST_F(ShooterPreloadTest, AnUnknownProjectileOrAMissingMaterialFailsTheStepNamingTheShooter)
{
    // Only the materials of projectile 1 are there. Projectile 2 is in the shooter table but its
    // materials cannot load, while 99 is not in the table at all.
    WriteMaterials({"shooter_body_ball", "shooter_panel_ball"});
    const struct
    {
        int projectile;
        // A regular expression: the brackets around the index are escaped, or they would be read
        // as a character class. The second case accepts either material, as it leaves open which
        // of the two is reported.
        const char* error;
    } cases[] = {
        {99, "ProjectileShooterSaves\\[1\\]: projectile 99 is not in the shooter table"},
        {2, "ProjectileShooterSaves\\[1\\]: the (body|panel) material \"material/shooter_(body|panel)_fire\" "
            "did "
            "not load"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.projectile);
        UserLevelData level;
        level.ThemeID = 1;
        level.ProjectileShooterSaves =
            std::vector<UserProjectileShooterSave>{Shooter(3, 1, 1), Shooter(5, 1, c.projectile)};
        LevelSpawner& spawner = ShooterSpawner();
        EXPECT_THAT(Build(spawner, level), ContainsRegex(c.error));
        // The first shooter is valid and still does not appear, which shows that the preload goes
        // through the whole list before anything is placed.
        EXPECT_TRUE(Entries(managers->Log, "ProjectileShooterManager").empty()) << "no shooter is placed";
        Platform::Object::Destroy(spawner.gameObject());
        managers->Log.clear();
        Step(1);
    }
}

// A host and two clients over the loopback each build the level with their own session: the same objects
// at the same cells, registered with the same keys and indices, each holding its own peer's session.
TEST_F(InteractionSpawningTest, AHostAndTwoClientsRegisterTheSameObjects)
{
    auto network = Platform::Net::LoopbackNetwork::Create({}, 5);
    // The runners are given its address, so it has to outlive their sessions, which are shut down
    // at the end of the test.
    Platform::Net::NetworkPrefabTable templates;
    std::vector<Platform::Net::NetworkRunner*> peers;
    std::vector<Platform::Task<Platform::Net::StartGameResult>> starts;
    for (auto mode :
         {Platform::Net::GameMode::Host, Platform::Net::GameMode::Client, Platform::Net::GameMode::Client})
    {
        auto& runner = GameObject::Create("Runner").AddComponent<Platform::Net::NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "level";
        args.Templates = &templates;
        args.Transport = network->CreateTransport();
        starts.push_back(runner.StartGame(std::move(args)));
        peers.push_back(&runner);
        // The start moves on only as the engine steps. The limit turns a start that hangs into a
        // failed check instead of an endless loop, and each peer is running before the next one
        // starts, the host first.
        for (int i = 0; i < 600 && !starts.back().IsCompleted(); ++i)
        {
            Step(1);
        }
        ASSERT_TRUE(starts.back().IsCompleted());
        ASSERT_TRUE(runner.IsRunning());
    }
    std::vector<std::vector<std::string>> logs;
    std::vector<std::vector<std::string>> dumps;
    for (auto* peer : peers)
    {
        // The peers build one after another in the same scene and with the same managers; only the
        // session set on the spawner differs.
        LevelSpawner& spawner = MakeSpawner();
        spawner.SetSession(peer);
        ASSERT_EQ(Build(spawner, InteractionLevel()), "");
        for (const auto& [cell, object] : spawner.InteractionsByGrid())
        {
            EXPECT_EQ(object->gameObject().GetComponent<KindDoubleBase>()->Runner, peer);
        }
        // Both are copied out now, since the log is emptied and the objects are destroyed before
        // the next peer's turn.
        logs.push_back(managers->Log);
        dumps.push_back(Dump(spawner.gameObject()));
        managers->Log.clear();
        // The counts and rail cells go along with the log, so that nothing left from one peer's
        // build can show in the next one's.
        managers->Counts.clear();
        managers->RailCells.clear();
        Platform::Object::Destroy(spawner.gameObject());
        // Lets the old objects go before the next spawner is made.
        Step(1);
    }
    // Index 0 is the host; both clients are compared with it line by line, so a difference in
    // order fails as well.
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_EQ(logs[2], logs[0]);
    EXPECT_EQ(dumps[1], dumps[0]);
    EXPECT_EQ(dumps[2], dumps[0]);
    for (auto* peer : peers)
    {
        auto shutdown = peer->Shutdown();
        (void)shutdown;
    }
    // Gives the shutdowns two frames before the network and the prefab table go out of scope.
    Step(2);
}

} // namespace
} // namespace Vantrel::Engine::Testing
