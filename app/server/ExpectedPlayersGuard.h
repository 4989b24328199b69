#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::App
{

// Turns away, on the dedicated server, every connection whose player record names a user id the server
// does not expect: such a peer is disconnected as soon as its record shows the id, rather than holding
// the match's loading barrier until it times out.
class ExpectedPlayersGuard
{
public:
    explicit ExpectedPlayersGuard(std::vector<std::string> expected);

    // Once a frame, on the session of this process (nothing while there is none).
    void Check(std::ostream& err);

private:
    std::set<std::string> _expected;
    std::set<int> _refused;
};

} // namespace Vantrel::App
