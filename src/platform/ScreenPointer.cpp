// The one file that sees the window system's own types (Xlib names a Region
// and a KeyCode of its own).
#include "platform/ScreenPointer.h"

#include <SDL_syswm.h>

std::optional<std::pair<int, int>> screenPositionOfMove(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == MotionNotify)
        return std::pair{message.msg.x11.event.xmotion.x_root, message.msg.x11.event.xmotion.y_root};
#endif
    return std::nullopt;
}
