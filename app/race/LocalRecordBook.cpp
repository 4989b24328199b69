/*
 * Keeps the lowest time per map key in a map that lives as long as the book, and logs each posted
 * time beside the best one.
 */
#include "app/race/LocalRecordBook.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/LogText.h"

namespace Vantrel::App
{

Platform::Task<void> LocalRecordBook::PostSingleModeRecord(std::string matchType, std::string mapKey,
                                                           float score, std::string heroId)
{
    // Inserts only for a new key. Posting 62.5, 60.1 and 61.0 keeps 62.5, then 60.1, then still
    // 60.1.
    const auto [kept, first] = _best.try_emplace(mapKey, score);
    if (!first && score < kept->second)
    {
        kept->second = score;
    }
    Core::DebugPrint::Log("SingleModeRecord", matchType + " record on " + mapKey + " with hero " + heroId +
                                                  ": " + Tools::ToLogText(score) + " s, kept locally (best " +
                                                  Tools::ToLogText(kept->second) + " s)");
    return Platform::Task<void>::CompletedTask();
}

const float* LocalRecordBook::Best(const std::string& mapKey) const
{
    const auto found = _best.find(mapKey);
    // Points into the map, so a later, better record shows through it.
    return found == _best.end() ? nullptr : &found->second;
}

} // namespace Vantrel::App
