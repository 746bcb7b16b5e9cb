// Facts about the machine and its graphics device, for diagnostics (the frame-rate counter).
//
//   processorType()     the processor's model name ("unknown" when it cannot be read)
//   processorCount()    logical processor count (at least 1)
//   systemMemoryMB()    installed memory in megabytes (0 when unknown)
//   graphicsDeviceName(), graphicsMemoryMB(), screen size and refresh rate: the backend's
//   qualityLevels(), qualityLevel()   the renderer's graphics-quality levels and the current one
#pragma once

#include <string>
#include <vector>

namespace eng::DeviceInfo {

std::string processorType();
int processorCount();
int systemMemoryMB();
std::string graphicsDeviceName();
int graphicsMemoryMB();
int screenWidth();
int screenHeight();
int refreshRate();
std::vector<std::string> qualityLevels();
int qualityLevel();

}  // namespace eng::DeviceInfo
