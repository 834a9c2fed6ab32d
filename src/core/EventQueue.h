#pragma once
#include <cstdint>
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

    // In front of the entries due at or after `due`. The run loop re-arms a
    // timer's tick on every count, mostly as the earliest entry: that case
    // is inline.
    void insert(Event& event, std::uint64_t due) {
        if (wouldComeFirst(due)) {
            ++event.queuedEntries;
            latestFirst.push_back(Entry{&event, due});
        } else {
            insertBehindEarlier(event, due);
        }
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

    // An entry inserted now, due then, would be the earliest: no entry is
    // due sooner (entries due at the same time go behind it).
    bool wouldComeFirst(std::uint64_t due) const { return latestFirst.empty() || latestFirst.back().due >= due; }
    bool empty() const { return latestFirst.empty(); }
    std::size_t size() const { return latestFirst.size(); }
    // The entries, earliest first. A range of its own rather than a view of
    // the standard library: clang 14, the checked build's compiler, cannot
    // compile GCC 12's views.
    struct Entries {
        using iterator = std::vector<Entry>::const_reverse_iterator;
        iterator first, last;
        auto begin() const { return first; }
        auto end() const { return last; }
        const Entry& front() const { return *first; }
        const Entry& back() const { return *std::prev(last); }
    };
    Entries list() const { return {latestFirst.rbegin(), latestFirst.rend()}; }

private:
    void insertBehindEarlier(Event& event, std::uint64_t due);
    // The earliest entry that points to the event, or list().end().
    Entries::iterator findEarliest(const Event& event) const;

    // The entries, latest first: the run loop takes the earliest from the
    // end and a timer's tick, due again soon, goes back in at or near the
    // end, so that neither moves the other entries.
    std::vector<Entry> latestFirst;
};

// Its iterators point into the queue, not into the range object.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<EventQueue::Entries> = true;
