// The list of the show screen types, in the order of LoadLevel (the show-selection list).
// Registration, the game's description for the tools and the tests walk this one list.
#pragma once

#include <cstddef>

#include "state/scene_names.h"

namespace game {

class FancyDressShow;
class CasualLook;
class BoneFireLook;

template <class... T>
struct TypeList {
  static constexpr size_t size = sizeof...(T);
};

using ShowTypes = TypeList<FancyDressShow, CasualLook, BoneFireLook>;
static_assert(ShowTypes::size == enumCount(LoadLevel{}), "one show screen type per show scene");

// Calls fn.template operator()<Show>() for each show type, in list order.
template <class Fn, class... T>
void forEachType(TypeList<T...>, Fn&& fn) {
  (fn.template operator()<T>(), ...);
}

}  // namespace game
