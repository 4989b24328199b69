#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/HookHandle.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/CanvasMesh.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform
{

class Camera;
class RectTransform;

// The root of a UI tree. A root canvas (one with no active canvas above it) in a screen-space mode sizes its
// rectangle to the screen divided by its scale factor (taken from a CanvasScaler on the same object when
// there is one) and places it so that UI world units are screen pixels. Each frame, in FrameStage::Render, a
// root canvas runs the layout rebuilds that are due and rebuilds its draw list: the active graphics under it
// in drawing order (hierarchy order, parents before children) with their screen geometry, masks and canvas
// group state, which the event system hit-tests. Queries rebuild the list first when the UI changed since.
//
// A canvas below another one (a nested canvas) groups its graphics for its own raycaster and sorting; a
// disabled nested canvas hides everything below it.
//
// A root canvas in a screen-space mode also draws the enabled mesh renderers on the UI layer that stand in
// its tree below a UI rectangle (under objects without rectangles, such as a 3D model placed under one):
// each in hierarchy order among the graphics, placed in the canvas's pixel space by its transforms (their
// positions in canvas units, their scales as canvas units per mesh unit, their rotations). World cameras do
// not draw those. Mesh renderers in a world-space canvas stay in the world.
class Canvas : public Cloneable<Canvas, UIBehaviour>
{
public:
    // The layer of the meshes a canvas draws: the built-in "UI" layer.
    static constexpr int kMeshLayer = 5;

    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    Platform::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(Platform::RenderMode mode);
    VANTREL_SETTER_FIELD(Canvas, "renderMode", SetRenderMode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    VANTREL_SETTER_FIELD(Canvas, "planeDistance", SetPlaneDistance);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    VANTREL_SETTER_FIELD(Canvas, "sortingOrder", SetSortingOrder);
    // A nested canvas sorts with its own order instead of its parent's.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    VANTREL_SETTER_FIELD(Canvas, "overrideSorting", SetOverrideSorting);
    // Screen pixels per UI unit of a root screen-space canvas. A CanvasScaler on the object sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

    bool IsRootCanvas() const;
    // The topmost active canvas above (or this one).
    Canvas* RootCanvas();
    // The sorting order that applies to this canvas's graphics (its own when root or overriding, else its
    // parent canvas's).
    int EffectiveSortingOrder();

    // The root canvas's draw list, brought up to date first. A nested canvas returns its root's.
    const std::vector<CanvasElement>& Elements();
    // The mesh renderers the root canvas draws, in hierarchy order, brought up to date with Elements.
    const std::vector<CanvasMesh>& Meshes();
    // The screen-space root canvas that draws the renderer among its graphics (see above), or null when it
    // is the world's to draw.
    static Canvas* MeshCanvasOf(const MeshRenderer& renderer);
    // Layout rebuilds that are due, the root rectangle and the draw list, now. `force` rebuilds the draw list
    // even when no UI change was recorded (re-parenting through Transform, for instance).
    void UpdateCanvas(bool force = false);
    // UpdateCanvas(true) on every active root canvas.
    static void ForceUpdateCanvases();
    // Active root canvases, in the order they were enabled.
    static std::vector<Canvas*> ActiveRootCanvases();

    // Grows each time a canvas is enabled: among overlay canvases of equal sorting order the one enabled last
    // draws on top.
    int EnableOrder() const { return _enableOrder; }

    // Runs ForceRebuildLayoutImmediate on `root` at the canvas's next update (once, however often asked).
    void QueueLayoutRebuild(RectTransform& root);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRootRect();
    bool RunPendingLayouts();
    // Rebuilds the draw list; true when a layout group's children changed (a rebuild was queued).
    bool BuildElements();

    Platform::RenderMode _renderMode = Platform::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    int _enableOrder = 0;

    HookHandle _frameHook;
    std::vector<CanvasElement> _elements;
    std::vector<CanvasMesh> _meshes;
    std::uint64_t _builtGeneration = 0;
    std::vector<Ref<RectTransform>> _pendingLayouts;
    std::vector<Ref<RectTransform>> _runningLayouts;
};

} // namespace Vantrel::Platform
