/*
 * Makes copies of templates from three lists, robots first, then vehicles, then animals, through
 * one shared loop. Two cursors steer it: the template cursor returns to 0 after each list, while
 * the spawn point cursor carries on across lists and calls. With three points, a first call for
 * two robots uses points 0 and 1, so its first animal goes to point 2.
 */
#include "motion/my_enemy_spawner.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_COMPONENT(MyEnemySpawner)
void MyEnemySpawner::reflect(eng::Reflect<MyEnemySpawner>& r) {
  using T = MyEnemySpawner;
  r.field("robotPrefabs", &T::robotPrefabs).field("vehiclePrefabs", &T::vehiclePrefabs);
  r.field("animalPrefabs", &T::animalPrefabs).field("spawnPoint", &T::spawnPoint);
  r.method("Spawn", &T::Spawn);
}

void MyEnemySpawner::Spawn(int totalRobots, int totalVehicles, int totalAnimals) {
  SpawNow(robotPrefabs, &spawnPoint, totalRobots);
  SpawNow(vehiclePrefabs, nullptr, totalVehicles);
  SpawNow(animalPrefabs, &spawnPoint, totalAnimals);
}

void MyEnemySpawner::SpawNow(const Templates& list, const std::vector<eng::Ref<eng::GameObject>>* points, int spawnCount) {
  const int count = static_cast<int>(list.size());
  for (int pass = 0; pass < spawnCount; ++pass) {
    if (spawnIndex >= count) continue;
    eng::GameObject* original = list[static_cast<size_t>(spawnIndex)].get();
    if (!original) continue;
    eng::GameObject* copy = eng::instantiate(*original);
    // Wraps to the first template: two templates and a count of 3 give templates 0, 1, 0.
    spawnIndex = spawnIndex + 1 >= count ? 0 : spawnIndex + 1;
    if (!copy) continue;
    spawned_.emplace_back(copy);
    // Without points the copy is still recorded and keeps the transform it was created with.
    if (!points || spawnPointIndex >= static_cast<int>(points->size())) continue;
    eng::GameObject* point = (*points)[static_cast<size_t>(spawnPointIndex)].get();
    if (!point) continue;
    const eng::Transform& at = point->transform();
    copy->transform().setPosition(at.position());
    copy->transform().localEulerAngles = {at.localEulerAngles.x, at.localEulerAngles.y, at.worldRotationZ()};
    spawnPointIndex = spawnPointIndex + 1 >= static_cast<int>(points->size()) ? 0 : spawnPointIndex + 1;
  }
  spawnIndex = 0;
}

}  // namespace game
