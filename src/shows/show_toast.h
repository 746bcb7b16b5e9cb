// Short Android toasts through the Android bridge; on other platforms a toast does nothing.
#pragma once

#include <string>

#include "platform/sdk/android_bridge.h"

namespace game {

class ShowToast {
 public:
  // Shows `toastMsg` as a short toast on Android's user-interface thread.
  static void showToastMessage(const std::string& toastMsg);

 private:
  // Runs on Android's user-interface thread with the message it was asked for.
  static void showToast(const eng::android::Object& activity, const std::string& message);
  static std::string toastString;
  static eng::android::Object currentActivity;
};

}  // namespace game
