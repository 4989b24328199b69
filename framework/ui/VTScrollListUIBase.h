#pragma once

#include "framework/ui/ISlotUI.h"
#include "framework/ui/ISlotUIData.h"
#include "framework/ui/Orientation.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class ScrollRect;
class RectTransform;
} // namespace Vantrel::Platform

namespace Vantrel::Core::UI
{

// A scrolling list over a small, fixed pool of rows made from one slot template: as the content scrolls, the
// rows move to the lines in view and are bound to the matching records, so a list of any length costs only
// the rows that fit in the viewport plus two lines. Vertical or horizontal, with several rows side by side
// per line (a grid). Sits on the scroll view's object. Main thread only.
//
// The slot template is the prefab registered under the template content reference; every row is one
// instance of it, whose component implements ISlotUI.
class VTScrollListUIBase : public Platform::Behaviour
{
public:
    static constexpr float ScrollSensitivity = 40.0f;

    // ---- settings (the screen's object sets them before the list wakes)
    void SetOrientation(Orientation orientation);
    Orientation GetOrientation() const { return _orientation; }
    void SetRow(int row) { _row = row; }
    void SetColumn(int column) { _column = column; }
    void SetContentSpace(float contentSpace) { _contentSpace = contentSpace; }
    void SetStartOffset(const Platform::Vector2& offset) { _startOffset = offset; }
    void SetEndOffset(const Platform::Vector2& offset) { _endOffset = offset; }
    void SetInitializeOnStart(bool value) { _initializeOnStart = value; }
    void SetAdditiveContentSpace(const Platform::Vector2& space) { _additiveContentSpace = space; }
    void SetTemplateContentReference(std::string address) { _templateContentReferences = std::move(address); }
    void SetAutoScrollSpeed(float speed) { _autoScrollSpeed = speed; }

    // ---- records
    void AddData(const std::shared_ptr<ISlotUIData>& data);
    virtual void AddData(const std::vector<std::shared_ptr<ISlotUIData>>& data);
    // Removes the first record that is the same object.
    void RemoveData(const std::shared_ptr<ISlotUIData>& data);
    void ClearData(bool updateContents);
    int FetchedDataCount() const { return static_cast<int>(_slotData.size()); }
    const std::vector<std::shared_ptr<ISlotUIData>>& SlotData() const { return _slotData; }

    // ---- building and drawing
    // Builds the list once; a second call on a ready list does nothing. Fails (the list stays not ready)
    // when the template cannot be loaded.
    Platform::Task<void> LoadSlotUITemplate();
    virtual void InitializeScroll();
    virtual void UpdateContents();
    virtual void UpdateContent(int index);
    virtual Platform::Vector2 GetContentSizeDelta();
    virtual int GetCurrentContentIndex(const Platform::Vector2& contentPosition);
    void UpdateScrollableState();
    void SetScrollState(bool state);

    // ---- animated scroll
    // Animates the content to the target along the list axis at the auto-scroll speed (viewport widths per
    // second). Ends with a cancellation when CancelAutoScroll stops it.
    Platform::Task<void> ScrollToTargetPosAsync(Platform::Vector2 targetPosition);
    void CancelAutoScroll();

    // Wheel sensitivity 40; on platforms that are not mobile devices also clamped movement without inertia.
    static void SetScrollSensitivity(Platform::ScrollRect& scrollRect);

    Platform::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    bool IsScrollListReady() const { return _isScrollListReady; }
    void SetIsScrollListReady(bool value) { _isScrollListReady = value; }
    int DisplayedContentCount() const { return _displayedContentCount; }
    int DisplayedContentIndex() const { return _displayedContentIndex; }
    const Platform::Vector2& ContentActualSize() const { return _contentActualSize; }
    const std::vector<ISlotUI*>& SlotComponents() const { return _slotComponents; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Copies the list's layout settings (orientation, lines, spacing, offsets, start, template, scroll speed)
    // to a derived list's clone; its rows and records are the clone's own once it builds.
    void CopyListSettingsTo(VTScrollListUIBase& copy) const;
    // The pitch: the slot's size along the list axis plus the spacing.
    float Pitch() const;
    int SlotsPerLine() const { return _orientation == Orientation::Vertical ? _row : _column; }
    Platform::RectTransform* Content() const;
    Platform::Vector2 ViewportSize() const;

    Orientation _orientation = Orientation::Vertical;
    int _column = 1;
    int _row = 1;
    float _contentSpace = 16.0f;
    Platform::Vector2 _startOffset;
    Platform::Vector2 _endOffset;
    bool _initializeOnStart = true;
    Platform::Vector2 _additiveContentSpace;
    std::string _templateContentReferences;
    float _autoScrollSpeed = 5.0f;
    bool _isScrollListReady = false;
    Platform::Ref<Platform::GameObject> _templateContent;
    std::vector<std::shared_ptr<ISlotUIData>> _slotData;
    std::vector<ISlotUI*> _slotComponents;
    std::vector<Platform::Ref<Platform::GameObject>> _slotObjects;
    Platform::Ref<Platform::ScrollRect> _scrollRect;
    std::unique_ptr<Platform::CancellationTokenSource> _scrollingSource;
    int _displayedContentCount = 0;
    int _displayedContentIndex = 0;
    Platform::Vector2 _contentActualSize;

private:
    void OnScrollRectValueChanged(const Platform::Vector2& value);
    void ApplyDragAxis();
};

} // namespace Vantrel::Core::UI
