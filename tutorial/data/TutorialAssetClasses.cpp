/*
 * Turns the JSON of tutorial assets into condition and command objects. MakeCondition and
 * MakeCommand hand Make a map from C++ type to maker function; Make resolves the asset's class
 * text to a type, runs the maker found for it and names the result. The makers take their settings
 * from TutorialAssetFields, partly through small readers for steps, enums, classes, targets and
 * bots. Building a map also registers its classes with the type registry, so the map must exist
 * before a name is resolved. A text that names nothing known ends in Fail, which does not return.
 */
#include "tutorial/data/TutorialAssetClasses.h"

#include "data/tables/StatType.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/SystemType.h"
#include "framework/tools/TypeRegistry.h"
#include "tutorial/TutorialStepExtension.h"
#include "tutorial/commands/AwaitClaimCommand.h"
#include "tutorial/commands/AwaitDelayCommand.h"
#include "tutorial/commands/AwaitScrollListReadyCommand.h"
#include "tutorial/commands/EscapeLockStateCommand.h"
#include "tutorial/commands/OpenUICommand.h"
#include "tutorial/conditions/AccountIncreaseCondition.h"
#include "tutorial/conditions/AccountLevelCondition.h"
#include "tutorial/conditions/AttendanceClaimableCondition.h"
#include "tutorial/conditions/CompletePreviousStepCondition.h"
#include "tutorial/conditions/MasteryIncreaseCondition.h"
#include "tutorial/conditions/PowerUpUpgradableCondition.h"
#include "tutorial/conditions/RunnerUpgradableCondition.h"
#include "tutorial/conditions/SceneInitCondition.h"
#include "tutorial/conditions/TaskClaimableCondition.h"
#include "tutorial/conditions/TryStartDirectCondition.h"
#include "tutorial/conditions/UIDepthCondition.h"
#include "tutorial/ingame/AgentJumpCommand.h"
#include "tutorial/ingame/AgentUseItemCommand.h"
#include "tutorial/ingame/AnnounceOnSlopeCommand.h"
#include "tutorial/ingame/AwaitDummyAgentDeadCommand.h"
#include "tutorial/ingame/AwaitItemCooldownCommand.h"
#include "tutorial/ingame/AwaitPhaseCommand.h"
#include "tutorial/ingame/AwaitSkillFullCommand.h"
#include "tutorial/ingame/ControllableStateCommand.h"
#include "tutorial/ingame/DeadZoneCommand.h"
#include "tutorial/ingame/DespawnDummyAgentCommand.h"
#include "tutorial/ingame/FixMaxSpeedWhileJumpingCommand.h"
#include "tutorial/ingame/FromLocalAgentTarget.h"
#include "tutorial/ingame/HandleRaceRetireCommand.h"
#include "tutorial/ingame/HighlightGridCommand.h"
#include "tutorial/ingame/InGameDialogCommand.h"
#include "tutorial/ingame/MoveToTutorialMapCommand.h"
#include "tutorial/ingame/NearestBoxObstacleTarget.h"
#include "tutorial/ingame/SetHealthCommand.h"
#include "tutorial/ingame/SetHeroComponentStateCommand.h"
#include "tutorial/ingame/SetItemCommand.h"
#include "tutorial/ingame/SetSkillGaugeCommand.h"
#include "tutorial/ingame/SpawnBotCommand.h"
#include "tutorial/ingame/SpawnDummyAgentCommand.h"
#include "tutorial/ingame/TriggerCollisionCommand.h"
#include "tutorial/ui/CurrentAttendanceUITarget.h"
#include "tutorial/ui/DialogUIWithTargetCommand.h"
#include "tutorial/ui/HighlightUICommand.h"
#include "tutorial/ui/HighlightUIWithTargetCommand.h"
#include "tutorial/ui/OutGameDialogCommand.h"

#include <algorithm>
#include <functional>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

