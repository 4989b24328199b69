#include "app/race/RaceTexts.h"

#include "app/race/RaceMonitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIFactory.h"

#include <cmath>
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

std::string StatusOf(const RaceMonitor& monitor)
{
    switch (monitor.Phase())
    {
    case Engine::GamePhase::Countdown:
        return "Get ready...";
    case Engine::GamePhase::Running:
        return monitor.PhaseSeconds() < 1.5f ? "Go!" : "Race";
    case Engine::GamePhase::RoundResult:
        return "Round over";
    case Engine::GamePhase::POTG:
    case Engine::GamePhase::GameResult:
        return "Race over";
    default:
        return "Loading...";
    }
}

} // namespace

RaceTexts::RaceTexts(const std::shared_ptr<const Platform::Font>& font)
{
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("RaceTexts");
    Platform::Object::DontDestroyOnLoad(&canvas.gameObject());
    Platform::Transform& root = canvas.transform();
    _status = PlacedText(root, "Status", font, {0.5f, 1.0f}, {600.0f, 60.0f}, 40,
                         Platform::TextAnchor::UpperCenter);
    _ranks =
        PlacedText(root, "Ranks", font, {0.0f, 1.0f}, {420.0f, 200.0f}, 24, Platform::TextAnchor::UpperLeft);
    _result = PlacedText(root, "Result", font, {0.5f, 0.5f}, {1100.0f, 260.0f}, 22,
                         Platform::TextAnchor::MiddleCenter);
}

void RaceTexts::Update(const RaceMonitor& monitor)
{
    if (Platform::Text* status = _status.Get())
    {
        status->SetText(StatusOf(monitor));
    }
    if (Platform::Text* ranks = _ranks.Get())
    {
        ranks->SetText(monitor.RankText());
    }
    if (Platform::Text* result = _result.Get())
    {
        result->SetText(monitor.ResultText());
    }
}

} // namespace Vantrel::App
