/*
 * Shows a short Android toast in two steps: the caller's thread fetches the current activity and
 * posts a task, and that task builds and shows the toast on the UI thread through the Java bridge.
 * A bridge failure in either step is logged as a warning and does not reach the caller.
 */
#include "shows/show_toast.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace game {

std::string ShowToast::toastString;
eng::android::Object ShowToast::currentActivity;

void ShowToast::showToastMessage(const std::string& toastMsg) {
  eng::android::Bridge& bridge = eng::android::bridge();
  // Off Android the request is dropped without a warning, before any Java class is looked up.
  if (!bridge.isAndroid()) return;
  try {
    currentActivity = bridge.getStaticObject(eng::android::kPlayerClass, "currentActivity");
    toastString = toastMsg;
    // The task carries its own copies: a second toast asked for before the first one ran
    // shows its own message, and the two threads share nothing.
    eng::android::Object activity = currentActivity;
    bridge.runOnUiThread(activity, [activity, toastMsg] { showToast(activity, toastMsg); });
  } catch (const eng::android::BridgeError& e) {
    ENG_WARN("show toast", std::string("toast not shown: ") + e.what());
  }
}

void ShowToast::showToast(const eng::android::Object& activity, const std::string& message) {
  eng::Log::info("Running on UI thread");
  eng::android::Bridge& bridge = eng::android::bridge();
  // The task needs its own handler: it may run after showToastMessage has returned, when the catch
  // there can no longer apply.
  try {
    eng::android::Object context = bridge.call(activity, "getApplicationContext", {});
    eng::android::Object text = bridge.construct("java.lang.String", {message});
    int duration = bridge.getStaticInt("android.widget.Toast", "LENGTH_SHORT");
    eng::android::Object toast = bridge.callStatic("android.widget.Toast", "makeText", {context, text, duration});
    bridge.call(toast, "show", {});
  } catch (const eng::android::BridgeError& e) {
    ENG_WARN("show toast", std::string("toast not shown: ") + e.what());
  }
}

}  // namespace game