namespace
{

// Builds one object from its asset fields. The entry helpers turn a maker of a concrete class into
// a maker of the base class, so that one map can hold them all.
template <class T> using Maker = std::function<std::unique_ptr<T>(const TutorialAssetFields&)>;

// Reads a step by its enum member's name, such as "PowerUps", and fails on a text that Parse does
// not know.
TutorialStep StepOf(const TutorialAssetFields& fields, std::string_view name)
{
    const std::string text = fields.String(name);
    const std::optional<TutorialStep> step = TutorialStepExtension::Parse(text);
    if (!step)
    {
        fields.Fail(name, "names no tutorial step: \"" + text + "\"");
    }
    // Reached only with a value: Fail does not come back, which TargetOf also relies on by ending
    // on it without a return.
    return *step;
}

// The texts are the enum members' own names. A new scene type needs a row here before an asset can
// name it.
SceneType SceneOf(const TutorialAssetFields& fields, std::string_view name)
{
    return fields.Enum<SceneType>(name, {{"TITLE", SceneType::TITLE},
                                         {"LOADING", SceneType::LOADING},
                                         {"LOBBY", SceneType::LOBBY},
                                         {"GAME_LOBBY", SceneType::GAME_LOBBY},
                                         {"IN_GAME", SceneType::IN_GAME},
                                         {"TEST_ROOM", SceneType::TEST_ROOM},
                                         {"LEVEL_EDITOR", SceneType::LEVEL_EDITOR},
                                         {"NONE", SceneType::NONE}});
}

// Registers nothing itself, unlike TargetOf and SpawnTargetOf: the type registry has to know the
// class before an asset that names it is read.
Tools::ClassTypeReference ClassOf(const TutorialAssetFields& fields, std::string_view name)
{
    const std::string text = fields.String(name);
    const std::optional<Tools::SystemType> type = Tools::TypeRegistry::Resolve(text);
    if (!type)
    {
        fields.Fail(name, "names no known class: \"" + text + "\"");
    }
    return Tools::ClassTypeReference(*type);
}

// A layer is written by its member name; Top, Center and Bottom are the ones an asset can use.
Core::UILayerType LayerOf(const TutorialAssetFields& fields, std::string_view name)
{
    return fields.Enum<Core::UILayerType>(name, {{"Top", Core::UILayerType::Top},
                                                 {"Center", Core::UILayerType::Center},
                                                 {"Bottom", Core::UILayerType::Bottom}});
}

// A screen target named by its class.
std::shared_ptr<const UI::Tutorial::UITarget> TargetOf(const TutorialAssetFields& fields,
                                                       std::string_view name)
{
    // The nested reader keeps the asset's path and extends the position, so a failure points at
    // the inner field: a parent at "commands[2]" with the name "target" gives
    // "commands[2].target".
    const TutorialAssetFields target(fields.Child(name, nlohmann::json::value_t::object), fields.Path(),
                                     fields.Where() + "." + std::string(name));
    // Must come before Resolve, or the name would depend on some other code having registered the
    // class. It runs on each call, so it relies on Register accepting a class that it already
    // holds.
    Tools::TypeRegistry::Register(Tools::SystemType::Of<UI::Tutorial::CurrentAttendanceUITarget>());
    const std::string className = target.String("class");
    const std::optional<Tools::SystemType> type = Tools::TypeRegistry::Resolve(className);
    // Comparing the type as well as resolving the name matters: a text that resolves to some other
    // registered class, such as a command, is refused too. A new screen target needs both a
    // Register call above and a branch here.
    if (type && type->Index() == std::type_index(typeid(UI::Tutorial::CurrentAttendanceUITarget)))
    {
        return std::make_shared<UI::Tutorial::CurrentAttendanceUITarget>();
    }
    // Reports through the nested reader, so the message carries the target's own position. No
    // return follows, because Fail never hands control back.
    target.Fail("class", "names no screen target class: \"" + className + "\"");
}

// Reads the settings that both kinds of out-of-game dialog data have in common. It is a template
// because it needs only the member names, not a shared base, so renaming a member in one struct
// breaks the build here.
template <class TData> void ReadDialogLines(const TutorialAssetFields& fields, TData& data)
{
    data.direction = fields.Enum<UI::Tutorial::DialogDirection>(
        "direction", {{"Top", UI::Tutorial::DialogDirection::Top},
                      {"UpperRight", UI::Tutorial::DialogDirection::UpperRight},
                      {"Right", UI::Tutorial::DialogDirection::Right},
                      {"LowerRight", UI::Tutorial::DialogDirection::LowerRight},
                      {"Bottom", UI::Tutorial::DialogDirection::Bottom},
                      {"LowerLeft", UI::Tutorial::DialogDirection::LowerLeft},
                      {"Left", UI::Tutorial::DialogDirection::Left},
                      {"UpperLeft", UI::Tutorial::DialogDirection::UpperLeft},
                      {"None", UI::Tutorial::DialogDirection::None}});
    // Optional: an asset without the field gets a zero offset.
    data.relativePosition =
        fields.Has("relativePosition") ? fields.Vector2("relativePosition") : Platform::Vector2{};
    data.dialogKeys = fields.Strings("dialogKeys");
    // This list appears again in the maker of InGameDialogCommand; a new member has to be added in
    // both places to be usable in both kinds of dialog.
    data.blockRaycast = fields.Enum<UI::Tutorial::BlockRaycastType>(
        "blockRaycast", {{"Block", UI::Tutorial::BlockRaycastType::Block},
                         {"BlockExceptLast", UI::Tutorial::BlockRaycastType::BlockExceptLast},
                         {"None", UI::Tutorial::BlockRaycastType::None}});
    data.finishImmediatelyOnLastLog = fields.BoolOr("finishImmediatelyOnLastLog", false);
}

// Dialog data that finds its screen element by a layer and a path below it. The type of the second
// argument chooses between this overload and the next.
void ReadDialogData(const TutorialAssetFields& fields, UI::Tutorial::OutGameDialogData& data)
{
    data.targetLayer = LayerOf(fields, "targetLayer");
    data.uiPath = fields.String("uiPath");
    ReadDialogLines(fields, data);
}

// Dialog data whose element comes from a target object instead of a path. The layer's key is
// "layer" here but "targetLayer" in the overload above, so the two JSON shapes cannot be swapped.
void ReadDialogData(const TutorialAssetFields& fields, UI::Tutorial::DialogTargetData& data)
{
    data.target = TargetOf(fields, "target");
    data.layer = LayerOf(fields, "layer");
    ReadDialogLines(fields, data);
}

// Maps the match phases by member name; AwaitPhaseCommand's maker takes its target phase from
// here.
GamePhase PhaseOf(const TutorialAssetFields& fields, std::string_view name)
{
    return fields.Enum<GamePhase>(name, {{"None", GamePhase::None},
                                         {"Introduction", GamePhase::Introduction},
                                         {"Loading", GamePhase::Loading},
                                         {"ReadyCamera", GamePhase::ReadyCamera},
                                         {"Countdown", GamePhase::Countdown},
                                         {"Running", GamePhase::Running},
                                         {"RoundResult", GamePhase::RoundResult},
                                         {"GameResult", GamePhase::GameResult},
                                         {"POTG", GamePhase::POTG}});
}

// A spawn target named by its class, with its fields.
std::shared_ptr<const InGame::SpawnTarget> SpawnTargetOf(const TutorialAssetFields& fields,
                                                         std::string_view name)
{
    // As in TargetOf, the nested reader extends the position so that a failure names the field
    // inside the target.
    const TutorialAssetFields target(fields.Child(name, nlohmann::json::value_t::object), fields.Path(),
                                     fields.Where() + "." + std::string(name));
    // Both classes are registered before the name is resolved, so an asset can name either without
    // an earlier registration elsewhere.
    Tools::TypeRegistry::Register(Tools::SystemType::Of<InGame::FromLocalAgentTarget>());
    Tools::TypeRegistry::Register(Tools::SystemType::Of<InGame::NearestBoxObstacleTarget>());
    const std::string className = target.String("class");
    const std::optional<Tools::SystemType> type = Tools::TypeRegistry::Resolve(className);
    if (type && type->Index() == std::type_index(typeid(InGame::FromLocalAgentTarget)))
    {
        // Both settings are optional: a target that gives only its class has a zero offset and
        // does not look to the other side.
        return std::make_shared<InGame::FromLocalAgentTarget>(
            target.Has("additivePosition") ? target.Vector3("additivePosition") : Platform::Vector3{},
            target.BoolOr("lookOtherSide", false));
    }
    if (type && type->Index() == std::type_index(typeid(InGame::NearestBoxObstacleTarget)))
    {
        // The capacity is read without a fallback, unlike the settings of the other spawn target.
        return std::make_shared<InGame::NearestBoxObstacleTarget>(target.Int("capacity"));
    }
    // Catches both an unknown name and a known class that is not one of the two spawn targets.
    target.Fail("class", "names no spawn target class: \"" + className + "\"");
}

// Reads the agent description shared by SpawnDummyAgentCommand, under "spawnData", and
// MoveToTutorialMapCommand, under "overrideData".
InGame::TutorialAgentSpawnData AgentSpawnDataOf(const TutorialAssetFields& fields, std::string_view name)
{
    const TutorialAssetFields data(fields.Child(name, nlohmann::json::value_t::object), fields.Path(),
                                   fields.Where() + "." + std::string(name));
    // The values are passed by position, so their order has to follow the struct: hero, skin,
    // level. Only the hero lacks a fallback; an object with just HeroId 7 gives {7, 0, 1}.
    return {data.Int("HeroId"), data.IntOr("SkinId", 0), data.IntOr("HeroLevel", 1)};
}

// The course's bots: hero, level, a name (blank: drawn) and stat overrides by stat name.
std::vector<BotGenerateData> BotsOf(const TutorialAssetFields& fields, std::string_view name)
{
    // The field must be an array. An empty one yields an empty list here and is no failure.
    const nlohmann::json& list = fields.Child(name, nlohmann::json::value_t::array);
    std::vector<BotGenerateData> bots;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        // Carries the index, so a failure in the second bot of "botGenerateData" is reported at
        // "botGenerateData[1]" below the command's own position.
        const std::string where = fields.Where() + "." + std::string(name) + "[" + std::to_string(i) + "]";
        // Tested before the entry gets a reader of its own, so the failure is reported against the
        // list, with the index in its text.
        if (!list[i].is_object())
        {
            fields.Fail(name, "holds an entry that is not an object at " + std::to_string(i));
        }
        const TutorialAssetFields entry(list[i], fields.Path(), where);
        // A fresh value for each entry, so neither a name nor stat overrides carry over from the
        // bot before.
        BotGenerateData bot;
        bot.HeroID = entry.Int("HeroID");
        bot.HeroLevel = entry.IntOr("HeroLevel", 1);
        bot.OverrideName = entry.StringOr("OverrideName", "");
        // Optional: without it the bot keeps an empty set of overrides.
        if (entry.Has("OverrideStats"))
        {
            const nlohmann::json& stats = entry.Child("OverrideStats", nlohmann::json::value_t::object);
            for (const auto& item : stats.items())
            {
                const std::string statName = item.key();
                const nlohmann::json& value = item.value();
                // Looks the key up among the stat type's entries by exact name, so a difference in
                // case alone makes it unknown.
                const auto* found = std::find_if(Data::EnumTraits<Data::StatType>::Entries.begin(),
                                                 Data::EnumTraits<Data::StatType>::Entries.end(),
                                                 [&statName](const auto& e) { return e.Name == statName; });
                // An unknown stat and a value that is not a number share one message. The test
                // stands before the entry is used, since the end position must not be
                // dereferenced.
                if (found == Data::EnumTraits<Data::StatType>::Entries.end() || !value.is_number())
                {
                    entry.Fail("OverrideStats", "names no stat with a number: \"" + statName + "\"");
                }
                // Stored under the stat's enum value, not its name. Whole numbers pass the test
                // too and are converted, so 5 becomes 5.0f.
                bot.OverrideStats[found->Value] = value.get<float>();
            }
        }
        bots.push_back(std::move(bot));
    }
    return bots;
}

