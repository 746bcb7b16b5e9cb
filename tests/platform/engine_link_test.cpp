// Objects and components reach the engine that runs their scene: roots and children of the
// active scene, objects kept across loads and those of a newly loaded scene; an object of a
// scene no engine holds (such as the templates) answers the current engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "support/engine_fixture.h"

namespace {

class EngineLinkTest : public testing_support::EngineTest {};

// Two engines, so that an object answering "the current one" would answer the wrong one.
TEST(EngineLinkTwoEnginesTest, EveryObjectOfTheLoadedScenesAnswersItsOwnEngine) {
  eng::Log::setStderr(false);
  auto first = std::make_unique<eng::Engine>();
  first->scenes.setBuildList({"Next"});
  first->scenes.setLoader([](const std::string&, eng::Scene& into, std::string&) {
    into.createRoot("Loaded");
    return true;
  });
  eng::GameObject* kept = first->scenes.activeScene().createRoot("Kept");
  eng::GameObject* child = first->scenes.activeScene().createRoot("Child");
  child->setParent(kept);
  first->scenes.dontDestroyOnLoad(*kept);
  ASSERT_TRUE(first->scenes.loadSceneNow("Next"));
  eng::GameObject* loaded = first->scenes.activeScene().find("/Loaded");
  ASSERT_NE(loaded, nullptr);
  {
    auto second = std::make_unique<eng::Engine>();  // the current engine from here on
    for (eng::GameObject* g : {kept, child, loaded}) EXPECT_EQ(&g->engine(), first.get()) << g->name;
    eng::GameObject* own = second->scenes.activeScene().createRoot("Own");
    EXPECT_EQ(&own->engine(), second.get());
  }
  first.reset();
}

TEST_F(EngineLinkTest, AnObjectOfASceneNoEngineHoldsAnswersTheCurrentOne) {
  eng::Scene own("Templates", -1);
  eng::GameObject* g = own.createRoot("Template");
  EXPECT_EQ(own.engine(), nullptr);
  EXPECT_EQ(&g->engine(), &eng::Engine::current());
}

}  // namespace
