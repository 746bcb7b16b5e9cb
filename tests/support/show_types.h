// The show screen types as a googletest type list, for the typed tests that run once per show.
#pragma once

#include <gtest/gtest.h>

#include "shows/show_screens.h"

namespace support {

template <class List>
struct GtestTypes;
template <class... T>
struct GtestTypes<game::TypeList<T...>> {
  using type = ::testing::Types<T...>;
};

}  // namespace support

using ShowTypes = support::GtestTypes<game::ShowTypes>::type;
