#pragma once

#include "platform/content/ContentReference.h"

namespace Vantrel::Engine
{

// One official level of the official-level list: its level data, metadata and thumbnail assets.
struct PreloadLevelData
{
    Platform::Content::ContentReference LevelDataReference;
    Platform::Content::ContentReference MetaDataReference;
    Platform::Content::ContentReference ThumbnailReference;
};

} // namespace Vantrel::Engine
