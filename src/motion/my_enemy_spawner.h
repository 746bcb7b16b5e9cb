// Creates copies of template objects from three lists and places them on spawn points in turn.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace game {

class MyEnemySpawner : public eng::Component {
  ENG_COMPONENT(MyEnemySpawner)
 public:
  using Templates = std::vector<eng::Ref<eng::GameObject>>;
  Templates robotPrefabs;
  Templates vehiclePrefabs;
  Templates animalPrefabs;
  std::vector<eng::Ref<eng::GameObject>> spawnPoint;  // positions with rotation

  // Robots and animals go to the spawn points; vehicles stay where their templates place them.
  void Spawn(int totalRobots, int totalVehicles, int totalAnimals);
  // Copies spawnCount templates of the list in turn, each onto the next point when there are points.
  void SpawNow(const Templates& list, const std::vector<eng::Ref<eng::GameObject>>* points, int spawnCount);

  // The copies made so far, oldest first (for tests and the driver).
  const std::vector<eng::Ref<eng::GameObject>>& spawned() const { return spawned_; }

 private:
  int spawnPointIndex = 0;
  int spawnIndex = 0;
  std::vector<eng::Ref<eng::GameObject>> spawned_;
};

}  // namespace game
