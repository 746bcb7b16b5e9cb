// Making written files durable where the platform keeps them in memory first. In the browser
// the data folder is the page's persistent storage (IndexedDB), copied there by an explicit
// flush; the game asks for one after each save, and the page flushes again when it is hidden
// or closed. On the desktop every write is already on disk and this does nothing.
#pragma once

namespace eng {

// Queues a flush of the data folder to persistent storage (browser); no-op elsewhere.
void persistFiles();

}  // namespace eng
