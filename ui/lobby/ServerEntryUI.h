#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// A row of a server list: the server's id with its region, title and status texts and a button. It has no
// behaviour of its own.
class ServerEntryUI final : public Platform::Cloneable<ServerEntryUI>
{
public:
    const std::string& ServerId() const { return _serverId; }
    void SetServerId(std::string serverId) { _serverId = std::move(serverId); }

    Platform::Text* Region() const { return _region.Get(); }
    Platform::Text* Title() const { return _title.Get(); }
    Platform::Text* Status() const { return _status.Get(); }
    Platform::Button* Button() const { return _button.Get(); }

private:
    std::string _serverId;
    Platform::Ref<Platform::Text> _region;
    VANTREL_FIELD_NAMED(ServerEntryUI, _region, "Region");
    Platform::Ref<Platform::Text> _title;
    VANTREL_FIELD_NAMED(ServerEntryUI, _title, "Title");
    Platform::Ref<Platform::Text> _status;
    VANTREL_FIELD_NAMED(ServerEntryUI, _status, "Status");
    Platform::Ref<Platform::Button> _button;
    VANTREL_FIELD_NAMED(ServerEntryUI, _button, "Button");
};

} // namespace Vantrel::UI::Lobby