// Maker for a class without settings of its own: it ignores the fields. The name is still read,
// because Make sets it after the maker has run.
template <class T> std::unique_ptr<T> Plain(const TutorialAssetFields&)
{
    return std::make_unique<T>();
}

// Makes one map entry and, as a side effect, registers the class, so listing it in the map is
// enough for an asset to name it. T is written out at each use, because a lambda does not let the
// compiler deduce it through Maker.
template <class T> std::pair<std::type_index, Maker<TutorialCondition>> ConditionEntry(Maker<T> make)
{
    Tools::TypeRegistry::Register(Tools::SystemType::Of<T>());
    // The key is the type itself, not a text: Make gets from the name to the type through the
    // registry. The inner maker is copied into the lambda, since the parameter is gone once this
    // returns.
    return {std::type_index(typeid(T)),
            [make](const TutorialAssetFields& fields) -> std::unique_ptr<TutorialCondition>
            { return make(fields); }};
}

// The same as ConditionEntry for commands. Keeping the two apart lets the compiler reject a
// condition placed in the command map, because its pointer does not convert to the other base.
template <class T> std::pair<std::type_index, Maker<TutorialCommand>> CommandEntry(Maker<T> make)
{
    Tools::TypeRegistry::Register(Tools::SystemType::Of<T>());
    return {std::type_index(typeid(T)),
            [make](const TutorialAssetFields& fields) -> std::unique_ptr<TutorialCommand>
            { return make(fields); }};
}

