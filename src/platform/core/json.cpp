#include "platform/core/json.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

bool jsonDeeperThan(const Json& j, int limit) {
  std::vector<std::pair<const Json*, int>> stack{{&j, 0}};
  while (!stack.empty()) {
    auto [v, depth] = stack.back();
    stack.pop_back();
    if (!v->is_structured()) continue;
    // The root has depth 0: with a limit of 1, `[1]` passes and `[[1]]` is too deep.
    if (depth >= limit) return true;
    for (auto& child : *v) stack.emplace_back(&child, depth + 1);
  }
  return false;
}

namespace {

// Builds the value as the parser reads it. Members are appended straight to the object's
// list (the ordered object's own insert searches the list first, which makes a parse of
// n members take n*n/2 comparisons); repeats are found by a walk while an object is small
// and through a hash table of its names once it grows.
class Builder {
 public:
  using Members = Json::object_t::Container;
  using string_t = Json::string_t;
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using binary_t = Json::binary_t;

  Builder(JsonRead& out, const JsonLimits& limits) : out_(out), limits_(limits) {}

  Json root;

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(number_integer_t v) { return put(v); }
  bool number_unsigned(number_unsigned_t v) { return put(v); }
  bool number_float(number_float_t v, const string_t&) { return put(v); }
  bool string(string_t& v) { return put(std::move(v)); }
  bool binary(binary_t& v) { return put(Json::binary(std::move(v))); }

  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(string_t& name) {
    Open& o = stack_.back();
    Members& members = o.value->get_ref<Json::object_t&>();
    if (std::optional<std::size_t> at = find(o, members, name)) {
      ++out_.repeatedKeys;
      members[*at].second = nullptr;  // the later value replaces it, where it stands
      slot_ = &members[*at].second;
      return true;
    }
    if (members.size() >= limits_.maxKeys)
      return refuse("an object has more than " + std::to_string(limits_.maxKeys) + " members");
    if (o.index) o.index->emplace(name, members.size());
    members.emplace_back(std::move(name), nullptr);
    slot_ = &members.back().second;
    if (!o.index && members.size() > kWalkedMembers) {
      o.index = std::make_unique<std::unordered_map<string_t, std::size_t>>();
      for (std::size_t i = 0; i < members.size(); ++i) o.index->emplace(members[i].first, i);
    }
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    std::string what = e.what();
    if (auto p = what.find("syntax error"); p != std::string::npos) {
      // nlohmann's message carries its own position; keep only the explanation.
      out_.syntax = true;
      out_.errorByte = position;
      what = what.substr(p);
    } else if (auto q = what.find("] "); q != std::string::npos) {
      what = what.substr(q + 2);  // numbers too large to hold, and the like
    }
    if (out_.error.empty()) out_.error = what;
    return false;
  }

 private:
  static constexpr std::size_t kWalkedMembers = 16;

  struct Open {
    Json* value;
    std::unique_ptr<std::unordered_map<string_t, std::size_t>> index;
  };

  std::optional<std::size_t> find(const Open& o, const Members& members, const string_t& name) const {
    if (o.index) {
      auto it = o.index->find(name);
      if (it == o.index->end()) return std::nullopt;
      return it->second;
    }
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].first == name) return i;
    return std::nullopt;
  }

  // Where the next value goes: the root, the member just named, or a new array element.
  Json* place() {
    if (stack_.empty()) return &root;
    Json& top = *stack_.back().value;
    if (top.is_array()) {
      auto& items = top.get_ref<Json::array_t&>();
      items.emplace_back();
      return &items.back();
    }
    return slot_;
  }

  template <class V>
  bool put(V&& v) {
    *place() = Json(std::forward<V>(v));
    return true;
  }

  bool open(Json&& empty) {
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
      return refuse("the file nests more than " + std::to_string(limits_.maxDepth) + " levels deep");
    Json* at = place();
    *at = std::move(empty);
    stack_.push_back({at, nullptr});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  bool refuse(std::string why) {
    out_.error = std::move(why);
    out_.overLimit = true;
    return false;
  }

  JsonRead& out_;
  const JsonLimits& limits_;
  std::vector<Open> stack_;
  Json* slot_ = nullptr;
};

}  // namespace

JsonRead readJson(std::string_view text, const JsonLimits& limits) {
  JsonRead out;
  Builder builder(out, limits);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    if (out.error.empty()) out.error = "it is not valid JSON";
    return out;
  }
  // The parser takes a NUL for the end of the text.
  if (auto nul = text.find('\0'); nul != std::string_view::npos) out.bytesAfterNul = text.size() - nul;
  out.value = std::move(builder.root);
  return out;
}

std::string JsonRead::leftOut() const {
  std::string out;
  if (repeatedKeys > 0) out = std::to_string(repeatedKeys) + " repeated member name(s)";
  if (bytesAfterNul > 0) out += (out.empty() ? "the " : ", the ") + std::to_string(bytesAfterNul) + " byte(s) from a NUL byte on";
  return out;
}

std::string notAnObject(const JsonRead& read) {
  if (read.value && read.value->is_object()) return {};
  return read.overLimit ? read.error : "it is not a JSON object";
}

std::optional<Json> parseJsonObject(std::string_view text) {
  JsonRead read = readJson(text);
  if (!read.value || !read.value->is_object()) return std::nullopt;
  return std::move(read.value);
}

}  // namespace eng
