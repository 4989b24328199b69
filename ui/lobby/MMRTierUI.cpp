/*
 * Pages through the main tiers of the tier table. OnOpen finds the lowest and highest grade, then
 * shows the player's own through ShowMmrTierWithGrade, which the buttons and swipes also end in by
 * way of OnMovePrevious and OnMoveNext. That method gathers the rows for the page and keeps
 * _focusGrade and the visibility of the arrows in step. The grade limits must therefore be known
 * before the first page is shown.
 */
#include "ui/lobby/MMRTierUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/MmrTierData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// Listener ids, _wired and the paging state are left at their defaults: a copy registers its own
// listeners in Awake and must not remove those of the source.
MMRTierUI::MMRTierUI(const MMRTierUI& other)
    : Cloneable(other), Core::IBaseUI(other),
      IMMRTierUI(other), Platform::IDragHandler(other), Platform::IEndDragHandler(other),
      _layerType(other._layerType), _txtCurrentTrophies(other._txtCurrentTrophies),
      _tierInfoPageUI(other._tierInfoPageUI), _btnPrev(other._btnPrev), _btnNext(other._btnNext),
      _btnClose(other._btnClose), _dragThreshold(other._dragThreshold)
{
}

MMRTierUI::~MMRTierUI()
{
    // OnDestroy does the same; repeating it here keeps the shared pointer from outliving a screen
    // whose OnDestroy did not run. The comparison leaves another registered screen alone.
    if (IMMRTierUI::Instance() == this)
    {
        IMMRTierUI::SetInstance(nullptr);
    }
}

void MMRTierUI::Awake()
{
    if (Platform::Button* previous = _btnPrev.Get())
    {
        _prevListener = previous->OnClick().AddListener([this] { OnMovePrevious(); });
    }
    if (Platform::Button* next = _btnNext.Get())
    {
        _nextListener = next->OnClick().AddListener([this] { OnMoveNext(); });
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    // Tells OnDestroy that the listener ids are real and may be removed.
    _wired = true;
    // A screen registered before this one (a test's stand-in) keeps its place.
    if (IMMRTierUI::Instance() == nullptr)
    {
        IMMRTierUI::SetInstance(this);
    }
    gameObject().SetActive(false);
}

void MMRTierUI::OnDestroy()
{
    if (_wired)
    {
        if (Platform::Button* previous = _btnPrev.Get())
        {
            previous->OnClick().RemoveListener(_prevListener);
        }
        if (Platform::Button* next = _btnNext.Get())
        {
            next->OnClick().RemoveListener(_nextListener);
        }
        if (Platform::Button* close = _btnClose.Get())
        {
            close->OnClick().RemoveListener(_closeListener);
        }
        _wired = false;
    }
    if (IMMRTierUI::Instance() == this)
    {
        IMMRTierUI::SetInstance(nullptr);
    }
}

void MMRTierUI::Open()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().OpenUI<MMRTierUI>();
    }
}

Platform::Task<void> MMRTierUI::OnOpen()
{
    const auto& table = Engine::Data::DataManager::Instance().MmrTierData();
    // The limits start crossed over, so the first row sets both of them.
    _maxGrade = std::numeric_limits<std::int16_t>::min();
    _minGrade = std::numeric_limits<std::int16_t>::max();
    for (const auto& row : table)
    {
        if (row != nullptr)
        {
            _maxGrade = std::max(_maxGrade, row->MainTierGrade);
            _minGrade = std::min(_minGrade, row->MainTierGrade);
        }
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // Stands in when there is no user data manager, so the screen still opens with a default
    // account.
    const Engine::UserData empty{};
    const Engine::UserData& account = accounts != nullptr ? accounts->UserData() : empty;
    if (Platform::Text* trophies = _txtCurrentTrophies.Get())
    {
        trophies->SetText(std::to_string(account.Trophies()));
    }
    try
    {
        ShowMmrTierWithGrade(Engine::Data::MmrTierData::GetTierData(account.Mmr()).MainTierGrade);
    }
    catch (const std::out_of_range&)
    {
        // No tier table: an empty overview.
        _maxGrade = _minGrade = _focusGrade = 0;
    }
    return Platform::Task<void>::CompletedTask();
}

void MMRTierUI::ShowMmrTierWithGrade(std::int16_t grade)
{
    std::vector<Engine::Data::MmrTierData> rows;
    for (const auto& row : Engine::Data::DataManager::Instance().MmrTierData())
    {
        if (row != nullptr && row->MainTierGrade == grade)
        {
            rows.push_back(*row);
        }
    }
    if (MMRTierInfoPageUI* page = _tierInfoPageUI.Get())
    {
        page->ShowTierPage(rows);
    }
    // Set even when no row has this grade; the page then keeps its old widgets while the focus
    // moves on.
    _focusGrade = grade;
    if (Platform::Button* next = _btnNext.Get())
    {
        // Each arrow is hidden at its end of the range: with grades 1 to 5, grade 5 has no next
        // and grade 1 no previous.
        next->gameObject().SetActive(_focusGrade < _maxGrade);
    }
    if (Platform::Button* previous = _btnPrev.Get())
    {
        previous->gameObject().SetActive(_minGrade < _focusGrade);
    }
}

void MMRTierUI::OnMovePrevious()
{
    // The subtraction is done in int, so it cannot wrap at the lowest 16-bit value. With _minGrade
    // 1 and focus 1, max(0, 1) gives 1 again and the page is not rebuilt.
    const auto grade = static_cast<std::int16_t>(std::max<int>(_focusGrade - 1, _minGrade));
    if (grade != _focusGrade)
    {
        ShowMmrTierWithGrade(grade);
    }
}

void MMRTierUI::OnMoveNext()
{
    const auto grade = static_cast<std::int16_t>(std::min<int>(_focusGrade + 1, _maxGrade));
    if (grade != _focusGrade)
    {
        ShowMmrTierWithGrade(grade);
    }
}

void MMRTierUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<MMRTierUI>();
    }
}

void MMRTierUI::OnDrag(Platform::PointerEventData& eventData)
{
    // The movement of this event alone, not the sum over the drag: at a threshold of 100, two
    // events of 60 turn nothing while one of 120 does.
    const float moved = eventData.Delta().x;
    if (_dragged || std::abs(moved) < _dragThreshold)
    {
        return;
    }
    // A drag to positive x goes back one grade, a drag to negative x goes forward.
    if (moved > 0.0f)
    {
        OnMovePrevious();
    }
    else
    {
        OnMoveNext();
    }
    // Set even when the page was already the last one in that direction; the next swipe counts
    // only after OnEndDrag clears it.
    _dragged = true;
}

void MMRTierUI::OnEndDrag(Platform::PointerEventData& /*eventData*/)
{
    _dragged = false;
}

} // namespace Vantrel::UI::Lobby
