/*
 * Fills a list row's record and derives its name and code from the tag.
 */
#include "ui/lobby/GroupRunnerData.h"

namespace Vantrel::UI::Lobby
{

GroupRunnerData::GroupRunnerData(GroupRunnerType type, std::int32_t id, std::string_view tag)
    : RunnerId(id), RunnerType(type)
{
    SetTag(tag);
}

void GroupRunnerData::SetTag(std::string_view tag)
{
    RunnerTag.assign(tag);
    const std::size_t first = tag.find('#');
    if (first == std::string_view::npos)
    {
        RunnerName.assign(tag);
        RunnerCode.clear();
        return;
    }
    RunnerName.assign(tag.substr(0, first));
    std::string_view code = tag.substr(first + 1);
    // Without a second '#', find gives npos and the rest is kept whole. "ann#12#x" yields "ann"
    // and "#12"; "ann#" yields the code "#".
    code = code.substr(0, code.find('#'));
    RunnerCode = "#";
    RunnerCode.append(code);
}

} // namespace Vantrel::UI::Lobby
