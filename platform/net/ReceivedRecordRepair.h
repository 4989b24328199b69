#pragma once

namespace Vantrel::Platform::Net
{

// A record copied in from received bytes (an input record, a blittable networked record) may hold values its
// fields cannot take safely: a bool byte other than 0 and 1, a float that is not finite. Such a record
// declares `void VantrelNetRepair(Record&)` in its own namespace; the decoders call it right after copying
// the bytes in, so nothing past the decoder sees the raw values. Records without one are left as copied.
template <class T> void RepairReceived(T& record)
{
    if constexpr (requires { VantrelNetRepair(record); })
    {
        VantrelNetRepair(record);
    }
}

} // namespace Vantrel::Platform::Net
