#pragma once

namespace Vantrel::Bench
{

// Silences the log, loads the content set's data tables and registers the shipped prefab descriptions with
// the classes the programs load them with, and the runners' animator controller. Throws when any of it fails.
void LoadGameContent();

} // namespace Vantrel::Bench
