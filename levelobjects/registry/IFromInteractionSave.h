#pragma once

namespace Vantrel::Engine::LevelObjects
{

// A level object that takes its parameters from its level record.
template <class TSave> class IFromInteractionSave
{
public:
    virtual ~IFromInteractionSave() = default;
    virtual void SetUserData(const TSave& save) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
