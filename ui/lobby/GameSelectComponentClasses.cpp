/*
 * Ties the names written in prefab descriptions to C++ component types, with one registration per
 * type on the registry the caller passes in.
 */
#include "ui/lobby/GameSelectComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/CustomLevelSlotAlpha.h"
#include "ui/lobby/CustomLevelSlot_Old.h"
#include "ui/lobby/CustomLevelUI_Old.h"
#include "ui/lobby/GameSelectSlot.h"
#include "ui/lobby/GameSelectUI.h"
#include "ui/lobby/SampleHorizontalSlotUI.h"
#include "ui/lobby/SampleVerticalSlotUI.h"
#include "ui/lobby/ScrollListSampleUI.h"
#include "ui/lobby/TimeAttackSlot.h"
#include "ui/lobby/TimeAttackUI.h"
#include "ui/lobby/TutorialVideoUI_Old.h"

namespace Vantrel::UI::Lobby
{

void GameSelectComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The string is the lookup key and is not derived from the type: renaming a class here leaves
    // prefabs working as long as its string stays the same.
    registry.Register<GameSelectSlot>("GameSelectSlot");
    registry.Register<GameSelectUI>("GameSelectUI");
    registry.Register<TimeAttackSlot>("TimeAttackSlot");
    registry.Register<TimeAttackUI>("TimeAttackUI");
    registry.Register<CustomLevelUI_Old>("CustomLevelUI_Old");
    registry.Register<CustomLevelSlot_Old>("CustomLevelSlot_Old");
    registry.Register<CustomLevelSlotAlpha>("CustomLevelSlotAlpha");
    // The sample types sit in a nested namespace, but their names carry no qualifier, so they must
    // differ from the other names in this list.
    registry.Register<Sample::ScrollListSampleUI>("ScrollListSampleUI");
    registry.Register<Sample::SampleVerticalSlotUI>("SampleVerticalSlotUI");
    registry.Register<Sample::SampleHorizontalSlotUI>("SampleHorizontalSlotUI");
    registry.Register<TutorialVideoUI_Old>("TutorialVideoUI_Old");
}

} // namespace Vantrel::UI::Lobby
