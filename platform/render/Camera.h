#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/CameraClearFlags.h"
#include "platform/render/Ray.h"

#include <vector>

namespace Vantrel::Platform
{

// A view into the world from its object's position and rotation (looking along the object's forward, +z).
// Its viewport rectangle is normalised over the screen ((0, 0, 1, 1) is the whole screen); viewport points
// run 0..1 across that rectangle with z the distance in front of the camera, screen points are pixels from
// the screen's bottom-left corner. Screen sizes come from Screen.
class Camera : public Cloneable<Camera>
{
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras in the order they were enabled.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units, for an orthographic camera.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    // The normalised viewport rectangle.
    const Platform::Rect& Rect() const { return _rect; }
    void SetRect(const Platform::Rect& rect) { _rect = rect; }
    // The viewport rectangle in screen pixels (the normalised one clipped to the screen).
    Platform::Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width / height of the pixel rectangle unless set explicitly.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }

    // World to camera space (camera space looks down -z, as the renderer expects).
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // The ray from the near plane through the point (its z is ignored).
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    Camera(const Camera& other) = default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    int _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _background{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Platform::Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    float _aspect = 0.0f;
};

} // namespace Vantrel::Platform
