#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

#include <string>

namespace Vantrel::UI
{

// Opens the terms-of-service page in the system browser; the button on its object (if any) does it.
class OpenTOS final : public Platform::Cloneable<OpenTOS>
{
public:
    // The game's terms-of-service page, unless the layout names another.
    static constexpr const char* DefaultTermsUrl = "https://vantrel.game/legal/terms";

    OpenTOS() = default;
    OpenTOS(const OpenTOS& other);

    bool OpenUrl();
    const std::string& Url() const { return _url; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _url = DefaultTermsUrl;
    VANTREL_FIELD(OpenTOS, _url);
    Platform::UIEvent<>::ListenerId _listener{};
    Platform::Ref<Platform::Button> _listened;
};

} // namespace Vantrel::UI
