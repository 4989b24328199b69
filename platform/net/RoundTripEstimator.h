#pragma once

namespace Vantrel::Platform::Net
{

// A smoothed round-trip time: the first sample sets it, later ones move it by one eighth.
class RoundTripEstimator
{
public:
    void AddSample(double seconds)
    {
        if (seconds < 0.0)
        {
            return;
        }
        _seconds = _hasSample ? _seconds * 0.875 + seconds * 0.125 : seconds;
        _hasSample = true;
    }
    bool HasSample() const { return _hasSample; }
    double Seconds() const { return _seconds; }

private:
    double _seconds = 0.0;
    bool _hasSample = false;
};

} // namespace Vantrel::Platform::Net
