/*
 * Pairs a display key with a value path and cuts a level index off the front of the path, so the
 * same stat from different levels compares equal.
 */
#include "ui/shop/SkillStatFindData.h"

#include <cstddef>
#include <utility>

namespace Vantrel::UI
{
namespace
{

// "[", digits, "]" and "." at the very start of the path.
std::string WithoutLeadingIndex(const std::string& path)
{
    if (path.size() < 4 || path[0] != '[')
    {
        return path;
    }
    std::size_t i = 1;
    while (i < path.size() && path[i] >= '0' && path[i] <= '9')
    {
        ++i;
    }
    // For "[2].damage" i stops at 2 and "damage" is returned; "[2]" and "[].x" stay whole.
    if (i == 1 || path.compare(i, 2, "].") != 0)
    {
        return path;
    }
    return path.substr(i + 2);
}

} // namespace

SkillStatFindData::SkillStatFindData(std::string statDataKey, std::string comparableValuePath)
    : _statDataKey(std::move(statDataKey)), _comparableValuePath(WithoutLeadingIndex(comparableValuePath))
{
}

std::string SkillStatFindData::ToString() const
{
    return "StatDataKey : " + _statDataKey + " / Path : " + _comparableValuePath;
}

} // namespace Vantrel::UI
