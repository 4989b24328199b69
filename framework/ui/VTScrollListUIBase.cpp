/*
 * Shows a list of records through a small pool of row objects that are moved and rebound as the
 * content scrolls. Awake finds the scroll view and listens to it; Start or a caller then builds
 * the pool through LoadSlotUITemplate, and until that is done added records are only stored.
 * UpdateContents does the drawing: it sizes the content, places the rows and binds them.
 * _displayedContentIndex, the record index of the first pooled row, links the scroll position to
 * that drawing. An animated scroll switches dragging off while it runs and is stopped through
 * _scrollingSource.
 */
#include "framework/ui/VTScrollListUIBase.h"

#include "platform/async/Waits.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vantrel::Core::UI
{

using Platform::Vector2;

// ---- set-up -----------------------------------------------------------------------------------------------

void VTScrollListUIBase::Awake()
{
    _scrollRect = Platform::Ref<Platform::ScrollRect>(gameObject().GetComponent<Platform::ScrollRect>());
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        scroll->OnValueChanged().AddListener([this](Vector2 value) { OnScrollRectValueChanged(value); });
        SetScrollSensitivity(*scroll);
    }
    // SetOrientation has no scroll view to act on before this point, so an orientation chosen
    // earlier reaches the scroll view only here.
    ApplyDragAxis();
}

void VTScrollListUIBase::Start()
{
    // With the flag off, a caller has to run LoadSlotUITemplate itself; nothing is drawn before
    // that.
    if (_initializeOnStart)
    {
        LoadSlotUITemplate().Forget();
    }
}

void VTScrollListUIBase::OnDisable()
{
    CancelAutoScroll();
}

void VTScrollListUIBase::OnDestroy()
{
    CancelAutoScroll();
}

void VTScrollListUIBase::SetOrientation(Orientation orientation)
{
    _orientation = orientation;
    ApplyDragAxis();
}

void VTScrollListUIBase::ApplyDragAxis()
{
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        scroll->SetVertical(_orientation == Orientation::Vertical);
        scroll->SetHorizontal(_orientation == Orientation::Horizontal);
    }
}

void VTScrollListUIBase::SetScrollSensitivity(Platform::ScrollRect& scrollRect)
{
    scrollRect.SetScrollSensitivity(ScrollSensitivity);
    // This build runs on desktop platforms only, none of which is a mobile device.
    scrollRect.SetMovementType(Platform::ScrollRect::MovementType::Clamped);
    scrollRect.SetInertia(false);
}

Platform::RectTransform* VTScrollListUIBase::Content() const
{
    Platform::ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr ? scroll->Content() : nullptr;
}

// Zero when there is no scroll view or view rect; for a slot size above zero, InitializeScroll
// then builds only the two spare lines.
Vector2 VTScrollListUIBase::ViewportSize() const
{
    Platform::ScrollRect* scroll = _scrollRect.Get();
    Platform::RectTransform* view = scroll != nullptr ? scroll->ViewRect() : nullptr;
    return view != nullptr ? view->Rect().Size() : Vector2::Zero();
}

void VTScrollListUIBase::CopyListSettingsTo(VTScrollListUIBase& copy) const
{
    // The orientation field is written directly, not through SetOrientation, so the clone's drag
    // axis follows only when its own Awake applies it.
    copy._orientation = _orientation;
    copy._column = _column;
    copy._row = _row;
    copy._contentSpace = _contentSpace;
    copy._startOffset = _startOffset;
    copy._endOffset = _endOffset;
    copy._initializeOnStart = _initializeOnStart;
    copy._additiveContentSpace = _additiveContentSpace;
    copy._templateContentReferences = _templateContentReferences;
    copy._autoScrollSpeed = _autoScrollSpeed;
}

float VTScrollListUIBase::Pitch() const
{
    const float along = _orientation == Orientation::Vertical ? _contentActualSize.y : _contentActualSize.x;
    return along + _contentSpace;
}

// ---- records ----------------------------------------------------------------------------------------------

void VTScrollListUIBase::AddData(const std::shared_ptr<ISlotUIData>& data)
{
    _slotData.push_back(data);
    UpdateContents();
    UpdateScrollableState();
}

