/*
 * Names the two camera modes; CameraManager starts in Share.
 */
#pragma once

namespace Vantrel::Core
{

enum class CameraMode
{
    Share = 0,
    Personal = 1,
};

} // namespace Vantrel::Core
