/*
 * Turns a click on a text into opening the link under the pointer. Awake settles which text is
 * watched, and OnPointerClick maps the pointer position to a link index and that index to an
 * address.
 */
#include "ui/title/TextLinkHandler.h"

#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TextLinks.h"

namespace Vantrel::UI
{

TextLinkHandler::TextLinkHandler(const TextLinkHandler& other)
    : IEventSystemHandler(other), Cloneable(other), IPointerClickHandler(other),
      _textHasLink(other._textHasLink)
{
}

void TextLinkHandler::Awake()
{
    if (_textHasLink.Get() == nullptr)
    {
        _textHasLink = Platform::Ref<Platform::Text>(gameObject().GetComponent<Platform::Text>());
    }
}

void TextLinkHandler::OnPointerClick(Platform::PointerEventData& eventData)
{
    const Platform::Text* text = _textHasLink.Get();
    if (text == nullptr)
    {
        return;
    }
    // The hit test gets a null camera when there is no screen manager.
    const Platform::Camera* camera =
        Core::UIManager::HasInstance() ? Core::UIManager::Instance().UICamera() : nullptr;
    const int link = Platform::TextLinks::FindLinkAt(*text, eventData.Position(), camera);
    // A negative index means that the click hit no link; 0 is already the first link.
    if (link < 0)
    {
        return;
    }
    // Recorded before opening, so LastOpened names the address even if the system refuses it.
    _lastOpened = Platform::TextLinks::LinkId(*text, link);
    Platform::Application::OpenURL(_lastOpened);
}

} // namespace Vantrel::UI
