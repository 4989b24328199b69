/*
 * Loads the follow camera's tuning from the game-play constants over the struct's default values.
 * All the reads share one reader, whose count of missing names decides the result.
 */
#include "hero/camera/CameraFollowerSettings.h"

#include "hero/world/GamePlayConstantReader.h"

#include <utility>

namespace Vantrel::Engine
{

bool CameraFollowerSettings::ReadGamePlayConstants()
{
    GamePlayConstantReader reader("CameraFollowerController");
    reader.Read("minimum_zoom_distance", MinimumZoomDistance);
    reader.Read("maximum_zoom_distance", MaximumZoomDistance);
    reader.Read("minimum_player_distance", MinimumPlayerDistance);
    reader.Read("maximum_player_distance", MaximumPlayerDistance);
    reader.Read("personalcam_screen_y", PersonalCamScreenY);
    reader.Read("shrinking_zoom_in_speed", ShrinkingZoomInSpeed);
    reader.Read("shrinking_zoom_out_speed", ShrinkingZoomOutSpeed);
    reader.Read("minimum_player_screen_y", MinimumPlayerScreenY);
    reader.Read("maximum_player_screen_y", MaximumPlayerScreenY);
    reader.Read("personalcam_minimum_zoom_distance", PersonalCamMinimumZoomDistance);
    reader.Read("player_screen_y_lerp_speed", PlayerScreenYLerpSpeed);
    reader.Read("camera_framing_screen_y_speed", CameraFramingScreenYSpeed);
    // The bounds come from separate constants, so one read value can cross the other's default: a
    // minimum of 0.7 with the maximum missing gives 0.7 and 0.55, which are stored as 0.55 and
    // 0.7.
    if (MinimumPlayerScreenY > MaximumPlayerScreenY)
    {
        std::swap(MinimumPlayerScreenY, MaximumPlayerScreenY);
    }
    return reader.MissingCount() == 0;
}

} // namespace Vantrel::Engine
