#include "platform/io/persist.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__
// The page's script (web/shell.js) owns the flush: it runs one at a time and repeats once if
// asked again meanwhile.
EM_JS(void, dressupPersistJs, (), {
  if (Module.dressupPersist) Module.dressupPersist();
});
void persistFiles() { dressupPersistJs(); }
#else
void persistFiles() {}
#endif

}  // namespace eng
