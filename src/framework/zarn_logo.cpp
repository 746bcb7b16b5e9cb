/*
 * Registers the logo marker with an empty reflect, having nothing to list.
 */
#include "framework/zarn_logo.h"

#include "platform/io/reflection.h"

namespace game {

ENG_REGISTER_COMPONENT(Zarn_Logo)
void Zarn_Logo::reflect(eng::Reflect<Zarn_Logo>&) {}

}  // namespace game
