/*
 * Ties string keys to the C++ component types of the race presentation, in one call that fills the
 * registry passed in. Data that names a component finds its type by the string, so the string and
 * not the C++ name has to stay stable when a class is renamed.
 */
#include "levelobjects/presentation/PresentationComponentClasses.h"

#include "levelobjects/presentation/OffScreenCharacterIndicator.h"
#include "levelobjects/presentation/OffScreenIndicator.h"
#include "levelobjects/presentation/VTAimMarker.h"
#include "levelobjects/presentation/VTJoystick.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/render/VisibilityNotifier.h"
#include "platform/toolkit/BlinkFeedback.h"
#include "platform/toolkit/CameraShakeFeedback.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/PositionTween.h"
#include "platform/toolkit/TouchJoystick.h"

namespace Vantrel::Engine
{

void PresentationComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The renderer's view test the indicators listen to.
    registry.Register<Platform::VisibilityNotifier>("VisibilityNotifier");
    registry.Register<OffScreenIndicator>("OffScreenIndicator");
    // The second template argument is the C++ base of the first. In both entries that have one,
    // here and for VTJoystick, the base is registered under its own key earlier in the list.
    registry.Register<OffScreenCharacterIndicator, OffScreenIndicator>("OffScreenCharacterIndicator");
    registry.Register<Platform::TouchJoystick>("TouchJoystick");
    registry.Register<VTJoystick, Platform::TouchJoystick>("VTJoystick");
    registry.Register<VTAimMarker>("VTAimMarker");
    registry.Register<Platform::PositionTween>("PositionTween");
    registry.Register<Platform::FeedbackPlayer>("FeedbackPlayer");
    registry.Register<Platform::CameraShakeFeedback>("CameraShakeFeedback");
    registry.Register<Platform::BlinkFeedback>("BlinkFeedback");
}

} // namespace Vantrel::Engine
