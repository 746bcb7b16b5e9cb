// The Android bridge: calls Android classes and methods by name and runs tasks on Android's
// user-interface thread. The game asks `android::bridge()` for it; the desktop build's
// bridge says it is not Android and refuses every call, so Android-only steps (toasts, the
// media scanner) are skipped there. An Android port, or a test, installs its own bridge.
//
//   isAndroid()                       true only on Android
//   getStaticObject / getStaticInt    a static field of a class
//   construct                         a new object of a class with arguments
//   call / callStatic                 an instance or static method (null result for void)
//   runOnUiThread                     runs a task through an activity's runOnUiThread
// Objects are released when the last handle goes away; a failing call throws BridgeError.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace eng::android {

// An object on the Android side (an activity, a context, a toast ...).
struct JavaObject {
  virtual ~JavaObject() = default;
};
using Object = std::shared_ptr<JavaObject>;
// A call argument: null, an integer, a string, a list of strings or an object.
using Arg = std::variant<std::nullptr_t, int, std::string, std::vector<std::string>, Object>;

class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Bridge {
 public:
  virtual ~Bridge() = default;
  virtual bool isAndroid() const = 0;
  virtual Object getStaticObject(const std::string& className, const std::string& field) = 0;
  virtual int getStaticInt(const std::string& className, const std::string& field) = 0;
  virtual Object construct(const std::string& className, const std::vector<Arg>& args) = 0;
  virtual Object call(const Object& target, const std::string& method, const std::vector<Arg>& args) = 0;
  virtual Object callStatic(const std::string& className, const std::string& method, const std::vector<Arg>& args) = 0;
  virtual void runOnUiThread(const Object& activity, std::function<void()> task) = 0;
};

// The engine's player class, whose static field "currentActivity" is the running activity.
inline constexpr const char* kPlayerClass = "com.pellmora.dressup.GameActivity";

// The bridge of this platform (on desktop: not Android).
Bridge& bridge();
// Replaces the bridge (an Android port, tests); nullptr restores the platform's own.
void setBridge(std::unique_ptr<Bridge> b);

}  // namespace eng::android
