#pragma once

#include "platform/engine/math/Vector2.h"

namespace Vantrel::Engine
{

// The follow camera's tuning; the twelve with a game-play constant are read when the camera spawns.
struct CameraFollowerSettings
{
    float MinimumZoomDistance = 20.0f;
    float MaximumZoomDistance = 27.5f;
    float MinimumPlayerDistance = 10.0f;
    float MaximumPlayerDistance = 20.0f;
    float MinimumPlayerDistanceY = 16.875f;
    float MaximumPlayerDistanceY = 22.5f;
    float ScreenYSpeed = 0.05f;
    float PersonalCamScreenY = 0.5f;
    float ShrinkingZoomInSpeed = 1.0f;
    float ShrinkingZoomOutSpeed = 10.0f;
    float MinimumPlayerScreenY = 0.55f;
    float MaximumPlayerScreenY = 0.55f;
    float PersonalCamMinimumZoomDistance = 0.0f;
    float PlayerScreenYLerpSpeed = 0.0f;
    float CameraFramingScreenYSpeed = 0.0f;
    float ReadyCameraZoomDistance = 10.0f;
    float ReadyCameraZoomDuration = 1.0f;
    float ReadyCameraZoomDelay = 1.0f;
    float ReadyCameraOffsetX = 0.3f;
    float ReadyCameraOffsetDuration = 1.0f;
    float ReadyCameraOffsetDelay = 1.0f;
    float ReadyCameraScreenY = 0.5f;
    Platform::Vector2 ReadyCameraOffsetDirection{1.0f, 0.0f};

    // Reads the twelve constants (each missing one is logged and keeps its value), then swaps the screen Y
    // bounds when the minimum is above the maximum; false when any is missing.
    bool ReadGamePlayConstants();
};

} // namespace Vantrel::Engine