// The condition classes an asset can name. The map is built once, at the first call, and that is
// also when the classes are registered; later calls return the same map.
const std::map<std::type_index, Maker<TutorialCondition>>& Conditions()
{
    static const std::map<std::type_index, Maker<TutorialCondition>> conditions{
        ConditionEntry<AccountLevelCondition>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<AccountLevelCondition>();
                // No range check here: a level of 0 or less is accepted and is met by an account
                // at level 0 or above.
                c->SetAccountLevel(f.Int("accountLevel"));
                return c;
            }),
        ConditionEntry<CompletePreviousStepCondition>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<CompletePreviousStepCondition>();
                // A misspelt step fails while the asset is read, rather than leaving a condition
                // that waits for the wrong step.
                c->SetTargetStep(StepOf(f, "targetStep"));
                return c;
            }),
        ConditionEntry<AccountIncreaseCondition>([](const TutorialAssetFields&)
                                                 { return std::make_unique<AccountIncreaseCondition>(); }),
        ConditionEntry<AttendanceClaimableCondition>(
            [](const TutorialAssetFields&) { return std::make_unique<AttendanceClaimableCondition>(); }),
        ConditionEntry<MasteryIncreaseCondition>([](const TutorialAssetFields&)
                                                 { return std::make_unique<MasteryIncreaseCondition>(); }),
        ConditionEntry<TaskClaimableCondition>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<TaskClaimableCondition>();
                // The id is taken as it stands; nothing here checks that such a task exists.
                c->SetTargetTaskId(f.String("targetTaskId"));
                return c;
            }),
        ConditionEntry<PowerUpUpgradableCondition>(
            [](const TutorialAssetFields&) { return std::make_unique<PowerUpUpgradableCondition>(); }),
        ConditionEntry<RunnerUpgradableCondition>([](const TutorialAssetFields&)
                                                  { return std::make_unique<RunnerUpgradableCondition>(); }),
        ConditionEntry<SceneInitCondition>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<SceneInitCondition>();
                // Read by member name in capitals, such as "LOBBY", unlike the steps and layers,
                // whose names are in mixed case.
                c->SetTargetScene(SceneOf(f, "targetScene"));
                return c;
            }),
        ConditionEntry<TryStartDirectCondition>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<TryStartDirectCondition>();
                c->SetTargetStep(StepOf(f, "targetStep"));
                return c;
            }),
        ConditionEntry<UIDepthCondition>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<UIDepthCondition>();
                // ClassOf fails on an unknown class, so the condition made here has a type to
                // compare with.
                c->SetTargetUIClass(ClassOf(f, "targetUIClass"));
                return c;
            }),
    };
    return conditions;
}

