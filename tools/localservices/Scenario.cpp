/*
 * Looks up scenario entries by id with linear scans. If an id occurs twice the first entry wins,
 * and an unknown id gives nullptr or false. The returned pointers go into the scenario's own
 * vectors, so changing those vectors or destroying the scenario can leave them dangling.
 */
#include "tools/localservices/Scenario.h"

#include <algorithm>

namespace Vantrel::LocalServices
{

const ScenarioProduct* Scenario::FindProduct(const std::string& productId) const
{
    const auto found =
        std::find_if(catalogue.begin(), catalogue.end(),
                     [&](const ScenarioProduct& entry) { return entry.product.product_id() == productId; });
    return found == catalogue.end() ? nullptr : &*found;
}

const ScenarioTask* Scenario::FindTask(const std::string& taskId) const
{
    const auto found = std::find_if(tasks.begin(), tasks.end(),
                                    [&](const ScenarioTask& task) { return task.taskId == taskId; });
    return found == tasks.end() ? nullptr : &*found;
}

const ScenarioRunner* Scenario::FindRunner(const std::string& heroId) const
{
    const auto found = std::find_if(runners.begin(), runners.end(),
                                    [&](const ScenarioRunner& runner) { return runner.heroId == heroId; });
    return found == runners.end() ? nullptr : &*found;
}

bool Scenario::HasDeckItem(int deckItemId) const
{
    // The count isn't looked at: an item listed with count 0, which a new account doesn't own, is
    // still found.
    return std::any_of(deckItems.begin(), deckItems.end(),
                       [&](const commons::DeckItemEntry& item) { return item.deckitemid() == deckItemId; });
}

} // namespace Vantrel::LocalServices
