// A number that changes whenever an object's active state, place in a tree, components or
// their enabled state change: caches over the object trees (the main camera) key on it.
#pragma once

#include <cstdint>

namespace eng {

uint64_t structureVersion();
void noteStructureChange();

}  // namespace eng
