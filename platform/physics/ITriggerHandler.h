#pragma once

namespace Vantrel::Platform
{

class Collider;

// Implemented by components that want to hear about trigger contacts. When a trigger collider and another
// collider start to overlap, keep overlapping or stop overlapping, every component implementing this
// interface on the object of either collider (and on the object of the body that carries it) is called,
// once per physics step, with the other collider. Colliders that are disabled or destroyed while overlapping
// send OnTriggerExit right away.
class ITriggerHandler
{
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

} // namespace Vantrel::Platform