void VTScrollListUIBase::AddData(const std::vector<std::shared_ptr<ISlotUIData>>& data)
{
    // The whole batch is appended before the single redraw, so adding many records here costs one
    // pass over the rows instead of one per record.
    _slotData.insert(_slotData.end(), data.begin(), data.end());
    UpdateContents();
    UpdateScrollableState();
}

void VTScrollListUIBase::RemoveData(const std::shared_ptr<ISlotUIData>& data)
{
    auto it = std::find(_slotData.begin(), _slotData.end(), data);
    if (it != _slotData.end())
    {
        _slotData.erase(it);
    }
    UpdateContents();
    UpdateScrollableState();
}

// With updateContents false the rows keep showing their old records until the next redraw, such as
// the one made by a following AddData.
void VTScrollListUIBase::ClearData(bool updateContents)
{
    _slotData.clear();
    if (updateContents)
    {
        UpdateContents();
        UpdateScrollableState();
    }
}

// ---- building ---------------------------------------------------------------------------------------------

Platform::Task<void> VTScrollListUIBase::LoadSlotUITemplate()
{
    if (_isScrollListReady)
    {
        co_return;
    }
    Platform::GameObject* loaded =
        Platform::PrefabRegistry::Instantiate(_templateContentReferences, &transform());
    if (loaded == nullptr)
    {
        throw std::runtime_error("The slot template '" + _templateContentReferences +
                                 "' could not be loaded");
    }
    // The template is kept hidden; the rows are instances of the same prefab.
    loaded->SetActive(false);
    _templateContent = Platform::Ref<Platform::GameObject>(loaded);
    InitializeScroll();
    // The flag must be set after the pool exists and before UpdateContents, which returns at once
    // on a list that is not ready. A throw above leaves it false, so the build can be tried again.
    _isScrollListReady = true;
    UpdateContents();
}

// Measures one slot on the hidden template, derives the pool size from it and creates the rows.
// _contentActualSize, set here, feeds Pitch and so all later placing and indexing.
void VTScrollListUIBase::InitializeScroll()
{
    Platform::GameObject* templateObject = _templateContent.Get();
    ISlotUI* templateSlot = templateObject != nullptr ? templateObject->GetComponent<ISlotUI>() : nullptr;
    if (templateSlot == nullptr)
    {
        throw std::runtime_error("The slot template has no ISlotUI component");
    }
    const Vector2 viewport = ViewportSize();
    const Vector2 size = templateSlot->GetActualSize(viewport, _orientation, _row, _column, _contentSpace);
    _contentActualSize = size;
    int poolSize = 0;
    if (_orientation == Orientation::Vertical)
    {
        // Whole lines that fit, times the slots per line; the two spare lines cover those cut off
        // at either edge. For a viewport 850 high, slots 100 high and _row 2, trunc(8.5) is 8,
        // giving 16 displayed and a pool of 20. Spacing is left out of the division.
        _displayedContentCount = _row * static_cast<int>(std::trunc(viewport.y / size.y));
        poolSize = _displayedContentCount + 2 * _row;
    }
    else
    {
        _displayedContentCount = _column * static_cast<int>(std::trunc(viewport.x / size.x));
        poolSize = _displayedContentCount + 2 * _column;
    }

    Platform::RectTransform* content = Content();
    _slotComponents.clear();
    // The clamp matters because a negative int cast to size_t would become a huge reservation.
    _slotComponents.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
    _slotObjects.clear();
    _slotObjects.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
    for (int i = 0; i < poolSize; ++i)
    {
        Platform::GameObject* copy =
            Platform::PrefabRegistry::Instantiate(_templateContentReferences, content);
        if (copy == nullptr)
        {
            throw std::runtime_error("The slot template '" + _templateContentReferences +
                                     "' could not be copied");
        }
        ISlotUI* slot = copy->GetComponent<ISlotUI>();
        slot->ApplyParentOption(viewport, _orientation, _row, _column, _contentSpace);
        if (Platform::RectTransform* rect = slot->RectTransform())
        {
            // Anchors and pivot at the top left make anchored positions count from the content's
            // top left corner, with y falling downwards, as UpdateContents assumes.
            rect->SetAnchorMin(Vector2(0.0f, 1.0f));
            rect->SetAnchorMax(Vector2(0.0f, 1.0f));
            rect->SetPivot(Vector2(0.0f, 1.0f));
        }
        // Both vectors grow together, so one index names a row's component and its object;
        // UpdateContent relies on that.
        _slotComponents.push_back(slot);
        _slotObjects.emplace_back(copy);
        // Rows start hidden and are switched on by UpdateContent once a record is bound to them.
        copy->SetActive(false);
    }
}

