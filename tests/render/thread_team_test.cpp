// A thread team runs every part of a job exactly once per run, however many runs follow each
// other and whatever the number of parts against the team's size.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/render/thread_team.h"

namespace {

TEST(ThreadTeamTest, EveryPartRunsOncePerRun) {
  for (int size : {1, 2, 4}) {
    eng::ThreadTeam team(size);
    for (int parts : {0, 1, 3, 4, 9}) {
      for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> counts(static_cast<size_t>(parts));
        team.run(parts, [&](int i) { counts[static_cast<size_t>(i)]++; });
        for (int i = 0; i < parts; ++i) ASSERT_EQ(counts[static_cast<size_t>(i)].load(), 1) << size << " threads, part " << i << " of " << parts;
      }
    }
  }
}

TEST(ThreadTeamTest, PartsOfARunAreFinishedWhenRunReturns) {
  eng::ThreadTeam team(4);
  std::vector<int> rows(4000, 0);
  for (int round = 1; round <= 20; ++round) {
    team.run(4, [&](int part) {
      for (int i = part * 1000; i < (part + 1) * 1000; ++i) rows[static_cast<size_t>(i)] = round;
    });
    for (int v : rows) ASSERT_EQ(v, round);
  }
}

}  // namespace
