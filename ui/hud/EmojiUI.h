#pragma once

#include "hero/ui/IEmojiUI.h"
#include "platform/anim/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI
{

// The emoji bubble over a runner: the icon of the item it just used, or its hero's hit-action emoji. The
// bubble sits beside the runner on the side it faces and mirrors with it; the own runner's bubble draws
// above the others'. Each showing starts the bubble's animation from the beginning.
class EmojiUI final : public Platform::Cloneable<EmojiUI>, public Engine::IEmojiUI
{
public:
    EmojiUI() = default;
    EmojiUI(const EmojiUI& other);

    void Init(std::int32_t heroId, Platform::Transform* root) override;
    void SetItem(std::int32_t itemId, bool hasInputAuthority) override;
    void SetHitAction(bool hasInputAuthority) override;
    void Clear() override;

    const std::shared_ptr<Platform::Sprite>& HitActionEmoji() const { return _hitActionEmoji; }
    void SetIconImage(Platform::Image* image) { _iconImg = Platform::Ref<Platform::Image>(image); }
    VANTREL_SETTER_FIELD(EmojiUI, "iconImg", SetIconImage);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Show(std::shared_ptr<Platform::Sprite> icon, bool own);

    float _horRightOffset = 1.5f;
    VANTREL_FIELD(EmojiUI, _horRightOffset);
    float _horLeftOffset = 1.0f;
    VANTREL_FIELD(EmojiUI, _horLeftOffset);
    Platform::Ref<Platform::Image> _iconImg;
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(EmojiUI, _animator);
    Platform::Ref<Platform::Canvas> _canvas;
    VANTREL_FIELD(EmojiUI, _canvas);
    std::shared_ptr<Platform::Sprite> _hitActionEmoji;
    Platform::Ref<Platform::Transform> _root;
    Platform::Ref<Platform::RectTransform> _rectTransform;
};

} // namespace Vantrel::UI
