#pragma once

#include <string>

namespace Vantrel::Engine
{

// Reads the race world's tuning from the game-play constants table when a networked component spawns. The
// lookup has no default: a missing key is logged as an error naming the component and the key, and the
// field keeps the value it had.
class GamePlayConstantReader
{
public:
    explicit GamePlayConstantReader(std::string owner) : _owner(std::move(owner)) {}

    // Whether the key was found (the field then holds its value).
    bool Read(const std::string& key, float& field);
    int MissingCount() const { return _missing; }

private:
    std::string _owner;
    int _missing = 0;
};

} // namespace Vantrel::Engine
