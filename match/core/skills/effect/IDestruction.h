#pragma once

namespace Vantrel::Engine::Data
{
struct SkillDestructionData;
}

namespace Vantrel::Engine
{

// One side of a destruction between effects and level objects: what it is, and what happens to it.
class IDestruction
{
public:
    virtual ~IDestruction() = default;

    // The side's destruction row, or null when it has none.
    virtual const Data::SkillDestructionData* GetDestructionData() const = 0;
    // This side is destroyed.
    virtual void OnDestruction() = 0;
    // Both sides have rows and this side's row destroys the other's kind.
    virtual bool GetDestructionResult(const IDestruction& other) const;
};

} // namespace Vantrel::Engine
