#pragma once

#include "platform/engine/FieldCodec.h"
#include "platform/engine/FieldValueError.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <nlohmann/json.hpp>

namespace Vantrel::UI
{

// A camera preset of the lobby gallery: where the camera stands and looks, the range pinches and the wheel
// move it through, and whether the preset looks at the runners one by one (the runners screen) rather than at
// the player's own runner on its platform.
struct GalleryControlData
{
    Platform::Vector3 CameraPosition;
    // z bounds the camera's depth; x and y are the camera's x and y at the two ends of the range.
    Platform::Vector3 ZoomOutLimit;
    Platform::Vector3 ZoomInLimit;
    Platform::Quaternion CameraRotation = Platform::Quaternion::Identity();
    // The runners stand at their gallery positions, an entrance is never turned, the other players'
    // runners are hidden and a runner shown is not reported to the session.
    bool IsRunnerFocused = false;

    // The camera position after moving `zoomAmount` in depth from `previous`: the depth held within the two
    // limits' z, x and y following the depth from ZoomOutLimit's (at the zoom-in depth) to ZoomInLimit's (at
    // the zoom-out depth).
    Platform::Vector3 GetZoomedPosition(const Platform::Vector3& previous, float zoomAmount) const;

    bool operator==(const GalleryControlData&) const = default;
};

} // namespace Vantrel::UI

namespace Vantrel::Platform
{

// A preset in a prefab: {"cameraPosition": [x, y, z], "zoomOutLimit": [..], "zoomInLimit": [..],
// "cameraRotation": Euler angles or a quaternion, "isRunnerFocused": bool}; a key left out keeps its default.
template <> struct FieldCodec<UI::GalleryControlData> : PlainFieldCodec<UI::GalleryControlData>
{
    static UI::GalleryControlData Read(const nlohmann::json& value, const PrefabReadContext& context)
    {
        if (!value.is_object())
        {
            throw FieldValueError::Expected("a gallery preset object", value);
        }
        UI::GalleryControlData data;
        for (const auto& [key, entry] : value.items())
        {
            if (key == "cameraPosition")
            {
                data.CameraPosition = FieldCodec<Vector3>::Read(entry, context);
            }
            else if (key == "zoomOutLimit")
            {
                data.ZoomOutLimit = FieldCodec<Vector3>::Read(entry, context);
            }
            else if (key == "zoomInLimit")
            {
                data.ZoomInLimit = FieldCodec<Vector3>::Read(entry, context);
            }
            else if (key == "cameraRotation")
            {
                data.CameraRotation = FieldCodec<Quaternion>::Read(entry, context);
            }
            else if (key == "isRunnerFocused")
            {
                data.IsRunnerFocused = FieldCodec<bool>::Read(entry, context);
            }
            else
            {
                throw FieldValueError::Expected(
                    "cameraPosition, zoomOutLimit, zoomInLimit, cameraRotation or "
                    "isRunnerFocused",
                    nlohmann::json(key));
            }
        }
        return data;
    }
};

} // namespace Vantrel::Platform
