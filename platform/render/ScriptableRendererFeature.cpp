/*
 * Gives features empty defaults for ReadSettings and Dispose, so overriding either is optional.
 */
#include "platform/render/ScriptableRendererFeature.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Platform
{

void ScriptableRendererFeature::ReadSettings(const nlohmann::json&) {}

void ScriptableRendererFeature::Dispose(bool) {}

} // namespace Vantrel::Platform
