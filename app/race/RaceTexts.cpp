/*
 * Builds one canvas that outlives scene switches and keeps a single centred text on it equal to
 * the monitor's result text. The constructor creates both once; Update then pulls the string, and
 * Result reads back what the text holds. The text is held by a Ref, so if it is gone, Update does
 * nothing and Result gives an empty string.
 */
#include "app/race/RaceTexts.h"

#include "app/race/RaceMonitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIFactory.h"

#include <string>

namespace Vantrel::App
{

namespace
{

Platform::Text& PlacedText(Platform::Transform& canvas, const char* name,
                           const std::shared_ptr<const Platform::Font>& font, Platform::Vector2 anchor,
                           Platform::Vector2 size, int fontSize, Platform::TextAnchor alignment)
{
    Platform::Text& text = Platform::UIFactory::CreateText(name, canvas, "", size);
    Platform::RectTransform& rect = Platform::UIFactory::RectOf(text.gameObject());
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    // The pivot equals the anchor, so the offset counts from that same point: an anchor left of
    // the middle gets +20 on x, one above it -20 on y, and the {0.5, 0.5} of the result table gets
    // {0, 0}.
    rect.SetAnchoredPosition({anchor.x < 0.5f ? 20.0f : 0.0f, anchor.y > 0.5f ? -20.0f : 0.0f});
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(Platform::Color::White());
    if (font)
    {
        text.SetFont(font);
    }
    return text;
}

void SetIfChanged(const Platform::Ref<Platform::Text>& ref, const std::string& value)
{
    // Writing only on a difference leaves the text untouched in frames where the result has not
    // changed.
    if (Platform::Text* text = ref.Get(); text != nullptr && text->GetText() != value)
    {
        text->SetText(value);
    }
}

} // namespace

RaceTexts::RaceTexts(const std::shared_ptr<const Platform::Font>& tableFont)
{
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("RaceTexts");
    Platform::Object::DontDestroyOnLoad(&canvas.gameObject());
    // The table's rows start at one edge, so that its columns line up.
    _result = PlacedText(canvas.transform(), "Result", tableFont, {0.5f, 0.5f}, {1040.0f, 260.0f}, 20,
                         Platform::TextAnchor::MiddleLeft);
}

RaceTexts::~RaceTexts() = default;

void RaceTexts::Update(const RaceMonitor& monitor)
{
    SetIfChanged(_result, monitor.ResultText());
}

std::string RaceTexts::Result() const
{
    const Platform::Text* text = _result.Get();
    return text != nullptr ? text->GetText() : std::string();
}

} // namespace Vantrel::App
