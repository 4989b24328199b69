/*
 * Shows one bubble for two kinds of emoji: SetItem and SetHitAction only choose the sprite, and
 * Show does the placing, mirroring, restarting and layering. Init comes first, since it supplies
 * the runner's transform, the bubble's rectangle and the hero's sprite. Clear merely deactivates
 * the object, so the bubble can be shown again without another Init.
 */
#include "ui/hud/EmojiUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/display/AtlasManager.h"
#include "items/ItemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::UI
{

EmojiUI::EmojiUI(const EmojiUI& other)
    : Cloneable(other), _horRightOffset(other._horRightOffset), _horLeftOffset(other._horLeftOffset),
      _iconImg(other._iconImg), _animator(other._animator), _canvas(other._canvas),
      _hitActionEmoji(other._hitActionEmoji)
{
}

void EmojiUI::OnCloned(const Platform::CloneMap& map)
{
    _iconImg = map.Map(_iconImg);
    _animator = map.Map(_animator);
    _canvas = map.Map(_canvas);
}

void EmojiUI::Init(std::int32_t heroId, Platform::Transform* root)
{
    _rectTransform =
        Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(&transform()));
    _root = Platform::Ref<Platform::Transform>(root);
    // A sprite already held, including one copied from the source, is kept even if the hero id
    // differs. Without a data manager the sprite stays unset and a later Init can still find it.
    if (_hitActionEmoji != nullptr || !Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::Instance().GetHero(heroId);
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    if (hero != nullptr && atlases != nullptr)
    {
        _hitActionEmoji = atlases->GetSprite(hero->HitActionEmojiPath);
    }
}

void EmojiUI::Show(std::shared_ptr<Platform::Sprite> icon, bool own)
{
    const Platform::Transform* root = _root.Get();
    // Only a forward direction with negative x counts as left; exactly 0, or no root, counts as
    // right.
    const float facing = root != nullptr && root->Forward().x < 0.0f ? -1.0f : 1.0f;
    if (Platform::RectTransform* rect = _rectTransform.Get())
    {
        Platform::Vector2 position = rect->AnchoredPosition();
        // With the default offsets, facing right gives 1.0 * 1 = 1.0 and facing left gives 1.5 *
        // -1 = -1.5.
        position.x = (facing > 0.0f ? _horLeftOffset : _horRightOffset) * facing;
        rect->SetAnchoredPosition(position);
    }
    Platform::Vector3 scale = transform().LocalScale();
    scale.x = facing;
    transform().SetLocalScale(scale);
    gameObject().SetActive(true);
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Rebind();
    }
    if (Platform::Image* image = _iconImg.Get())
    {
        // A null icon is passed on as well, so a failed lookup does not leave the previous emoji's
        // sprite in the bubble.
        image->SetSprite(std::move(icon));
    }
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetSortingOrder(own ? 1 : 0);
    }
}

void EmojiUI::SetItem(std::int32_t itemId, bool hasInputAuthority)
{
    const Engine::Item::ItemManager* items = Engine::Item::ItemManager::Current();
    Show(items != nullptr ? items->GetItemSprite(itemId) : nullptr, hasInputAuthority);
}

void EmojiUI::SetHitAction(bool hasInputAuthority)
{
    Show(_hitActionEmoji, hasInputAuthority);
}

void EmojiUI::Clear()
{
    gameObject().SetActive(false);
}

} // namespace Vantrel::UI
