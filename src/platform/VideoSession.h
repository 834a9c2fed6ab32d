#pragma once
#include <string>

// SDL's video subsystem, open for as long as the object lives. Opening fails
// when no display can be reached (no X server or Wayland compositor).
class VideoSession {
public:
    VideoSession() = default;
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
    ~VideoSession();

    // False, with SDL's reason in error, when there is no display.
    bool open(std::string& error);
    bool isOpen() const { return opened; }

private:
    bool opened = false;
};
