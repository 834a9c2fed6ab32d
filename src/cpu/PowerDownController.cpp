#include "cpu/PowerDownController.h"

#include "memory/Chip.h"

// STUB: to be completed.
PowerDownController::PowerDownController(Chip& owner) : chip(owner) {}
void PowerDownController::enterSleep() {}
void PowerDownController::interruptWake(int) {}
void PowerDownController::clearPowerDown() { powerMode = PowerMode::ActiveHigh; }
