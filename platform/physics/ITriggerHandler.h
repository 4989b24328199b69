#pragma once

namespace Vantrel::Platform
{

class Collider;

// Implemented by components that want to hear about trigger contacts. When a trigger collider and another
// collider start to overlap, keep overlapping or stop overlapping, every component implementing this
// interface on the object of either collider (and on the object of the body that carries it) is called,
// once per physics step, with the other collider. A collider that is switched off while overlapping sends
// OnTriggerExit at the next physics step (none if it is back on and still overlapping by then); one that is
// destroyed sends it right away. Components of objects that are being destroyed are not called.
class ITriggerHandler
{
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

} // namespace Vantrel::Platform