// The command classes an asset can name, built and registered at the first call like the
// conditions. Commands without settings use Plain; the others have a lambda that creates the
// object, fills it and returns it.
const std::map<std::type_index, Maker<TutorialCommand>>& Commands()
{
    static const std::map<std::type_index, Maker<TutorialCommand>> commands{
        CommandEntry<AwaitDelayCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<AwaitDelayCommand>();
                // A negative number is accepted here and treated as zero when the command runs: -2
                // waits as long as 0.
                c->SetDelayDuration(f.Float("delayDuration"));
                return c;
            }),
        CommandEntry<AwaitScrollListReadyCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<AwaitScrollListReadyCommand>();
                c->SetTargetLayer(LayerOf(f, "targetLayer"));
                // The path starts below the layer read above, as the command looks the list up by
                // the two together.
                c->SetScrollUIPath(f.String("scrollUIPath"));
                return c;
            }),
        CommandEntry<DialogUIWithTargetCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<DialogUIWithTargetCommand>();
                // This flag sits beside "dialogData" in the command's object, not inside it, so it
                // is read from the outer fields.
                c->SetRemainUIAfterFinished(f.BoolOr("remainUIAfterFinished", false));
                const TutorialAssetFields data(f.Child("dialogData", nlohmann::json::value_t::object),
                                               f.Path(), f.Where() + ".dialogData");
                // DialogData gives access to the command's own data, which is filled in place. Its
                // type selects the overload, here the one that reads a target.
                ReadDialogData(data, c->DialogData());
                return c;
            }),
        CommandEntry<HighlightUICommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<HighlightUICommand>();
                c->SetRemainUIAfterFinished(f.BoolOr("remainUIAfterFinished", false));
                const TutorialAssetFields data(f.Child("highlightUIData", nlohmann::json::value_t::object),
                                               f.Path(), f.Where() + ".highlightUIData");
                // A reference, so the assignments below write into the command itself; a copy
                // would lose them.
                UI::Tutorial::HighlightUIData& highlight = c->HighlightData();
                highlight.targetLayer = LayerOf(data, "targetLayer");
                highlight.uiPath = data.String("uiPath");
                highlight.highlightEndType = data.Enum<UI::Tutorial::HighlightEndType>(
                    "highlightEndType",
                    {{"Immediately", UI::Tutorial::HighlightEndType::Immediately},
                     {"DetachOnInteract", UI::Tutorial::HighlightEndType::DetachOnInteract}});
                // The dim is on unless the asset says false; the other optional flags in these
                // makers default to false.
                highlight.useDim = data.BoolOr("useDim", true);
                return c;
            }),
        CommandEntry<HighlightUIWithTargetCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<HighlightUIWithTargetCommand>();
                c->SetRemainUIAfterFinished(f.BoolOr("remainUIAfterFinished", false));
                const TutorialAssetFields data(f.Child("highlightData", nlohmann::json::value_t::object),
                                               f.Path(), f.Where() + ".highlightData");
                UI::Tutorial::HighlightTargetData& highlight = c->HighlightData();
                // No layer or path is read in this variant, as the target object takes their
                // place.
                highlight.target = TargetOf(data, "target");
                highlight.highlightEndType = data.Enum<UI::Tutorial::HighlightEndType>(
                    "highlightEndType",
                    {{"Immediately", UI::Tutorial::HighlightEndType::Immediately},
                     {"DetachOnInteract", UI::Tutorial::HighlightEndType::DetachOnInteract}});
                highlight.useDim = data.BoolOr("useDim", true);
                // Scale and flicker interval are optional and stay 0 when the asset leaves them
                // out.
                highlight.EffectScale = data.FloatOr("EffectScale", 0.0f);
                highlight.FlickerInterval = data.FloatOr("FlickerInterval", 0.0f);
                return c;
            }),
        CommandEntry<AwaitClaimCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<AwaitClaimCommand>();
                c->SetClaimedId(f.String("claimedId"));
                // Seconds of scaled game time, as the command waits by delta time. There is no
                // fallback, so the asset has to decide how long a claim may take.
                c->SetTimeoutSec(f.Float("timeoutSec"));
                return c;
            }),
        CommandEntry<EscapeLockStateCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<EscapeLockStateCommand>();
                // Read without a fallback, since one command class both locks and frees the key
                // and the asset must say which.
                c->SetEscapeLock(f.Bool("escapeLock"));
                return c;
            }),
        CommandEntry<OpenUICommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<OpenUICommand>();
                // An unknown class fails here, so the command's own test for an unset class
                // matters only for a command built in some other way.
                c->SetTargetUIClass(ClassOf(f, "targetUIClass"));
                return c;
            }),
        CommandEntry<InGame::AgentJumpCommand>(Plain<InGame::AgentJumpCommand>),
        CommandEntry<InGame::AgentUseItemCommand>(Plain<InGame::AgentUseItemCommand>),
        CommandEntry<InGame::AwaitItemCooldownCommand>(Plain<InGame::AwaitItemCooldownCommand>),
        CommandEntry<InGame::AwaitSkillFullCommand>(Plain<InGame::AwaitSkillFullCommand>),
        CommandEntry<InGame::HandleRaceRetireCommand>(Plain<InGame::HandleRaceRetireCommand>),
        CommandEntry<InGame::DespawnDummyAgentCommand>(Plain<InGame::DespawnDummyAgentCommand>),
        CommandEntry<InGame::AwaitDummyAgentDeadCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::AwaitDummyAgentDeadCommand>();
                c->SetTimeOutSec(f.Float("timeOutSec"));
                return c;
            }),
        CommandEntry<InGame::SpawnDummyAgentCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::SpawnDummyAgentCommand>();
                // The target is built once, with the asset, and held by the command as a shared
                // constant object.
                c->SetTarget(SpawnTargetOf(f, "target"));
                c->SetSpawnData(AgentSpawnDataOf(f, "spawnData"));
                return c;
            }),
        CommandEntry<InGame::SpawnBotCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::SpawnBotCommand>();
                // An entry that is wrong fails the whole command: BotsOf returns a complete list
                // or does not return.
                c->SetBotGenerateData(BotsOf(f, "botGenerateData"));
                return c;
            }),
        CommandEntry<InGame::HighlightGridCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::HighlightGridCommand>();
                c->SetUIEffectId(f.Int("uiEffectId"));
                c->SetTarget(SpawnTargetOf(f, "target"));
                // One cell by one when the size is left out.
                const Platform::Vector2 grid =
                    f.Has("gridSize") ? f.Vector2("gridSize") : Platform::Vector2{1, 1};
                // The size is read as floats and cut towards zero: 2.9 by 3.0 gives a grid of 2 by
                // 3, and 0.5 gives 0.
                c->SetGridSize({static_cast<int>(grid.x), static_cast<int>(grid.y)});
                return c;
            }),
        CommandEntry<InGame::MoveToTutorialMapCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::MoveToTutorialMapCommand>();
                c->SetOverrideData(AgentSpawnDataOf(f, "overrideData"));
                return c;
            }),
        CommandEntry<InGame::AnnounceOnSlopeCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::AnnounceOnSlopeCommand>();
                c->SetLocalizeKeyOnSuccess(f.String("localizeKeyOnSuccess"));
                // Without the field the text gets a zero offset.
                c->SetTextPositionOffset(f.Has("textPositionOffset") ? f.Vector3("textPositionOffset")
                                                                     : Platform::Vector3{});
                c->SetCheckDuration(f.FloatOr("checkDuration", 0.0f));
                return c;
            }),
        CommandEntry<InGame::AwaitPhaseCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::AwaitPhaseCommand>();
                // "None" is a phase name the reader accepts, so it is no sign of a missing
                // setting.
                c->SetTargetPhase(PhaseOf(f, "targetPhase"));
                return c;
            }),
        CommandEntry<InGame::ControllableStateCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::ControllableStateCommand>();
                c->SetControllableState(f.Bool("controllableState"));
                // Optional and off by default, while the controllable state itself has no
                // fallback.
                c->SetStopAgentImmediately(f.BoolOr("stopAgentImmediately", false));
                return c;
            }),
        CommandEntry<InGame::DeadZoneCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::DeadZoneCommand>();
                // The event's names are listed in place, because this is the only maker here that
                // reads them.
                c->SetEvent(f.Enum<DeadZoneEvent::E>(
                    "event", {{"StartTimer", DeadZoneEvent::E::StartTimer},
                              {"On", DeadZoneEvent::E::On},
                              {"Off", DeadZoneEvent::E::Off},
                              {"Stop", DeadZoneEvent::E::Stop},
                              {"StartImmediately", DeadZoneEvent::E::StartImmediately},
                              {"Shrink", DeadZoneEvent::E::Shrink}}));
                // Counted in frames, not seconds; 0 when left out.
                c->SetAwaitFrameCount(f.IntOr("awaitFrameCount", 0));
                return c;
            }),
        CommandEntry<InGame::FixMaxSpeedWhileJumpingCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::FixMaxSpeedWhileJumpingCommand>();
                // The three flags are independent and optional; an asset that gives none of them
                // gets false for each.
                c->SetAwaitJumping(f.BoolOr("awaitJumping", false));
                c->SetFinishImmediately(f.BoolOr("finishImmediately", false));
                c->SetStopAgentOnGround(f.BoolOr("stopAgentOnGround", false));
                return c;
            }),
        CommandEntry<InGame::InGameDialogCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::InGameDialogCommand>();
                c->SetRemainUIAfterFinished(f.BoolOr("remainUIAfterFinished", false));
                const TutorialAssetFields data(f.Child("dialogData", nlohmann::json::value_t::object),
                                               f.Path(), f.Where() + ".dialogData");
                // Filled field by field rather than through ReadDialogLines, which would also read
                // a direction and a relative position that this dialog does not take.
                InGame::InGameDialogCommand::DialogData& dialog = c->Data();
                dialog.dialogKeys = data.Strings("dialogKeys");
                dialog.blockRaycast = data.Enum<UI::Tutorial::BlockRaycastType>(
                    "blockRaycast", {{"Block", UI::Tutorial::BlockRaycastType::Block},
                                     {"BlockExceptLast", UI::Tutorial::BlockRaycastType::BlockExceptLast},
                                     {"None", UI::Tutorial::BlockRaycastType::None}});
                dialog.finishImmediatelyOnLastLog = data.BoolOr("finishImmediatelyOnLastLog", false);
                return c;
            }),
        CommandEntry<InGame::SetHealthCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::SetHealthCommand>();
                c->SetHpValueToSet(f.Float("hpValueToSet"));
                // The time is read as a whole number and the interval as a float, so the two
                // fields cannot share a reader. Both fall back to 0.
                c->SetInterpolateTime(f.IntOr("interpolateTime", 0));
                c->SetInterpolateInterval(f.FloatOr("interpolateInterval", 0.0f));
                c->SetSoundIdOnSetHealth(f.IntOr("soundIdOnSetHealth", 0));
                return c;
            }),
        CommandEntry<InGame::SetHeroComponentStateCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::SetHeroComponentStateCommand>();
                c->SetState(f.Bool("state"));
                return c;
            }),
        CommandEntry<InGame::SetItemCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::SetItemCommand>();
                c->SetItemId(f.Int("itemId"));
                // Falls back to 0, while the hero levels read above fall back to 1.
                c->SetItemLevel(f.IntOr("itemLevel", 0));
                c->SetState(
                    f.Enum<Item::ItemSlotState>("state", {{"Empty", Item::ItemSlotState::Empty},
                                                          {"CoolDown", Item::ItemSlotState::CoolDown},
                                                          {"Activated", Item::ItemSlotState::Activated}}));
                return c;
            }),
        CommandEntry<InGame::SetSkillGaugeCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::SetSkillGaugeCommand>();
                c->SetSkillGaugeToSet(f.Float("skillGaugeToSet"));
                return c;
            }),
        CommandEntry<InGame::TriggerCollisionCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<InGame::TriggerCollisionCommand>();
                c->SetTargetTriggerNumber(f.Int("targetTriggerNumber"));
                return c;
            }),
        CommandEntry<OutGameDialogCommand>(
            [](const TutorialAssetFields& f)
            {
                auto c = std::make_unique<OutGameDialogCommand>();
                c->SetRemainUIAfterFinished(f.BoolOr("remainUIAfterFinished", false));
                const TutorialAssetFields data(f.Child("dialogData", nlohmann::json::value_t::object),
                                               f.Path(), f.Where() + ".dialogData");
                // The same call as for DialogUIWithTargetCommand, but this command's data type
                // selects the overload that reads a layer and a path.
                ReadDialogData(data, c->DialogData());
                return c;
            }),
    };
    return commands;
}

