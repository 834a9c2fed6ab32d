#pragma once

// SIGHUP (the terminal or the session goes away), SIGTERM and SIGINT ask the
// program to close as the close mark does, saving its state; a second one
// ends it at once, in case it cannot close.
void catchStopSignals();
bool stopRequested();
