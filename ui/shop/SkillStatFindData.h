#pragma once

#include <string>

namespace Vantrel::UI
{

// A stat met in a skill level document: the display key it is shown under and the path of its value inside
// one level document. A leading level index ("[2].") is dropped from the path, so that the path addresses
// the value in any level of the skill.
class SkillStatFindData
{
public:
    SkillStatFindData(std::string statDataKey, std::string comparableValuePath);

    const std::string& StatDataKey() const { return _statDataKey; }
    const std::string& ComparableValuePath() const { return _comparableValuePath; }
    std::string ToString() const;

    bool operator==(const SkillStatFindData& other) const = default;

private:
    std::string _statDataKey;
    std::string _comparableValuePath;
};

} // namespace Vantrel::UI
