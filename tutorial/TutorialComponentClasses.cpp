/*
 * Binds seven component classes to the names that prefab descriptions use, then asks SystemType
 * for the six tutorial screens among them. Both happen in the one static call, so a prefab
 * description that names one of these classes depends on it having run.
 */
#include "tutorial/TutorialComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/toolkit/ScreenFader.h"
#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/InGameDialogUI.h"
#include "tutorial/ui/InGameTutorialCompleteUI.h"
#include "tutorial/ui/InGameTutorialDeadZoneAnnounceUI.h"
#include "tutorial/ui/InGameTutorialSkipButtonUI.h"
#include "tutorial/ui/OutGameDialogUI.h"

namespace Vantrel::Engine::Tutorial
{

void TutorialComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // Each string repeats the class's own name; a changed string would no longer match prefab
    // descriptions that use the old one.
    registry.Register<UI::Tutorial::OutGameDialogUI>("OutGameDialogUI");
    registry.Register<UI::Tutorial::HighlightMaskUI>("HighlightMaskUI");
    registry.Register<UI::Tutorial::InGameDialogUI>("InGameDialogUI");
    registry.Register<UI::Tutorial::InGameTutorialSkipButtonUI>("InGameTutorialSkipButtonUI");
    registry.Register<UI::Tutorial::InGameTutorialDeadZoneAnnounceUI>("InGameTutorialDeadZoneAnnounceUI");
    registry.Register<UI::Tutorial::InGameTutorialCompleteUI>("InGameTutorialCompleteUI");
    // The fader comes from the platform toolkit and gets no SystemType call below.
    registry.Register<Platform::ScreenFader>("ScreenFader");
    // The scenes' data files and the scenarios name screens by class.
    (void)Tools::SystemType::Of<UI::Tutorial::OutGameDialogUI>();
    (void)Tools::SystemType::Of<UI::Tutorial::HighlightMaskUI>();
    (void)Tools::SystemType::Of<UI::Tutorial::InGameDialogUI>();
    (void)Tools::SystemType::Of<UI::Tutorial::InGameTutorialSkipButtonUI>();
    (void)Tools::SystemType::Of<UI::Tutorial::InGameTutorialDeadZoneAnnounceUI>();
    (void)Tools::SystemType::Of<UI::Tutorial::InGameTutorialCompleteUI>();
}

} // namespace Vantrel::Engine::Tutorial
