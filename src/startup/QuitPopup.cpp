/*
 * Acts on the answer at once: quits through the device, or destroys its own object.
 */
#include "startup/QuitPopup.h"

namespace ks {

void QuitPopup::OnTouchQuit_Yes() {
    engine().device.Quit();
}

void QuitPopup::OnTouchQuit_No() {
    engine().Destroy(gameObject());
}

}  // namespace ks
