/*
 * Fills a component registry with the level editor's classes, each under a text name. A prefab
 * description refers to a class by that text, so the strings are a contract with the data: a
 * misspelt one still compiles, and renaming a C++ class does not require changing its string. The
 * entries fall into two groups, those registered with a base class as second template argument and
 * those registered alone.
 */
#include "editor/EditorComponentClasses.h"

#include "editor/UserLevelEditorBehaviour.h"
#include "editor/kinds/InteractionPlacementTemplate.h"
#include "editor/ui/InteractionBeltDirectionSlot.h"
#include "editor/ui/InteractionBotDifficultyTypeSlot.h"
#include "editor/ui/InteractionBotTriggerTypeSlot.h"
#include "editor/ui/InteractionDetailPanel.h"
#include "editor/ui/InteractionDuplicateSlot.h"
#include "editor/ui/InteractionDurationSlot.h"
#include "editor/ui/InteractionForceSlot.h"
#include "editor/ui/InteractionGroupIDSlot.h"
#include "editor/ui/InteractionLengthSlot.h"
#include "editor/ui/InteractionNumberSlot.h"
#include "editor/ui/InteractionPathSlot.h"
#include "editor/ui/InteractionPatrolSlot.h"
#include "editor/ui/InteractionPitchLevelSlot.h"
#include "editor/ui/InteractionProjectileSlot.h"
#include "editor/ui/InteractionProjectileSlotToggle.h"
#include "editor/ui/InteractionRateSlot.h"
#include "editor/ui/InteractionSignalTypeSlot.h"
#include "editor/ui/InteractionSkillLevelSlot.h"
#include "editor/ui/InteractionSmallBoostTypeSlot.h"
#include "editor/ui/InteractionSpeedSlot.h"
#include "editor/ui/InteractionTriggerSlot.h"
#include "editor/ui/InteractionWidthSlot.h"
#include "editor/ui/ObjectSelectButtonSlot.h"
#include "editor/ui/TileSelectButtonSlot.h"
#include "editor/ui/UserLevelEditorUI.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Writes into the caller's registry and keeps no state of its own. The names can be resolved
// through this method's work only once it has run, so call it before creating prefabs that use
// them.
void EditorComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The registered name differs from the class. UserLevelEditorController is also the name of a
    // separate C++ class, which the behaviour creates in Awake and which is not itself a component
    // here. Changing this string to match the class would break descriptions that use it.
    registry.Register<UserLevelEditorBehaviour>("UserLevelEditorController");
    registry.Register<InteractionPlacementTemplate>("InteractionPlacementTemplate");
    // The ten stepper slots, from here to the force slot, also name InteractionStepperSlotBase. A
    // new slot derived from that base should follow the same form, so that it is registered with
    // its base like the others.
    registry.Register<InteractionDurationSlot, InteractionStepperSlotBase>("InteractionDurationSlot");
    registry.Register<InteractionRateSlot, InteractionStepperSlotBase>("InteractionRateSlot");
    registry.Register<InteractionNumberSlot, InteractionStepperSlotBase>("InteractionNumberSlot");
    registry.Register<InteractionSkillLevelSlot, InteractionStepperSlotBase>("InteractionSkillLevelSlot");
    registry.Register<InteractionGroupIDSlot, InteractionStepperSlotBase>("InteractionGroupIDSlot");
    registry.Register<InteractionWidthSlot, InteractionStepperSlotBase>("InteractionWidthSlot");
    registry.Register<InteractionLengthSlot, InteractionStepperSlotBase>("InteractionLengthSlot");
    registry.Register<InteractionPitchLevelSlot, InteractionStepperSlotBase>("InteractionPitchLevelSlot");
    registry.Register<InteractionSpeedSlot, InteractionStepperSlotBase>("InteractionSpeedSlot");
    registry.Register<InteractionForceSlot, InteractionStepperSlotBase>("InteractionForceSlot");
    registry.Register<InteractionBeltDirectionSlot>("InteractionBeltDirectionSlot");
    registry.Register<InteractionSignalTypeSlot>("InteractionSignalTypeSlot");
    registry.Register<InteractionPatrolSlot>("InteractionPatrolSlot");
    registry.Register<InteractionBotTriggerTypeSlot>("InteractionBotTriggerTypeSlot");
    registry.Register<InteractionBotDifficultyTypeSlot>("InteractionBotDifficultyTypeSlot");
    registry.Register<InteractionSmallBoostTypeSlot>("InteractionSmallBoostTypeSlot");
    registry.Register<InteractionProjectileSlot>("InteractionProjectileSlot");
    // The toggle is a component class in its own right, so it needs its own entry beside the
    // projectile slot.
    registry.Register<InteractionProjectileSlotToggle>("InteractionProjectileSlotToggle");
    registry.Register<InteractionDuplicateSlot>("InteractionDuplicateSlot");
    registry.Register<InteractionPathSlot>("InteractionPathSlot");
    registry.Register<InteractionTriggerSlot>("InteractionTriggerSlot");
    registry.Register<InteractionDetailPanel>("InteractionDetailPanel");
    registry.Register<UserLevelEditorUI>("UserLevelEditorUI");
    registry.Register<ObjectSelectButtonSlot>("ObjectSelectButtonSlot");
    registry.Register<TileSelectButtonSlot>("TileSelectButtonSlot");
}

} // namespace Vantrel::Engine::UserLevelEditor
