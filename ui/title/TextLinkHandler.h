#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI
{

// A text whose links (<link=address>) open in the system browser when clicked. Without a text named, it
// handles the text on its own object. The screen manager's UI camera sees the text.
class TextLinkHandler final : public Platform::Cloneable<TextLinkHandler>,
                              public Platform::IPointerClickHandler
{
public:
    TextLinkHandler() = default;
    TextLinkHandler(const TextLinkHandler& other);

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    // The address opened last (empty before the first).
    const std::string& LastOpened() const { return _lastOpened; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Text> _textHasLink;
    VANTREL_FIELD(TextLinkHandler, _textHasLink);
    std::string _lastOpened;
};

} // namespace Vantrel::UI
