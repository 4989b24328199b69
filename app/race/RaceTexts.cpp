#include "app/race/RaceTexts.h"

#include "app/race/CountdownSeconds.h"
#include "app/race/RaceMonitor.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "modes/sync/CountdownSyncManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/TickTimer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIFactory.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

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

void SetIfChanged(const Platform::Ref<Platform::Text>& ref, const std::string& value)
{
    if (Platform::Text* text = ref.Get(); text != nullptr && text->GetText() != value)
    {
        text->SetText(value);
    }
}

std::string TextOf(const Platform::Ref<Platform::Text>& ref)
{
    const Platform::Text* text = ref.Get();
    return text != nullptr ? text->GetText() : std::string();
}

// Every runner in play, in rank order (before the first ranking, in player order), one a line.
std::string RanksNow()
{
    std::vector<const Engine::IAgent*> agents;
    for (const Engine::IAgent* agent : Engine::AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->IsValid())
        {
            agents.push_back(agent);
        }
    }
    std::sort(agents.begin(), agents.end(),
              [](const Engine::IAgent* a, const Engine::IAgent* b)
              {
                  const int rankA = a->Rank() > 0 ? a->Rank() : 1000;
                  const int rankB = b->Rank() > 0 ? b->Rank() : 1000;
                  return rankA != rankB ? rankA < rankB
                                        : a->PlayerRef().PlayerId() < b->PlayerRef().PlayerId();
              });
    std::string text;
    for (const Engine::IAgent* agent : agents)
    {
        const Engine::IPlayer* player = Engine::PlayerManager::Get(agent->PlayerRef());
        std::string name = player != nullptr ? player->PlayerName() : std::string();
        if (name.empty())
        {
            name = "runner " + std::to_string(agent->PlayerRef().PlayerId());
        }
        text += (agent->Rank() > 0 ? std::to_string(agent->Rank()) : std::string("-")) + ". " + name;
        if (agent->IsLocal())
        {
            text += " (you)";
        }
        text += "  checkpoint " + std::to_string(agent->TotalCheckPointIndex());
        if (agent->IsDead())
        {
            text += "  out";
        }
        text += "\n";
    }
    return text;
}

} // namespace

RaceTexts::RaceTexts(const std::shared_ptr<const Platform::Font>& font,
                     const std::shared_ptr<const Platform::Font>& tableFont)
{
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("RaceTexts");
    Platform::Object::DontDestroyOnLoad(&canvas.gameObject());
    Platform::Transform& root = canvas.transform();
    _status = PlacedText(root, "Status", font, {0.5f, 1.0f}, {600.0f, 60.0f}, 40,
                         Platform::TextAnchor::UpperCenter);
    _ranks =
        PlacedText(root, "Ranks", font, {0.0f, 1.0f}, {480.0f, 200.0f}, 24, Platform::TextAnchor::UpperLeft);
    // The table's rows start at one edge, so that its columns line up.
    _result = PlacedText(root, "Result", tableFont, {0.5f, 0.5f}, {1040.0f, 260.0f}, 20,
                         Platform::TextAnchor::MiddleLeft);
}

RaceTexts::~RaceTexts() = default;

void RaceTexts::Update(const RaceMonitor& monitor)
{
    if (monitor.Phase() != _phase)
    {
        _phase = monitor.Phase();
        _countdownBegan.reset();
    }
    if (_phase == Engine::GamePhase::Countdown && !_countdownBegan)
    {
        FindCountdown();
        const Engine::CountdownSyncManager* manager = _countdown.Get();
        if (const Platform::Net::NetworkRunner* runner = manager != nullptr ? manager->Runner() : nullptr)
        {
            _countdownBegan = runner->Tick().Raw;
        }
    }
    SetIfChanged(_status, StatusOf(monitor));
    SetIfChanged(_ranks, monitor.IsOver() ? std::string() : RanksNow());
    SetIfChanged(_result, monitor.ResultText());
}

std::string RaceTexts::Status() const
{
    return TextOf(_status);
}

std::string RaceTexts::Ranks() const
{
    return TextOf(_ranks);
}

std::string RaceTexts::Result() const
{
    return TextOf(_result);
}

std::string RaceTexts::StatusOf(const RaceMonitor& monitor)
{
    switch (monitor.Phase())
    {
    case Engine::GamePhase::Countdown:
        if (const std::optional<int> seconds = CountdownSeconds())
        {
            return *seconds > 0 ? std::to_string(*seconds) : std::string("Go!");
        }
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

void RaceTexts::FindCountdown()
{
    if (_countdown.Get() == nullptr)
    {
        _countdown = Platform::Ref<Engine::CountdownSyncManager>(
            Platform::Object::FindObjectOfType<Engine::CountdownSyncManager>());
    }
}

std::optional<int> RaceTexts::CountdownSeconds()
{
    FindCountdown();
    const Engine::CountdownSyncManager* manager = _countdown.Get();
    const Platform::Net::NetworkRunner* runner = manager != nullptr ? manager->Runner() : nullptr;
    if (runner == nullptr)
    {
        return std::nullopt;
    }
    // The timer holds a short margin beyond the seconds shown, so that every peer starts together.
    const int shown = static_cast<int>(std::ceil(manager->CountDownUI().CountdownFrom()));
    return CountdownSeconds::Shown(manager->_countdownTimer.Get().TargetTick().Raw, _countdownBegan,
                                   runner->Tick().Raw, runner->DeltaTime(), shown);
}

} // namespace Vantrel::App
