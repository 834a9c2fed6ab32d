#include "core/EventQueue.h"

void EventQueue::insert(Event& event, std::uint64_t due) {
    auto at = entries.begin();
    while (at != entries.end() && at->due < due) ++at;
    entries.insert(at, Entry{&event, due});
}

bool EventQueue::remove(Event& event) {
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if (at->event == &event) {
            entries.erase(at);
            return true;
        }
    }
    return false;
}

EventQueue::Entry EventQueue::takeEarliest() {
    Entry first = entries.front();
    entries.pop_front();
    return first;
}
