// Events and their owning connections: a dropped connection unsubscribes, one that outlives
// its event does nothing, a subscriber removed while the event is raised is not called
// afterwards, and a moved connection keeps the one subscription.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/event.h"

namespace {

TEST(EventTest, AConnectionUnsubscribesWhenDroppedOrDisconnected) {
  eng::Event<int> e;
  std::vector<int> seen;
  {
    eng::Connection a = e.connect([&](int v) { seen.push_back(v); });
    eng::Connection b = e.connect([&](int v) { seen.push_back(10 * v); });
    e.raise(1);
    b.disconnect();
    EXPECT_FALSE(b.connected());
    e.raise(2);
  }
  e.raise(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
  EXPECT_TRUE(e.empty());
}

TEST(EventTest, AConnectionOutlivingItsEventIsHarmless) {
  eng::Connection c;
  {
    auto e = std::make_unique<eng::Event<>>();
    c = e->connect([] {});
    EXPECT_TRUE(c.connected());
  }
  c.disconnect();  // the event is freed: nothing to do, nothing read
  EXPECT_FALSE(c.connected());
}

TEST(EventTest, ASubscriberDroppedDuringARaiseIsNotCalledAfterwards) {
  eng::Event<> e;
  int later = 0;
  std::optional<eng::Connection> second;
  eng::Connection first = e.connect([&] { second.reset(); });
  second = e.connect([&] { ++later; });
  e.raise();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(e.count(), 1u);
}

TEST(EventTest, AMovedConnectionKeepsTheSubscriptionAndAnAssignedOneDropsItsOld) {
  eng::Event<> e;
  int a = 0, b = 0;
  eng::Connection first = e.connect([&] { ++a; });
  eng::Connection moved = std::move(first);
  e.raise();
  moved = e.connect([&] { ++b; });  // the first subscription goes
  e.raise();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(e.count(), 1u);
}

TEST(EventTest, KeyedSubscriptionsAndConnectionsDoNotRemoveEachOther) {
  eng::Event<> e;
  int keyed = 0, owned = 0;
  int key = 0;
  e.add(&key, [&] { ++keyed; });
  {
    eng::Connection c = e.connect([&] { ++owned; });
    e.raise();
  }
  e.raise();
  e.remove(&key);
  e.raise();
  EXPECT_EQ(keyed, 2);
  EXPECT_EQ(owned, 1);
}

}  // namespace
