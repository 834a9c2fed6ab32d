#pragma once
#include <cstdint>
#include <list>
#include <optional>

class Event;

// Pending events in ascending due time; among equal due times the most
// recently inserted comes first. The queue never owns the events.
class EventQueue {
public:
    struct Entry {
        Event* event;
        std::uint64_t due;
    };

    void insert(Event& event, std::uint64_t due);
    // Removes the earliest entry that points to the event; false if none does.
    bool remove(Event& event);
    Entry takeEarliest();

    // Whether an entry points to the event. The event whose due time ends
    // the current slice is out of the queue until it has fired.
    bool contains(const Event& event) const;
    // The due time of the earliest entry that points to the event.
    std::optional<std::uint64_t> dueOf(const Event& event) const;

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    const std::list<Entry>& list() const { return entries; }

private:
    std::list<Entry> entries;
    // Nodes of entries taken out, kept for reuse: the run loop takes one
    // entry out and puts one back on every turn, and allocating each time
    // shows in the run loop's cost.
    std::list<Entry> spareNodes;
};
