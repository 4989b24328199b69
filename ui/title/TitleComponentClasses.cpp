#include "ui/title/TitleComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/EnterNickNameUI.h"
#include "ui/title/AgreementUI.h"
#include "ui/title/PatchUI.h"

namespace Vantrel::UI
{

void TitleComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<AgreementUI>("AgreementUI");
    registry.Register<PatchUI>("PatchUI");
    registry.Register<Lobby::EnterNickNameUI>("EnterNickNameUI");
}

} // namespace Vantrel::UI
