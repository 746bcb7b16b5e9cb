// Every component type the game defines is registered by name: a type defined with
// ENG_REGISTER_COMPONENT but missing from its folder's registerTypes() would load in no scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/register_types.h"
#include "platform/io/reflection.h"

namespace {

TEST(Registration, EveryComponentTypeDefinedInTheSourcesIsRegisteredByName) {
  app::registerTypes();
  namespace fs = std::filesystem;
  const fs::path src = fs::path(DRESSUP_SOURCE_ASSETS).parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  const std::regex defined(R"(^ENG_REGISTER_COMPONENT\((\w+)\))");
  std::vector<std::string> missing;
  int seen = 0;
  for (auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, m, defined)) continue;
      ++seen;
      if (!eng::Registry::componentType(m[1].str()))
        missing.push_back(m[1].str() + " (" + entry.path().filename().string() + ")");
    }
  }
  EXPECT_GT(seen, 0) << "the sources were not found where expected";
  std::string list;
  for (auto& m : missing) list += " " + m;
  EXPECT_TRUE(missing.empty()) << "not registered by any registerTypes():" << list;
}

}  // namespace
