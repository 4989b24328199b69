/*
 * Announces a rise in rank tier. CheckMmrDiff compares the account still held by the user data
 * manager with the new one, so it has to run before the new data replaces the old. On a rise it
 * fills the screen manager's popup and opens it. From there animation events take over: they
 * switch taps on or off, a tap plays the closing state, and a later event closes the popup through
 * the screen manager.
 */
#include "ui/lobby/MmrTierIncreasePopupUI.h"

#include "data/tables/MmrTierData.h"
#include "data/tables/MmrTierDataExtension.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/StringExtensions.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace Vantrel::UI::Lobby
{

// The state name is hashed once here, and a tap plays the state by that hash.
MmrTierIncreasePopupUI::MmrTierIncreasePopupUI()
    : _closingAnimHash(Platform::Animator::StringToHash(kClosingState))
{
}

// The touch flag is not copied, so a clone ignores taps until its own animation enables them. The
// clone does not become the shared instance here; that is left to Awake.
MmrTierIncreasePopupUI::MmrTierIncreasePopupUI(const MmrTierIncreasePopupUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      IMmrTierIncreasePopup(other), Platform::IPointerClickHandler(other), Platform::IAnimationEventHandler(
                                                                               other),
      _layerType(other._layerType), _imgTierIcon(other._imgTierIcon), _imgSubTierIcon(other._imgSubTierIcon),
      _imgTierFrame(other._imgTierFrame), _txtTierName(other._txtTierName),
      _tierGradeColors(other._tierGradeColors), _animator(other._animator),
      _closingAnimHash(other._closingAnimHash)
{
}

// Clears the shared instance when this popup holds it, which also covers an object that is deleted
// without OnDestroy. The comparison keeps a clone or a second popup from removing another one's
// registration.
MmrTierIncreasePopupUI::~MmrTierIncreasePopupUI()
{
    if (IMmrTierIncreasePopup::Instance() == this)
    {
        IMmrTierIncreasePopup::SetInstance(nullptr);
    }
}

void MmrTierIncreasePopupUI::Awake()
{
    // A popup registered before this one (a test's stand-in) keeps its place.
    if (IMmrTierIncreasePopup::Instance() == nullptr)
    {
        IMmrTierIncreasePopup::SetInstance(this);
    }
    // The object stays hidden until the screen manager opens it, while the shared instance remains
    // reachable for CheckMmrDiff.
    gameObject().SetActive(false);
}

void MmrTierIncreasePopupUI::OnDestroy()
{
    if (IMmrTierIncreasePopup::Instance() == this)
    {
        IMmrTierIncreasePopup::SetInstance(nullptr);
    }
}

void MmrTierIncreasePopupUI::CheckMmrDiff(const Engine::UserData& userData)
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    const std::shared_ptr<const Engine::UserData> held =
        accounts != nullptr ? accounts->UserDataPtr() : nullptr;
    if (held == nullptr || !Core::UIManager::HasInstance())
    {
        return;
    }
    try
    {
        const Engine::Data::MmrTierData& before = Engine::Data::MmrTierData::GetTierData(held->Mmr());
        const Engine::Data::MmrTierData& after = Engine::Data::MmrTierData::GetTierData(userData.Mmr());
        // Rows are compared by address, so two MMR values inside one tier count as no change even
        // when the number grew. The second test rules out a fall into a lower tier, which also
        // changes the row.
        if (&before == &after || userData.Mmr() <= held->Mmr())
        {
            return;
        }
    }
    catch (const std::out_of_range&)
    {
        // No tier table: no tier to rise into.
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    if (MmrTierIncreasePopupUI* popup = screens.GetUI<MmrTierIncreasePopupUI>())
    {
        // Filled before opening, so the popup does not appear with the content of an earlier rise.
        // This row lookup already succeeded above for the same MMR.
        popup->SetMmr(userData.Mmr());
        (void)screens.OpenUI<MmrTierIncreasePopupUI>();
    }
}

void MmrTierIncreasePopupUI::SetMmr(double mmrOrdinal)
{
    const Engine::Data::MmrTierData& row = Engine::Data::MmrTierData::GetTierData(mmrOrdinal);
    const bool atlases = Core::AtlasManager::HasInstance();
    if (Platform::Image* icon = _imgTierIcon.Get(); icon != nullptr && atlases)
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(row.IconPath));
    }
    if (Platform::Text* name = _txtTierName.Get())
    {
        name->SetText(Engine::Data::MmrTierDataExtension::GetName(row));
    }
    if (Platform::Image* subIcon = _imgSubTierIcon.Get())
    {
        std::shared_ptr<Platform::Sprite> sprite;
        if (atlases && !Tools::StringExtensions::IsNullOrWhiteSpace(row.SubTierIconPath))
        {
            sprite = Core::AtlasManager::Instance().GetSprite(row.SubTierIconPath);
        }
        // The icon is hidden when the row names no sub-tier picture or no sprite is found;
        // otherwise a picture set for an earlier tier would remain visible.
        subIcon->gameObject().SetActive(sprite != nullptr);
        if (sprite != nullptr)
        {
            subIcon->SetSprite(std::move(sprite));
        }
    }
    const int grade = row.MainTierGrade;
    // Grades count from 1 and the colours from 0, so grade 3 takes the colour at index 2. A grade
    // of 0 or beyond the list leaves the frame's colour as it was.
    if (Platform::Image* frame = _imgTierFrame.Get();
        frame != nullptr && grade >= 1 && static_cast<std::size_t>(grade) <= _tierGradeColors.size())
    {
        frame->SetColor(_tierGradeColors[static_cast<std::size_t>(grade - 1)]);
    }
}

void MmrTierIncreasePopupUI::OnPointerClick(Platform::PointerEventData& /*eventData*/)
{
    if (!isTouchEnabled)
    {
        return;
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        // Plays the closing state on layer 0 from its beginning. The popup is not closed here;
        // that waits for the "OnAnimFinished" event.
        animator->Play(_closingAnimHash, 0, 0.0f);
    }
}

void MmrTierIncreasePopupUI::OnAnimFinished()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<MmrTierIncreasePopupUI>();
    }
}

// The names are matched as text against the events in the clips, so both sides must change
// together. For "SetTouchEnabled", 0 blocks taps and any other integer allows them. False tells
// the caller that the event was not handled here.
bool MmrTierIncreasePopupUI::OnAnimationEvent(const Platform::AnimationEvent& animationEvent)
{
    if (animationEvent.functionName == "SetTouchEnabled")
    {
        isTouchEnabled = animationEvent.intParameter != 0;
        return true;
    }
    if (animationEvent.functionName == "OnAnimFinished")
    {
        OnAnimFinished();
        return true;
    }
    return false;
}

} // namespace Vantrel::UI::Lobby
