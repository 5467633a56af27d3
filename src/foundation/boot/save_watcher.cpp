/*
 * Shows one notice at creation if there is a damaged save, and another the first time a frame
 * finds saving failing.
 */
#include "foundation/boot/save_watcher.h"

#include "engine/prefs/prefs.h"

namespace qv {

void SaveWatcher::onCreate() {
    node().keepAcrossLoads();
    damagedNotice->setShown(!prefs().damagedSave().empty());
}

void SaveWatcher::onFrame() {
    if (!prefs().isFailing())
        failingNotice->hide();
    else if (!std::exchange(toldOfFailure_, true))
        failingNotice->show();
}

}  // namespace qv
