// JSON for scenes, the save file, settings and the driver, and guards for untrusted input.
//
//   Json               ordered JSON (objects keep the order they were written in)
//   jsonDeeperThan     true when a value nests deeper than a limit
//   kMaxJsonDepth      nesting limit for JSON read from files and the driver
//   kMaxJsonKeys       members one object of a file may have
//   readJson           untrusted text parsed in time proportional to its size, within limits
//   notAnObject        why a read gave no JSON object
//   parseJsonObject    untrusted text as a JSON object, or nothing
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::ordered_json;

// True when arrays and objects nest deeper than `limit`. Untrusted JSON (files, driver input)
// is checked before use: copying and printing a value walk it recursively.
bool jsonDeeperThan(const Json& j, int limit);
// Nesting limit for JSON read from files and the driver.
constexpr int kMaxJsonDepth = 128;
// Members one object may have (the largest object of any scene has about fifty). The
// ordered object finds a member by walking its list, so an object of many thousands of
// members would make every lookup in it slow.
constexpr std::size_t kMaxJsonKeys = 4096;

struct JsonLimits {
  std::size_t maxKeys = kMaxJsonKeys;
  int maxDepth = kMaxJsonDepth;
};

// What readJson made of a text.
struct JsonRead {
  std::optional<Json> value;  // nothing when the text is not JSON or goes past a limit
  std::string error;          // why there is no value
  bool overLimit = false;     // the error is one of the limits
  bool syntax = false;        // the error is in the text's syntax, at `errorByte`
  std::size_t errorByte = 0;
  // Members named again in the same object: as with any JSON reader here, the last value
  // is kept, in the place of the first.
  std::size_t repeatedKeys = 0;
  // A NUL byte ends the text: the bytes from it on were not read.
  std::size_t bytesAfterNul = 0;
  // What a value read from the text leaves out of it ("2 repeated member name(s), the 9
  // byte(s) from a NUL byte on"); empty when nothing.
  std::string leftOut() const;
};
// Parses untrusted text in one pass: members are checked for repeats through a hash table,
// and an object with more than `limits.maxKeys` members or nesting deeper than
// `limits.maxDepth` stops the parse as soon as it is seen.
JsonRead readJson(std::string_view text, const JsonLimits& limits = {});

// Why a read gave no JSON object: the limit it went past, or "it is not a JSON object";
// empty when it gave one.
std::string notAnObject(const JsonRead& read);

// Untrusted text as a JSON object: nothing when it does not parse, is not an object or goes
// past readJson's limits.
std::optional<Json> parseJsonObject(std::string_view text);

}  // namespace eng
