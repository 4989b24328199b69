#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::UI::Lobby
{

// A tappable area that closes a popup: a screen through the screen manager (by the screen's own class),
// anything else by hiding it; with the transition flag the close runs under the screen transition when the
// scene has one.
class PopupCloser final : public Platform::Cloneable<PopupCloser, Platform::UIBehaviour>,
                          public Platform::IPointerClickHandler
{
public:
    PopupCloser() = default;
    PopupCloser(const PopupCloser& other);

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    // What a tap does.
    void Close();
    void SetUiToClose(Platform::GameObject* uiToClose, bool transitionWhileClose)
    {
        _uiToClose = Platform::Ref<Platform::GameObject>(uiToClose);
        _transitionWhileClose = transitionWhileClose;
    }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void CloseNow();

    Platform::Ref<Platform::GameObject> _uiToClose;
    VANTREL_FIELD(PopupCloser, _uiToClose);
    bool _transitionWhileClose = false;
    VANTREL_FIELD(PopupCloser, _transitionWhileClose);
};

} // namespace Vantrel::UI::Lobby
