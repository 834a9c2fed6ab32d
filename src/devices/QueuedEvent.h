#pragma once
#include <algorithm>

#include "core/Event.h"
#include "core/EventQueue.h"

// Whether the queue holds an entry for the event. The event whose due time
// ends the current slice is out of the queue until it has fired.
inline bool isQueued(const EventQueue& queue, const Event& event) {
    return std::ranges::any_of(queue.list(),
                               [&event](const EventQueue::Entry& entry) { return entry.event == &event; });
}
