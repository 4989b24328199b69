#pragma once

#include "tests/support/content/ShippedContent.h"

#include <memory>

namespace Vantrel::Bench
{

// Silences the log, loads the content set's data tables and registers the shipped prefab descriptions with
// the classes the programs load them with, and the runners' animator controller. The content system that
// serves the prefabs' animator controllers is the caller's to keep while the prefabs are used. Throws when
// any of it fails.
std::unique_ptr<Engine::Testing::ShippedContent> LoadGameContent();

} // namespace Vantrel::Bench
