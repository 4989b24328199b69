#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkTransform.h"
#include "platform/net/Networked.h"
#include "platform/net/SnapshotInterpolation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{

// What one peer's drifter did.
struct DrifterJournal
{
    std::map<std::int32_t, std::vector<std::uint32_t>> words; // after each tick this peer ran
    std::vector<SnapshotInterpolation> follows;               // FollowTick calls
};

// A level object whose motion follows the tick alone: it slides to and fro along x and counts its turns.
class Drifter : public Cloneable<Drifter, NetworkTransform>
{
public:
    Networked<std::int32_t> Turns{this, "Turns"};
    std::shared_ptr<DrifterJournal> journal = std::make_shared<DrifterJournal>();

    Drifter() = default;
    Drifter(const Drifter& other) : Cloneable<Drifter, NetworkTransform>(other) {}

    void FixedUpdateNetwork() override
    {
        const std::int32_t tick = Runner()->Tick().Raw;
        const float direction = (tick / 40) % 2 == 0 ? 1.0f : -1.0f;
        transform().SetPosition(transform().Position() + Vector3(direction * 0.05f, 0.0f, 0.01f));
        if (tick % 40 == 0)
        {
            Turns = Turns.Get() + 1;
        }
    }

    void FollowTick(const SnapshotInterpolation& at) override { journal->follows.push_back(at); }

protected:
    void NetworkAfterTick() override
    {
        NetworkTransform::NetworkAfterTick();
        journal->words[Runner()->Tick().Raw].assign(StateWords(), StateWords() + StateWordCount());
    }
};

} // namespace Vantrel::Platform::Net::Testing
