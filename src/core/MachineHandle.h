#pragma once
#include <memory>

#include "core/HostClock.h"

class Machine;

// Called on every firing of the EventCallback; the result is ignored.
using HostCallback = int (*)(Machine* machine, void* hostData);

// Ends a Machine the one way the Calculator interface has: destroy().
struct MachineDestroyer {
    void operator()(Machine* machine) const;
};

// The one owner of a Machine, for the desktop program, the runner, the page
// and the tests alike: nothing else destroys one.
using MachineHandle = std::unique_ptr<Machine, MachineDestroyer>;

// A new Machine, owned. The host callback runs with the periodic
// EventCallback; the clock paces run() and measures its period.
MachineHandle makeMachine(HostCallback hostCallback = nullptr, void* hostData = nullptr,
                          HostClock& clock = steadyHostClock());

// Allocates and constructs a Machine that only destroy() ends; makeMachine()
// hands it over owned.
Machine* createMachine(HostCallback hostCallback, void* hostData, HostClock& clock);
