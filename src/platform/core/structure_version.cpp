/*
 * Keeps one process-wide counter that starts at 0 and only grows.
 */
#include "platform/core/structure_version.h"

namespace eng {
namespace {
uint64_t g_structureVersion = 0;
}

uint64_t structureVersion() { return g_structureVersion; }
void noteStructureChange() { ++g_structureVersion; }

}  // namespace eng
