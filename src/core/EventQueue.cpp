/*
 * Keeps the entries latest first in a vector, so earliest-first searches run over list()'s reverse
 * iterators; every insert and removal adjusts the event's queuedEntries, which isQueued reads.
 */
#include "core/EventQueue.h"

#include <algorithm>
#include <iterator>

void EventQueue::insertBehindEarlier(Event& event, std::uint64_t due) {
    ++event.queuedEntries;
    auto at = latestFirst.end();
    while (at != latestFirst.begin() && std::prev(at)->due < due) --at;
    latestFirst.insert(at, Entry{&event, due});
}

EventQueue::Entries::iterator EventQueue::findEarliest(const Event& event) const {
    const Entries entries = list();
    return std::find_if(entries.begin(), entries.end(), [&event](const Entry& entry) { return entry.event == &event; });
}

bool EventQueue::remove(Event& event) {
    const auto earliest = findEarliest(event);
    if (earliest == list().end()) return false;
    --event.queuedEntries;
    // base() of a reverse iterator addresses the next element forward, hence prev.
    latestFirst.erase(std::prev(earliest.base()));
    return true;
}

std::optional<std::uint64_t> EventQueue::dueOf(const Event& event) const {
    const auto earliest = findEarliest(event);
    if (earliest == list().end()) return std::nullopt;
    return earliest->due;
}
