/*
 * Puts a warning into one stamped line, the message and then in brackets the part's name, the file
 * without its folders and the line number, and logs it; an empty part name leaves out its "; "
 * too.
 */
#include "platform/core/warn.h"

#include "platform/core/log.h"

namespace eng {
namespace {

std::string_view baseName(const char* file) {
  std::string_view f = file ? file : "";
  size_t slash = f.find_last_of('/');
  return slash == std::string_view::npos ? f : f.substr(slash + 1);
}

void write(std::string_view who, const std::string& message, const char* file, int line) {
  std::string stamped = message;
  stamped += " [";
  stamped += who;
  if (!who.empty()) stamped += "; ";
  stamped += baseName(file);
  stamped += ":" + std::to_string(line) + "]";
  Log::warning(stamped);
}

}  // namespace

void warnFrom(std::string_view part, const std::string& message, const char* file, int line) { write(part, message, file, line); }

}  // namespace eng
