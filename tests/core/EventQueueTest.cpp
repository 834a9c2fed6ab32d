/*
 * Tests how EventQueue orders and removes entries, using ScriptedEvent instances whose names let
 * the tests read the queue back. Entries are kept sorted by due time. One event may hold several
 * entries, and an event reports itself queued while any entry still refers to it.
 */
#include "core/EventQueue.h"

#include <gtest/gtest.h>

#include "support/MachineTestSupport.h"

namespace {

// Returns the names of the queued events from earliest to latest, in the order list() presents
// them.
std::vector<std::string> order(const EventQueue& queue) {
    std::vector<std::string> names;
    for (const auto& entry : queue.list()) names.emplace_back(entry.event->name());
    return names;
}

TEST(EventQueue, OrdersByDueTimeAndPutsTheNewestFirstAmongEquals) {
    std::vector<std::string> log;
    ScriptedEvent a("a", 0, log), b("b", 0, log), c("c", 0, log), d("d", 0, log);
    EventQueue queue;
    queue.insert(a, 10);
    queue.insert(b, 5);
    queue.insert(c, 10);
    queue.insert(d, 20);
    // c was inserted after a at the same due time of 10, and it comes before a.
    EXPECT_EQ(order(queue), (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST(EventQueue, RemoveTakesOnlyTheEarliestEntryOfTheEvent) {
    std::vector<std::string> log;
    ScriptedEvent a("a", 0, log), b("b", 0, log);
    EventQueue queue;
    queue.insert(a, 30);
    queue.insert(b, 20);
    queue.insert(a, 10);
    EXPECT_TRUE(queue.remove(a));
    // Of a's entries at 30 and 10, the one at 10 goes. The one at 30 remains, behind b at 20.
    EXPECT_EQ(order(queue), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(queue.list().back().due, 30u);
}

TEST(EventQueue, RemovingAnEventThatIsNotQueuedDoesNothing) {
    std::vector<std::string> log;
    ScriptedEvent a("a", 0, log), b("b", 0, log);
    EventQueue queue;
    queue.insert(a, 1);
    EXPECT_FALSE(queue.remove(b));
    EXPECT_EQ(queue.size(), 1u);
}

// An event is queued while any entry points to it: the re-arm guard of the
// timers' ticks asks this after every count.
TEST(EventQueue, AnEventIsQueuedUntilItsLastEntryLeaves) {
    std::vector<std::string> log;
    ScriptedEvent a("a", 0, log), b("b", 0, log);
    EventQueue queue;
    EXPECT_FALSE(a.isQueued());
    queue.insert(a, 10);
    queue.insert(b, 5);
    queue.insert(a, 20);
    EXPECT_TRUE(queue.remove(a));
    // a's entry at 20 is still there after its entry at 10 was removed.
    EXPECT_TRUE(a.isQueued());
    EXPECT_EQ(queue.takeEarliest().event, &b);
    EXPECT_FALSE(b.isQueued());
    EXPECT_EQ(queue.takeEarliest().event, &a);
    EXPECT_FALSE(a.isQueued());
    // With no entry left, remove reports false and isQueued stays false.
    EXPECT_FALSE(queue.remove(a));
    EXPECT_FALSE(a.isQueued());
}

}  // namespace
