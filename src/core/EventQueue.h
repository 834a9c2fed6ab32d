#pragma once
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

#include "core/Event.h"

// Pending events in ascending due time; among equal due times the most
// recently inserted comes first. The queue never owns the events.
class EventQueue {
public:
    struct Entry {
        Event* event;
        std::uint64_t due;
    };

    // In front of the entries due at or after `due`. Inline, as the run loop
    // re-arms a timer's tick on every count.
    void insert(Event& event, std::uint64_t due) {
        ++event.queuedEntries;
        auto at = latestFirst.end();
        while (at != latestFirst.begin() && std::prev(at)->due < due) --at;
        latestFirst.insert(at, Entry{&event, due});
    }
    // Removes the earliest entry that points to the event; false if none does.
    bool remove(Event& event);
    Entry takeEarliest() {
        const Entry earliest = latestFirst.back();
        latestFirst.pop_back();
        --earliest.event->queuedEntries;
        return earliest;
    }

    // The due time of the earliest entry that points to the event.
    std::optional<std::uint64_t> dueOf(const Event& event) const;

    bool empty() const { return latestFirst.empty(); }
    std::size_t size() const { return latestFirst.size(); }
    // The entries, earliest first.
    auto list() const { return std::views::reverse(latestFirst); }

private:
    // The entries, latest first: the run loop takes the earliest from the
    // end and a timer's tick, due again soon, goes back in at or near the
    // end, so that neither moves the other entries.
    std::vector<Entry> latestFirst;
};
