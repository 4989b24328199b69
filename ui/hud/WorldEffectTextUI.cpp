/*
 * Puts a text at the screen point of a world position and lets a feedback player fade and remove
 * it. Initialization makes the pool; after that each Show rewrites the position, times, text and
 * colour of a reused copy before it plays the feedback.
 */
#include "ui/hud/WorldEffectTextUI.h"

#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/hud/ScreenPoint.h"

namespace Vantrel::UI
{

// The fade and removal steps are not copied, because Awake finds them below the feedback player.
WorldEffectTextUI::WorldEffectTextUI(const WorldEffectTextUI& other)
    : Cloneable(other), Engine::IUIObject(), _mmPlayer(other._mmPlayer), _text(other._text)
{
}

void WorldEffectTextUI::OnCloned(const Platform::CloneMap& map)
{
    // The copied references still name the source's objects; without the mapping a copy would
    // write to the source's label.
    _mmPlayer = map.Map(_mmPlayer);
    _text = map.Map(_text);
}

void WorldEffectTextUI::Awake()
{
    if (Platform::FeedbackPlayer* player = _mmPlayer.Get())
    {
        _fade = player->GetComponentInChildren<Platform::TextAlphaFeedback>(true);
        _removal = player->GetComponentInChildren<Platform::RemovalFeedback>(true);
    }
}

void WorldEffectTextUI::Initialization(Platform::Transform& uiLayer, Platform::GameObject& original)
{
    Engine::PoolManager::Instance().MakePool(PoolName, &uiLayer.gameObject(), original, PoolSize);
    original.SetActive(false);
}

void WorldEffectTextUI::Show(const Platform::Vector3& worldPosition, const std::string& text,
                             const Platform::Color& color, float duration)
{
    _initialPosition = worldPosition;
    transform().SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    // Needed here because Update places the text in slow motion only.
    Place();
    if (Platform::TextAlphaFeedback* fade = _fade.Get())
    {
        // Fade length and removal delay get the same number, so with 2 the text is put away as its
        // fade ends.
        fade->Duration = duration;
    }
    if (Platform::RemovalFeedback* removal = _removal.Get())
    {
        removal->Delay = duration;
    }
    if (Platform::Text* label = _text.Get())
    {
        label->SetText(text);
        label->SetColor(color);
    }
    if (Platform::FeedbackPlayer* player = _mmPlayer.Get())
    {
        player->Play();
    }
}

void WorldEffectTextUI::Test()
{
    gameObject().SetActive(true);
    Show(Platform::Vector3(), "Dead!!", Platform::Color(1.0f, 1.0f, 1.0f, 1.0f), 2.0f);
}

void WorldEffectTextUI::Update()
{
    if (Platform::Time::TimeScale() < 1.0f)
    {
        Place();
    }
}

void WorldEffectTextUI::Place()
{
    transform().SetPosition(ScreenPoint::Of(_initialPosition));
}

} // namespace Vantrel::UI