// Shared by conditions and commands; the kind serves only the failure text. The map arrives as an
// argument and is therefore built, with its classes registered, before the body resolves a name.
template <class T>
std::unique_ptr<T> Make(const TutorialAssetFields& fields, const std::map<std::type_index, Maker<T>>& makers,
                        const char* kind)
{
    const std::string name = fields.String("class");
    const std::optional<Tools::SystemType> type = Tools::TypeRegistry::Resolve(name);
    // A name that does not resolve is treated like a type without a maker, so the one test below
    // covers both. A command class named where a condition is expected resolves but is not in the
    // map, and fails as well.
    const auto found = type ? makers.find(type->Index()) : makers.end();
    if (found == makers.end())
    {
        fields.Fail("class", std::string("names no ") + kind + " class: \"" + name + "\"");
    }
    std::unique_ptr<T> made = found->second(fields);
    // Set after the maker has run, so no maker has to care about the name. Without a "name" field
    // the class's full name is used; the type has a value here, as a maker was found by it.
    made->SetName(fields.StringOr("name", type->FullName()));
    return made;
}

} // namespace

// Returns a condition that the caller owns, built and named but not yet evaluated: its flag is
// still false.
std::unique_ptr<TutorialCondition> TutorialAssetClasses::MakeCondition(const TutorialAssetFields& fields)
{
    return Make(fields, Conditions(), "condition");
}

// Returns a command that the caller owns; making it runs nothing, as Execute is left to the
// caller.
std::unique_ptr<TutorialCommand> TutorialAssetClasses::MakeCommand(const TutorialAssetFields& fields)
{
    return Make(fields, Commands(), "command");
}

} // namespace Vantrel::Engine::Tutorial