// ---- geometry ---------------------------------------------------------------------------------------------

Vector2 VTScrollListUIBase::GetContentSizeDelta()
{
    Platform::RectTransform* content = Content();
    Vector2 size = content != nullptr ? content->SizeDelta() : Vector2::Zero();
    const float count = static_cast<float>(_slotData.size());
    const float pitch = Pitch();
    if (_orientation == Orientation::Vertical)
    {
        // A partly filled last line still takes a full pitch: 7 records with _row 2 and a pitch of
        // 116 give ceil(3.5) = 4 lines, or 464 plus the offsets. The division has to be done in
        // float for the rounding up to work.
        size.y = _startOffset.y + _endOffset.y + std::ceil(count / static_cast<float>(_row)) * pitch;
    }
    else
    {
        size.x = std::ceil(count / static_cast<float>(_column)) * pitch + _startOffset.x + _endOffset.x;
    }
    return size + _additiveContentSpace;
}

int VTScrollListUIBase::GetCurrentContentIndex(const Vector2& contentPosition)
{
    const float pitch = Pitch();
    if (_orientation == Orientation::Horizontal)
    {
        return _column * static_cast<int>(std::floor((-contentPosition.x - _startOffset.x) / pitch));
    }
    return _row * static_cast<int>(std::floor((contentPosition.y + _startOffset.y) / pitch));
}

void VTScrollListUIBase::OnScrollRectValueChanged(const Vector2& value)
{
    (void)value;
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        return;
    }
    const int index = GetCurrentContentIndex(content->AnchoredPosition());
    // The rows are children of the content and move along with it, so nothing needs rebinding
    // until another line reaches the edge.
    if (index != _displayedContentIndex)
    {
        _displayedContentIndex = index;
        UpdateContents();
    }
}

void VTScrollListUIBase::UpdateContents()
{
    if (!_isScrollListReady)
    {
        return;
    }
    if (Platform::RectTransform* content = Content())
    {
        // The size is set first because UpdateScrollableState, called after this method, compares
        // the content's rect with the viewport.
        content->SetSizeDelta(GetContentSizeDelta());
    }
    const int count = static_cast<int>(_slotComponents.size());
    if (count == 0)
    {
        return;
    }
    const int perLine = SlotsPerLine();
    const float pitch = Pitch();
    const int firstLine = _displayedContentIndex / perLine;
    for (int i = 0; i < count; ++i)
    {
        const int line = firstLine + i / perLine;
        const int place = i % perLine;
        Vector2 position;
        if (_orientation == Orientation::Vertical)
        {
            position =
                Vector2(_startOffset.x + static_cast<float>(place) * (_contentActualSize.x + _contentSpace),
                        _startOffset.y - static_cast<float>(line) * pitch);
        }
        else
        {
            position =
                Vector2(_startOffset.x + static_cast<float>(line) * pitch,
                        _startOffset.y - static_cast<float>(place) * (_contentActualSize.y + _contentSpace));
        }
        if (Platform::RectTransform* rect = _slotComponents[static_cast<std::size_t>(i)]->RectTransform())
        {
            rect->SetAnchoredPosition(position);
        }
        UpdateContent(i);
    }
}

