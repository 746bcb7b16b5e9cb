// Reflection: one declaration of a type's fields and methods serves scene files, the save
// file and the automation driver. This header gathers its parts:
//
//   platform/core/json.h        Json and the guards for untrusted JSON
//   platform/core/type_info.h   type descriptions, the registry, enum names
//   platform/core/type_codec.h  how values are written, read and copied; typeOf<T>()
//   platform/core/reflect.h     the builder and the macros that define a type
//   platform/core/event_list.h  the buttons' event lists and calls by method name
//   platform/io/assets.h        the assets that asset fields load
//
// A component declares itself in its header with ENG_COMPONENT(Type) and in its source file
// lists its fields and methods once, under the names scene files use:
//
//   ENG_REGISTER_COMPONENT(FancyDressShow)
//   void FancyDressShow::reflect(eng::Reflect<FancyDressShow>& r) {
//     r.field("uIElements", &FancyDressShow::uIElements);
//     r.field<int>("ballDressRank", [](FancyDressShow& s) -> int& { return s.rank(0); });
//     r.method("SelectedCatagory", &FancyDressShow::SelectedCatagory);
//   }
//
// and its folder's registerTypes() adds it to the registry by name. A plain record does the
// same with ENG_RECORD(Type) and a static reflect function. Fields are kept in declaration
// order, which is the order of the save file. Supported field types: bool, int, float,
// std::string, enums with ENG_ENUM_NAMES, Vec2, Vec3, Color, records, std::vector of any of
// these, Ref<GameObject>, Ref<SomeComponent>, asset pointers (std::shared_ptr<Sprite> and the
// like) and EventList.
//
// Reading JSON is by field name. In strict mode (scene files) an unknown field, a wrong type
// or a broken reference is an error naming the JSON location; in lenient mode (the save
// file) a wrong type is skipped with a warning and unknown fields are ignored.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event_list.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/reflect.h"
#include "platform/core/type_codec.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"
#include "platform/routine/routine.h"
