#include "core/EventQueue.h"

void EventQueue::insert(Event& event, std::uint64_t due) {
    auto at = entries.begin();
    while (at != entries.end() && at->due < due) ++at;
    if (spareNodes.empty()) {
        entries.insert(at, Entry{&event, due});
    } else {
        spareNodes.front() = Entry{&event, due};
        entries.splice(at, spareNodes, spareNodes.begin());
    }
}

bool EventQueue::remove(Event& event) {
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if (at->event == &event) {
            spareNodes.splice(spareNodes.begin(), entries, at);
            return true;
        }
    }
    return false;
}

bool EventQueue::contains(const Event& event) const { return dueOf(event).has_value(); }

std::optional<std::uint64_t> EventQueue::dueOf(const Event& event) const {
    for (const Entry& entry : entries)
        if (entry.event == &event) return entry.due;
    return std::nullopt;
}

EventQueue::Entry EventQueue::takeEarliest() {
    Entry first = entries.front();
    spareNodes.splice(spareNodes.begin(), entries, entries.begin());
    return first;
}
