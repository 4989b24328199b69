/*
 * Ties class names used in layouts to the C++ component types, so that the registry can match one
 * to the other. Register should run before any layout using these names is built.
 */
#include "ui/title/TitleComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/EnterNickNameUI.h"
#include "ui/title/AgreementUI.h"
#include "ui/title/EnableButtonInteractableOnCheckboxListTrue.h"
#include "ui/title/GoogleSigninHandler.h"
#include "ui/title/OpenTOS.h"
#include "ui/title/OpenUrl.h"
#include "ui/title/PatchUI.h"
#include "ui/title/TextLinkHandler.h"
#include "ui/title/TitleUI.h"

namespace Vantrel::UI
{

void TitleComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The names are plain strings independent of the C++ identifiers: renaming a class must leave
    // its string alone, or existing layouts no longer find it.
    registry.Register<AgreementUI>("AgreementUI");
    registry.Register<PatchUI>("PatchUI");
    registry.Register<TitleUI>("TitleUI");
    registry.Register<GoogleSigninHandler>("GoogleSigninHandler");
    registry.Register<EnableButtonInteractableOnCheckboxListTrue>(
        "EnableButtonInteractableOnCheckboxListTrue");
    registry.Register<OpenTOS>("OpenTOS");
    registry.Register<OpenUrl>("OpenUrl");
    registry.Register<TextLinkHandler>("TextLinkHandler");
    registry.Register<Lobby::EnterNickNameUI>("EnterNickNameUI");
}

} // namespace Vantrel::UI
