#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/RemovalFeedback.h"
#include "platform/toolkit/TextAlphaFeedback.h"
#include "platform/ui/Text.h"
#include "session/scenes/IUIObject.h"

#include <string>

namespace Vantrel::UI
{

// A floating text over a place of the race ("Break!", damage numbers): placed at the main camera's screen
// point of its world position, faded and put away by its feedback player's text-alpha and removal steps
// after the showing's duration. While the game runs in slow motion (time scale below 1) it follows its world
// position each frame; at normal speed it stays where it was placed. The level scene's copy makes the pool
// of four the handler takes from and hides itself.
class WorldEffectTextUI final : public Platform::Cloneable<WorldEffectTextUI>, public Engine::IUIObject
{
public:
    static constexpr const char* PoolName = "WorldEffectTextUI";
    static constexpr int PoolSize = 4;

    WorldEffectTextUI() = default;
    WorldEffectTextUI(const WorldEffectTextUI& other);

    void Initialization(Platform::Transform& uiLayer, Platform::GameObject& original) override;
    void Show(const Platform::Vector3& worldPosition, const std::string& text, const Platform::Color& color,
              float duration);
    // A preview: "Dead!!" at the world origin, faded and removed after two seconds.
    void Test();

    const Platform::Vector3& InitialPosition() const { return _initialPosition; }
    const Platform::Text* Label() const { return _text.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Place();

    Platform::Ref<Platform::FeedbackPlayer> _mmPlayer;
    VANTREL_FIELD(WorldEffectTextUI, _mmPlayer);
    Platform::Ref<Platform::Text> _text;
    VANTREL_FIELD(WorldEffectTextUI, _text);

    Platform::Vector3 _initialPosition;
    Platform::Ref<Platform::TextAlphaFeedback> _fade;
    Platform::Ref<Platform::RemovalFeedback> _removal;
};

} // namespace Vantrel::UI
