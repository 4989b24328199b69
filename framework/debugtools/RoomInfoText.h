#pragma once

#include "framework/debugtools/DebugSceneType.h"
#include "framework/debugtools/RoomInfoEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"

#include <optional>
#include <set>
#include <string>

namespace Vantrel::Platform
{
class Text;
}

namespace Vantrel::VTDebug
{

// Shows the current room's map name in the loading scene, the match lobby, the match and the test room, and
// the empty text elsewhere or without a scene manager.
class RoomInfoText : public Platform::Behaviour, public Platform::EventListener<RoomInfoEvent>
{
public:
    static inline std::set<Tools::DebugSceneType> EnabledSceneTypes{
        Tools::DebugSceneType::LOADING, Tools::DebugSceneType::GAME_LOBBY, Tools::DebugSceneType::IN_GAME,
        Tools::DebugSceneType::TEST_ROOM};

    void SetText(Platform::Text* text) { _text = text; }
    void SetRoomInfo(const DebugRoomInfo& info) { _textString = info.MapName; }
    void ClearRoomInfo() { _textString = std::string(); }
    const std::optional<std::string>& TextString() const { return _textString; }

    void OnEvent(const RoomInfoEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Platform::Ref<Platform::Text> _text;
    std::optional<std::string> _textString;
};

} // namespace Vantrel::VTDebug