void VTScrollListUIBase::UpdateContent(int index)
{
    const int dataIndex = index + _displayedContentIndex;
    Platform::GameObject* object = _slotObjects[static_cast<std::size_t>(index)].Get();
    // Rows beyond either end of the records are hidden: spare lines after the last record, or rows
    // before the first when the index is negative.
    if (dataIndex >= 0 && dataIndex < static_cast<int>(_slotData.size()))
    {
        // The record is bound before the object is switched on, so a reused row does not appear
        // with its previous record.
        _slotComponents[static_cast<std::size_t>(index)]->ApplyData(
            _slotData[static_cast<std::size_t>(dataIndex)]);
        if (object != nullptr && !object->ActiveSelf())
        {
            object->SetActive(true);
        }
    }
    else if (object != nullptr && object->ActiveSelf())
    {
        object->SetActive(false);
    }
}

void VTScrollListUIBase::UpdateScrollableState()
{
    if (!_isScrollListReady)
    {
        return;
    }
    Platform::ScrollRect* scroll = _scrollRect.Get();
    Platform::RectTransform* content = Content();
    if (scroll == nullptr || content == nullptr)
    {
        return;
    }
    const Vector2 contentSize = content->Rect().Size();
    const Vector2 viewport = ViewportSize();
    // A list that fits is locked only under clamped movement; with another movement type it stays
    // draggable.
    const bool fits =
        _orientation == Orientation::Vertical ? contentSize.y <= viewport.y : contentSize.x <= viewport.x;
    SetScrollState(!fits || scroll->GetMovementType() != Platform::ScrollRect::MovementType::Clamped);
}

void VTScrollListUIBase::SetScrollState(bool state)
{
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        // The axis across the list stays off whatever the state is.
        scroll->SetVertical(state && _orientation == Orientation::Vertical);
        scroll->SetHorizontal(state && _orientation == Orientation::Horizontal);
    }
}

// ---- animated scroll --------------------------------------------------------------------------------------

void VTScrollListUIBase::CancelAutoScroll()
{
    // Makes repeated calls harmless, such as OnDisable followed by OnDestroy.
    if (!_scrollingSource)
    {
        return;
    }
    _scrollingSource->Cancel();
    _scrollingSource->Dispose();
    _scrollingSource.reset();
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        scroll->StopMovement();
    }
    // A cancelled scroll does not reach its own last lines, so dragging has to be restored here.
    UpdateScrollableState();
}

// Takes the target by value because the coroutine changes it and still needs it after suspending,
// when a caller's variable might be gone. Starting a new scroll first cancels the one before.
Platform::Task<void> VTScrollListUIBase::ScrollToTargetPosAsync(Vector2 targetPosition)
{
    CancelAutoScroll();
    _scrollingSource = std::make_unique<Platform::CancellationTokenSource>();
    const Platform::CancellationToken token = _scrollingSource->Token();
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        scroll->SetVertical(false);
        scroll->SetHorizontal(false);
    }
    Platform::RectTransform* content = Content();
    if (content == nullptr)
    {
        co_return;
    }
    const Platform::Ref<Platform::RectTransform> contentRef(content);
    const Vector2 from = content->AnchoredPosition();
    if (_orientation == Orientation::Vertical)
    {
        // Pinning the other axis keeps the content from drifting sideways and leaves only the
        // distance along the list in the duration below.
        targetPosition.x = from.x;
    }
    else
    {
        targetPosition.y = from.y;
    }
    // The speed is in viewport widths even for a vertical list: 4000 units with a width of 800 and
    // speed 5 take 4000 / 4000 = 1 second. A zero distance skips the loop.
    const float duration = (targetPosition - from).Magnitude() / (ViewportSize().x * _autoScrollSpeed);
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        contentRef->SetAnchoredPosition(Vector2::Lerp(from, targetPosition, elapsed / duration));
        Platform::Task<void> frame = Platform::NextFrame(token);
        co_await frame;
        elapsed += Platform::Time::DeltaTime();
    }
    // The last step of the loop stops short of the target, so the exact position is set here,
    // provided the content still exists after the waits.
    if (Platform::RectTransform* target = contentRef.Get())
    {
        target->SetAnchoredPosition(targetPosition);
    }
    UpdateScrollableState();
}

} // namespace Vantrel::Core::UI
