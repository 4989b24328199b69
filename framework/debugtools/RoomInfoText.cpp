/*
 * Keeps the map name delivered by room events and copies it to the text in Update. Events arrive
 * only while the component is enabled, but the stored name outlasts a disable. In release builds
 * the shown string stays empty, so Update blanks the text.
 */
#include "framework/debugtools/RoomInfoText.h"

#include "framework/debugtools/IDebugToolServices.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Text.h"

namespace Vantrel::VTDebug
{

void RoomInfoText::OnEnable()
{
    Platform::EventBus::Register<RoomInfoEvent>(*this);
}

void RoomInfoText::OnDisable()
{
    Platform::EventBus::Unregister<RoomInfoEvent>(*this);
}

void RoomInfoText::OnEvent(const RoomInfoEvent& event)
{
    if (event.EventType == RoomInfoEvent::E::UpdateRoom)
    {
        SetRoomInfo(event.RoomInfo);
    }
    else if (event.EventType == RoomInfoEvent::E::ClearRoom)
    {
        ClearRoomInfo();
    }
}

void RoomInfoText::Update()
{
    Platform::Text* text = _text.Get();
    if (text == nullptr)
    {
        return;
    }
    std::string shown;
#if VANTREL_DEVELOPMENT_BUILD
    const Tools::IDebugToolServices* services = Tools::DebugToolServices::Get();
    const auto scene = services != nullptr ? services->CurrentSceneType() : std::nullopt;
    if (scene.has_value() && EnabledSceneTypes.contains(*scene))
    {
        shown = _textString.value_or(std::string());
    }
#endif
    // Update runs every frame, so the text is set only when it differs.
    if (text->GetText() != shown)
    {
        text->SetText(shown);
    }
}

} // namespace Vantrel::VTDebug
