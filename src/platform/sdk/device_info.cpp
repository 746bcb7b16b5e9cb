#include "platform/sdk/device_info.h"

#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/core/engine.h"

namespace eng::DeviceInfo {

namespace {

std::string trim(std::string s) {
  const char* ws = " \t\r\n";
  size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

// The value of the first "key : value" line of a /proc file whose key is `key`.
std::string procValue(const char* file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon != std::string::npos && trim(line.substr(0, colon)) == key) return trim(line.substr(colon + 1));
  }
  return {};
}

Backend* backend() { return Engine::exists() ? &Engine::current().backend() : nullptr; }

}  // namespace

std::string processorType() {
  // x86 names the model "model name"; some ARM kernels say "Hardware" or "Processor".
  for (const char* key : {"model name", "Hardware", "Processor", "cpu model"}) {
    std::string v = procValue("/proc/cpuinfo", key);
    if (!v.empty()) return v;
  }
  return "unknown";
}

int processorCount() {
  unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? static_cast<int>(n) : 1;
}

int systemMemoryMB() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long size = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::string graphicsDeviceName() {
  Backend* b = backend();
  return b ? b->graphicsDeviceName() : "none";
}

int graphicsMemoryMB() {
  Backend* b = backend();
  return b ? b->graphicsMemoryMB() : 0;
}

int screenWidth() {
  Backend* b = backend();
  return b ? b->screenWidth() : 0;
}

int screenHeight() {
  Backend* b = backend();
  return b ? b->screenHeight() : 0;
}

int refreshRate() {
  Backend* b = backend();
  return b ? b->refreshRate() : 0;
}

// The renderer draws every frame the same way; it has one quality level.
std::vector<std::string> qualityLevels() { return {"Standard"}; }
int qualityLevel() { return 0; }

}  // namespace eng::DeviceInfo
