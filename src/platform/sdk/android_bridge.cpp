#include "platform/sdk/android_bridge.h"

namespace eng::android {
namespace {

// The desktop: no Android classes to reach.
class DesktopBridge final : public Bridge {
 public:
  bool isAndroid() const override { return false; }
  Object getStaticObject(const std::string& className, const std::string&) override { refuse(className); }
  int getStaticInt(const std::string& className, const std::string&) override { refuse(className); }
  Object construct(const std::string& className, const std::vector<Arg>&) override { refuse(className); }
  Object call(const Object&, const std::string& method, const std::vector<Arg>&) override { refuse(method); }
  Object callStatic(const std::string& className, const std::string&, const std::vector<Arg>&) override { refuse(className); }
  void runOnUiThread(const Object&, std::function<void()>) override { refuse("runOnUiThread"); }

 private:
  [[noreturn]] static void refuse(const std::string& what) { throw BridgeError("not running on Android (" + what + ")"); }
};

// A function-local static is built on first use, so a bridge can be installed even during static
// initialisation.
std::unique_ptr<Bridge>& installed() {
  static std::unique_ptr<Bridge> b;
  return b;
}

}  // namespace

Bridge& bridge() {
  static DesktopBridge desktop;
  return installed() ? *installed() : desktop;
}

// Destroys the bridge installed before, so a reference obtained from bridge() must not be kept
// across this call.
void setBridge(std::unique_ptr<Bridge> b) { installed() = std::move(b); }

}  // namespace eng::android
