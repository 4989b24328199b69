/*
 * Turns a tree of UI rectangles into a flat draw list that drawing and hit tests can share.
 * Enabling a canvas registers it and hooks the render stage; each update then sizes the root
 * rectangle, runs the queued layouts and walks the tree with an ElementBuilder, in that order,
 * because each step reads what the one before it set. Nested canvases pass updates and queries on
 * to their root, which owns the lists. A shared generation counter, advanced by the setters, tells
 * a query whether the lists are out of date.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IClipRegion.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGeneration.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

namespace
{
// Holds nested canvases as well as roots, in the order they were enabled; ActiveRootCanvases
// filters it.
std::vector<Canvas*>& EnabledCanvases()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D
{
    // The defaults are the identity. (a, b) is the image of the x unit vector and (c, d) that of
    // the y unit vector.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Local(const Transform& t)
    {
        const Vector3& p = t.LocalPosition();
        const Vector3& s = t.LocalScale();
        const Quaternion& q = t.LocalRotation();
        // Without rotation b and c are exactly 0, which the exact comparison in AxisAligned needs.
        // Position (10, 20) with scale 2 gives {2, 0, 0, 2, 10, 20}.
        if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f)
        {
            return {s.x, 0.0f, 0.0f, s.y, p.x, p.y};
        }
        const Matrix4x4 m = Matrix4x4::TRS(p, q, s);
        // Depth is dropped here, so a turn about the x or y axis shows as a narrower or flatter
        // rectangle, without perspective.
        return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)};
    }
    // Applies `o` first and this map second, so a parent stands on the left. Parent {2, 0, 0, 2,
    // 10, 20} times a child moved by (5, 0) puts the child's origin at (20, 20).
    Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    bool AxisAligned() const { return b == 0.0f && c == 0.0f; }
};

// What a rectangle inherits from those above it. Visit works on a copy, so changes reach the
// rectangle's own subtree and not its siblings. `screen` is kept up in the screen-space modes and
// `world` in world space; `clip` has a meaning only while `clipped` is true.
struct VisitState
{
    Canvas* canvas;
    Affine2D screen;
    Matrix4x4 world;
    float alpha;
    bool blocks;
    bool clipped;
    Rect clip;
};

// For a rotated rectangle the result is larger than the rectangle itself.
Rect Bounds(const std::array<Vector2, 4>& corners)
{
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector2& p : corners)
    {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // The maximum is held at or above the minimum, so rectangles that don't meet give an empty one
    // and no negative size: x ranges 0..10 and 20..30 give 20..20.
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Matrix4x4 LocalMatrix(const Transform& t)
{
    return Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

// The placement of `t` in the pixel space of the canvas whose rectangle is `root`: the local placements from
// the root's own down to t's.
Matrix4x4 PixelMatrix(const Transform& t, const Transform& root)
{
    Matrix4x4 m = LocalMatrix(t);
    // Each parent is multiplied on the left, so the innermost placement applies first. The loop
    // stops once the root's matrix is in; when `t` is the root itself, it doesn't run and the
    // root's own matrix is the result.
    for (const Transform* p = &t; p != &root && p->Parent() != nullptr;)
    {
        p = p->Parent();
        m = LocalMatrix(*p) * m;
    }
    return m;
}

// Walks one canvas tree depth first and appends to the lists it was given. A builder serves a
// single build, since its depth counter starts at 0 and is never reset.
class ElementBuilder
{
public:
    // `meshes` collects the mesh renderers the canvas draws; null for a world-space canvas, whose meshes stay
    // in the world.
    ElementBuilder(std::vector<CanvasElement>& out, std::vector<CanvasMesh>* meshes, bool worldSpace,
                   const Camera* camera, const Transform& root)
        : _out(out), _meshes(meshes), _worldSpace(worldSpace), _camera(camera), _root(root)
    {
    }

    // Tells UpdateCanvas, through BuildElements, that layouts were queued during the walk and the
    // list has to be built again.
    bool layoutChanged = false;

    void Visit(RectTransform& rect, const VisitState& parent, bool isRoot)
    {
        if (!rect.gameObject().ActiveInHierarchy())
        {
            return;
        }
        rect.Sync(false);
        VisitState state = parent;
        // The state passed in for the root already holds the root's own placement; applying it
        // here would count it twice.
        if (!isRoot)
        {
            if (_worldSpace)
            {
                state.world = parent.world *
                              Matrix4x4::TRS(rect.LocalPosition(), rect.LocalRotation(), rect.LocalScale());
            }
            else
            {
                state.screen = parent.screen * Affine2D::Local(rect);
            }
        }
        const RectTransformParts& parts = rect.Parts();
        if (!isRoot && parts.canvas != nullptr)
        {
            if (!parts.canvas->Enabled())
            {
                return; // a disabled nested canvas hides its part of the tree
            }
            state.canvas = parts.canvas;
        }
        // Groups multiply on the way down: 0.5 inside 0.5 gives 0.25, and one group that doesn't
        // block raycasts turns blocking off for those below. A group that ignores its parents
        // replaces both values. This comes before the graphic is recorded, so a group affects the
        // graphic on its own object too.
        if (const CanvasGroup* group = parts.canvasGroup; group != nullptr && group->IsActive())
        {
            if (group->IgnoreParentGroups())
            {
                state.alpha = group->Alpha();
                state.blocks = group->BlocksRaycasts();
            }
            else
            {
                state.alpha *= group->Alpha();
                state.blocks = state.blocks && group->BlocksRaycasts();
            }
        }

        bool haveCorners = false;
        std::array<Vector2, 4> corners{};
        bool axisAligned = true;
        // Worked out on first need and at most once for each rectangle, because both the graphic
        // and a clip region may ask. It reads the placement in `state`, so it must not run before
        // that is set above.
        auto computeCorners = [&]
        {
            if (haveCorners)
            {
                return;
            }
            const Rect r = rect.Rect();
            // The corners go around the rectangle: (0, 0) with size 4 x 2 gives (0, 0), (0, 2),
            // (4, 2), (4, 0). The alignment test below depends on this order.
            const float xs[4] = {r.x, r.x, r.x + r.width, r.x + r.width};
            const float ys[4] = {r.y, r.y + r.height, r.y + r.height, r.y};
            if (_worldSpace)
            {
                for (std::size_t i = 0; i < 4; ++i)
                {
                    const Vector3 w = state.world.MultiplyPoint3x4({xs[i], ys[i], 0.0f});
                    // With no camera the world x and y serve as the corner.
                    corners[i] = _camera != nullptr ? Vector2(_camera->WorldToScreenPoint(w)) : Vector2(w);
                }
                // Corners 0 and 1 must share x, 1 and 2 share y, and so on. The comparison is
                // exact, and a rectangle turned by 90 degrees counts as not aligned because its
                // sides have swapped roles.
                axisAligned = corners[0].x == corners[1].x && corners[1].y == corners[2].y &&
                              corners[2].x == corners[3].x && corners[3].y == corners[0].y;
            }
            else
            {
                for (std::size_t i = 0; i < 4; ++i)
                {
                    corners[i] = state.screen.Apply(xs[i], ys[i]);
                }
                axisAligned = state.screen.AxisAligned();
            }
            haveCorners = true;
        };

        if (Graphic* graphic = parts.graphic; graphic != nullptr && graphic->IsActive())
        {
            computeCorners();
            CanvasElement& element = _out.emplace_back();
            element.graphic = graphic;
            element.canvas = state.canvas;
            // One counter runs through the whole tree, nested canvases included, so depth equals
            // the element's index in the list.
            element.depth = _depth++;
            element.corners = corners;
            element.bounds = Bounds(corners);
            element.axisAligned = axisAligned;
            // Taken before this object's own clip regions are added below, so a mask limits its
            // children and not its own graphic.
            element.clipped = state.clipped;
            element.clip = state.clip;
            element.groupAlpha = state.alpha;
            element.blocksRaycasts = state.blocks;
            graphic->SetDrawDepth(element.depth);
        }
        // The first region that clips is enough, since every region on this object would add the
        // same bounds. Nested masks intersect, and a rotated mask clips to its bounding box.
        for (const auto& region : parts.clipRegions)
        {
            if (region.item->ClipsChildren())
            {
                computeCorners();
                const Rect bounds = Bounds(corners);
                state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
                state.clipped = true;
                break;
            }
        }
        // The walk goes on with the old placements; the queued rebuild runs after it and
        // UpdateCanvas then builds again.
        for (LayoutGroup* group : parts.layoutGroups)
        {
            if (group->IsActive() && group->ChildrenChanged())
            {
                LayoutRebuilder::MarkLayoutForRebuild(rect);
                layoutChanged = true;
            }
        }
        // Found at the first child without a rectangle and reused for its siblings, as PixelMatrix
        // climbs all the way to the root.
        bool havePixels = false;
        Matrix4x4 pixels;
        for (Transform* child : rect.Children())
        {
            if (auto* childRect = dynamic_cast<RectTransform*>(child))
            {
                Visit(*childRect, state, false);
            }
            else if (_meshes != nullptr)
            {
                if (!havePixels)
                {
                    pixels = PixelMatrix(rect, _root);
                    havePixels = true;
                }
                // The length of the transformed x unit vector, that is, screen pixels per canvas
                // unit here. It doesn't change with rotation in the plane: a = 3 and b = 4 give 5.
                const float unitPixels =
                    std::sqrt(state.screen.a * state.screen.a + state.screen.b * state.screen.b);
                VisitModel(*child, pixels, unitPixels, state);
            }
        }
    }

private:
    // An object without a rectangle below a UI rectangle: its mesh renderer on the UI layer and those below.
    void VisitModel(Transform& t, const Matrix4x4& parentPixels, float unitPixels, const VisitState& state)
    {
        if (!t.gameObject().ActiveInHierarchy())
        {
            return;
        }
        const Matrix4x4 pixels = parentPixels * LocalMatrix(t);
        // A renderer that fails this test is left out, but the objects below it are still visited.
        if (auto* renderer = t.gameObject().GetComponent<MeshRenderer>();
            renderer != nullptr && renderer->IsActiveAndEnabled() && renderer->Layer() == Canvas::kMeshLayer)
        {
            CanvasMesh& mesh = _meshes->emplace_back();
            mesh.renderer = Ref<MeshRenderer>(renderer);
            // The number of elements recorded so far places the mesh among them: 3 means after
            // elements 0 to 2 and before element 3. A value equal to the final element count puts
            // it after all of them.
            mesh.beforeElement = _out.size();
            mesh.pixels = pixels;
            mesh.unitPixels = unitPixels;
            mesh.clipped = state.clipped;
            mesh.clip = state.clip;
            mesh.groupAlpha = state.alpha;
        }
        for (Transform* child : t.Children())
        {
            // Rectangles below an object without one are not followed, so UI placed under a model
            // is not part of this canvas's list.
            if (dynamic_cast<RectTransform*>(child) == nullptr)
            {
                VisitModel(*child, pixels, unitPixels, state);
            }
        }
    }

    std::vector<CanvasElement>& _out;
    std::vector<CanvasMesh>* _meshes;
    bool _worldSpace;
    const Camera* _camera;
    const Transform& _root;
    int _depth = 0;
};

} // namespace

// ---- Canvas
// -------------------------------------------------------------------------------------------------

Canvas::Canvas()
{
    // Tree walks look for canvases in the rectangle's parts, so a canvas must enter itself there
    // to be found.
    if (RectTransform* rect = GetRectTransform())
    {
        rect->Parts().canvas = this;
    }
}

// Copies the settings alone. The frame hook, draw lists, queued layouts, enable order and built
// generation start out fresh, so the copy takes no part in updates through its source's hook.
Canvas::Canvas(const Canvas& other)
    : Cloneable(other), _renderMode(other._renderMode), _worldCamera(other._worldCamera),
      _planeDistance(other._planeDistance), _sortingOrder(other._sortingOrder),
      _overrideSorting(other._overrideSorting), _scaleFactor(other._scaleFactor),
      _referencePixelsPerUnit(other._referencePixelsPerUnit)
{
    if (RectTransform* rect = GetRectTransform())
    {
        rect->Parts().canvas = this;
    }
}

Canvas::~Canvas()
{
    std::erase(EnabledCanvases(), this);
    // The entry is cleared only if it still names this canvas, so another canvas that has taken
    // the place keeps it.
    if (RectTransform* rect = GetRectTransform(); rect != nullptr && rect->Parts().canvas == this)
    {
        rect->Parts().canvas = nullptr;
    }
}

void Canvas::SetRenderMode(Platform::RenderMode mode)
{
    _renderMode = mode;
    // The counter is shared, so every canvas's list counts as out of date and is rebuilt at its
    // next query.
    UIGeneration::Advance();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _worldCamera = Ref<Camera>(camera);
    UIGeneration::Advance();
}

void Canvas::SetSortingOrder(int order)
{
    _sortingOrder = order;
    UIGeneration::Advance();
}

void Canvas::SetOverrideSorting(bool value)
{
    _overrideSorting = value;
    UIGeneration::Advance();
}

void Canvas::SetScaleFactor(float factor)
{
    // UpdateRootRect divides by the factor, so 0, negative values and NaN become 1. An active
    // CanvasScaler overwrites the value at the next update.
    _scaleFactor = factor > 0.0f ? factor : 1.0f;
    UIGeneration::Advance();
}

bool Canvas::IsRootCanvas() const
{
    const RectTransform* rect = GetRectTransform();
    // The search starts at the parent, so the canvas's own state doesn't matter. Inactive canvases
    // above are passed over.
    for (const RectTransform* r = rect != nullptr ? rect->ParentRect() : nullptr; r != nullptr;
         r = r->ParentRect())
    {
        if (const Canvas* canvas = r->Parts().canvas; canvas != nullptr && canvas->IsActive())
        {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    const RectTransform* rect = GetRectTransform();
    for (const RectTransform* r = rect != nullptr ? rect->ParentRect() : nullptr; r != nullptr;
         r = r->ParentRect())
    {
        if (Canvas* canvas = r->Parts().canvas; canvas != nullptr && canvas->IsActive())
        {
            // Keeps climbing after a match, so the last one found, the topmost, wins.
            root = canvas;
        }
    }
    return root;
}

int Canvas::EffectiveSortingOrder()
{
    if (_overrideSorting || IsRootCanvas())
    {
        return _sortingOrder;
    }
    const RectTransform* rect = GetRectTransform();
    for (const RectTransform* r = rect != nullptr ? rect->ParentRect() : nullptr; r != nullptr;
         r = r->ParentRect())
    {
        if (Canvas* canvas = r->Parts().canvas; canvas != nullptr && canvas->IsActive())
        {
            // The nearest active canvas decides by the same rule, so an override partway up stops
            // the climb: below an overriding canvas of order 5 in a root of order 1, the result is
            // 5.
            return canvas->EffectiveSortingOrder();
        }
    }
    return _sortingOrder;
}

std::vector<Canvas*> Canvas::ActiveRootCanvases()
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : EnabledCanvases())
    {
        if (canvas->IsActive() && canvas->IsRootCanvas())
        {
            roots.push_back(canvas);
        }
    }
    return roots;
}

void Canvas::ForceUpdateCanvases()
{
    // The list is a fresh copy, so a canvas enabled or disabled by an update changes the registry
    // without disturbing this loop.
    for (Canvas* canvas : ActiveRootCanvases())
    {
        canvas->UpdateCanvas(true);
    }
}

void Canvas::OnEnable()
{
    static int enableCounter = 0;
    _enableOrder = ++enableCounter;
    EnabledCanvases().push_back(this);
    UpdateRootRect();
    UIGeneration::Advance();
    if (Engine* engine = Engine::Current())
    {
        // Nested canvases are hooked as well, because re-parenting can make one a root later; the
        // callback therefore tests for it every frame. It forces the rebuild to catch changes that
        // did not advance the generation. With no current engine there is no hook, and the lists
        // are updated on request.
        _frameHook = engine->AddStageCallback(FrameStage::Render,
                                              [this]
                                              {
                                                  if (IsActive() && IsRootCanvas())
                                                  {
                                                      UpdateCanvas(true);
                                                  }
                                              });
    }
}

void Canvas::OnDisable()
{
    std::erase(EnabledCanvases(), this);
    // The callback holds `this`, so the hook ends with the enabled state. Queued layouts are not
    // cleared here and wait for the next update after enabling.
    _frameHook.Reset();
    _elements.clear();
    _meshes.clear();
    _builtGeneration = 0;
    UIGeneration::Advance();
}

void Canvas::QueueLayoutRebuild(RectTransform& root)
{
    // Compares with the waiting batch and not the running one, so a layout can queue itself again
    // while it is being rebuilt.
    for (const auto& pending : _pendingLayouts)
    {
        if (pending.Get() == &root)
        {
            return;
        }
    }
    _pendingLayouts.emplace_back(root);
}

bool Canvas::RunPendingLayouts()
{
    if (_pendingLayouts.empty())
    {
        return false;
    }
    // A rebuild may queue more (a text measuring itself); those run in the next round.
    for (int round = 0; round < 4 && !_pendingLayouts.empty(); ++round)
    {
        // The batch is moved aside because a rebuild may call QueueLayoutRebuild, which would
        // otherwise grow the vector being looped over.
        _runningLayouts.swap(_pendingLayouts);
        _pendingLayouts.clear();
        for (const auto& root : _runningLayouts)
        {
            // Rectangles destroyed or deactivated since they were queued are skipped.
            if (RectTransform* rect = root.Get(); rect != nullptr && rect->gameObject().ActiveInHierarchy())
            {
                LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            }
        }
        _runningLayouts.clear();
    }
    // Four rounds are the limit; what is still queued then is dropped, so layouts that keep asking
    // for each other can't loop forever.
    _pendingLayouts.clear();
    // True means that something was queued, even if its rectangle was skipped; UpdateCanvas then
    // rebuilds the list.
    return true;
}

void Canvas::UpdateRootRect()
{
    RectTransform* rect = GetRectTransform();
    // Nested and world-space canvases keep the rectangle they were given.
    if (rect == nullptr || !IsRootCanvas() || _renderMode == Platform::RenderMode::WorldSpace)
    {
        return;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    float scale = _scaleFactor;
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsActive())
    {
        scale = scaler->ComputeScaleFactor(width, height, Screen::Dpi());
        _referencePixelsPerUnit = scaler->ReferencePixelsPerUnit();
        // Written as a negation so that NaN is caught as well as 0 and negative results.
        if (!(scale > 0.0f))
        {
            scale = 1.0f;
        }
        _scaleFactor = scale;
    }
    // A 1920 x 1080 screen at scale 2 gives a size of 960 x 540, centred at (960, 540) and scaled
    // by 2, which covers exactly 0..1920 by 0..1080 pixels.
    const Vector2 size(width / scale, height / scale);
    // This runs at every update, so values are written only when they differ. Advancing the
    // generation each time, as the scale and rotation steps below do on a change, would make every
    // query rebuild.
    if (rect->AnchorMin() != Vector2::Zero() || rect->AnchorMax() != Vector2::Zero())
    {
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    if (rect->Pivot() != Vector2(0.5f, 0.5f))
    {
        rect->SetPivot({0.5f, 0.5f});
    }
    if (rect->SizeDelta().x != size.x || rect->SizeDelta().y != size.y)
    {
        rect->SetSizeDelta(size);
    }
    if (rect->AnchoredPosition().x != width * 0.5f || rect->AnchoredPosition().y != height * 0.5f)
    {
        rect->SetAnchoredPosition({width * 0.5f, height * 0.5f});
    }
    const Vector3& localScale = rect->LocalScale();
    if (localScale.x != scale || localScale.y != scale || localScale.z != scale)
    {
        rect->SetLocalScale({scale, scale, scale});
        UIGeneration::Advance();
    }
    if (rect->LocalRotation() != Quaternion::Identity())
    {
        rect->SetLocalRotation(Quaternion::Identity());
        UIGeneration::Advance();
    }
}

void Canvas::UpdateCanvas(bool force)
{
    if (!IsActive())
    {
        return;
    }
    if (!IsRootCanvas())
    {
        if (Canvas* root = RootCanvas(); root != this)
        {
            root->UpdateCanvas(force);
        }
        return;
    }
    // The root is sized first so that the layouts work with the current screen size. They run
    // before the early return, as a queued layout is due even when the generation has not moved.
    UpdateRootRect();
    const bool ranLayouts = RunPendingLayouts();
    if (!force && !ranLayouts && _builtGeneration == UIGeneration::Current())
    {
        return;
    }
    // A build can find layout groups whose children changed. Their layouts then run and the list
    // is built again, for at most three builds.
    for (int pass = 0; pass < 3; ++pass)
    {
        if (!BuildElements())
        {
            break;
        }
        RunPendingLayouts();
    }
    // Read after the passes, so that changes made by the update's own layouts don't count as new
    // ones at the next query.
    _builtGeneration = UIGeneration::Current();
}

bool Canvas::BuildElements()
{
    _elements.clear();
    _meshes.clear();
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
    {
        return false;
    }
    const bool worldSpace = _renderMode == Platform::RenderMode::WorldSpace;
    const Camera* camera = nullptr;
    if (worldSpace)
    {
        // Falls back to the main camera; if that is null too, the corners stay in world units.
        camera = _worldCamera.Get() != nullptr ? _worldCamera.Get() : Camera::Main();
    }
    ElementBuilder builder(_elements, worldSpace ? nullptr : &_meshes, worldSpace, camera, *rect);
    // The walk starts opaque, blocking raycasts and unclipped.
    VisitState state{this, Affine2D::Local(*rect), Matrix4x4::Identity(), 1.0f, true, false, Rect()};
    if (worldSpace)
    {
        rect->Sync(true);
        // World space takes in whatever stands above the root, while the screen-space branch
        // starts from the root's own placement alone.
        state.world = rect->LocalToWorldMatrix();
    }
    else
    {
        rect->Sync(false);
        state.screen = Affine2D::Local(*rect);
    }
    builder.Visit(*rect, state, true);
    return builder.layoutChanged;
}

const std::vector<CanvasElement>& Canvas::Elements()
{
    // The reference is to the root's own vector, whose contents the next rebuild replaces. An
    // inactive canvas is not updated, and disabling has emptied its list.
    Canvas* root = RootCanvas();
    root->UpdateCanvas(false);
    return root->_elements;
}

const std::vector<CanvasMesh>& Canvas::Meshes()
{
    Canvas* root = RootCanvas();
    // Both lists come from the same build, so each mesh's `beforeElement` fits the list that
    // Elements returns.
    root->UpdateCanvas(false);
    return root->_meshes;
}

Canvas* Canvas::MeshCanvasOf(const MeshRenderer& renderer)
{
    // A renderer on a UI rectangle is no model placed under one.
    if (renderer.Layer() != kMeshLayer ||
        dynamic_cast<const RectTransform*>(&renderer.transform()) != nullptr)
    {
        return nullptr;
    }
    // Objects without rectangles up to a UI rectangle, then rectangles up to the topmost active canvas: the
    // path the canvas walks to find the mesh.
    const Transform* t = renderer.transform().Parent();
    // Ends with null when no rectangle stands above the renderer; the loop after it is then
    // skipped and the result is null.
    while (t != nullptr && dynamic_cast<const RectTransform*>(t) == nullptr)
    {
        t = t->Parent();
    }
    Canvas* root = nullptr;
    for (const auto* rect = dynamic_cast<const RectTransform*>(t); rect != nullptr;)
    {
        if (Canvas* canvas = rect->Parts().canvas; canvas != nullptr && canvas->IsActive())
        {
            root = canvas;
        }
        // A canvas above an object without a rectangle is not this tree's.
        rect = dynamic_cast<const RectTransform*>(rect->Parent());
    }
    // A world-space root gives null because its builder collects no meshes.
    return root != nullptr && root->_renderMode != Platform::RenderMode::WorldSpace ? root : nullptr;
}

} // namespace Vantrel::Platform
