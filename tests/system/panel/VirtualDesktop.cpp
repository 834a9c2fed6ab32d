/*
 * Starts an Xvfb server, learns its display number through a pipe and opens one client connection
 * that all window lookups, geometry, shape queries and pixel captures use. An error handler that
 * swallows X errors lets windows vanish between requests. Input is sent by running xdotool as a
 * child process on the same display. The clipboard is held by a ClipboardOwner with its own
 * connection and thread, and each setClipboard call replaces it. Every other method needs the
 * constructor to have succeeded, which ready() reports.
 */
#include "VirtualDesktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// A window that vanishes between two requests is no reason to end the test.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The line Xvfb writes to -displayfd once it accepts connections: its display number.
std::string readDisplayNumber(int fd, std::chrono::milliseconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd request{fd, POLLIN, 0};
        // A 100 ms poll lets the deadline be checked often; a poll that times out or is
        // interrupted just goes round again.
        if (poll(&request, 1, 100) <= 0) continue;
        char c;
        // End of file or a read error ends the wait with an empty result, even if some digits
        // already came.
        if (read(fd, &c, 1) != 1) break;
        // For example, "1\n" gives "1".
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

}  // namespace

// Owns the CLIPBOARD selection on a connection and a thread of its own and
// answers requests for its text as UTF8_STRING or STRING.
class ClipboardOwner {
public:
    // If the connection fails, owning stays false and no thread starts.
    ClipboardOwner(const std::string& displayName, std::string text) : text(std::move(text)) {
        connection = XOpenDisplay(displayName.c_str());
        if (!connection) return;
        window = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
        clipboard = XInternAtom(connection, "CLIPBOARD", False);
        utf8 = XInternAtom(connection, "UTF8_STRING", False);
        targets = XInternAtom(connection, "TARGETS", False);
        XSetSelectionOwner(connection, clipboard, window, CurrentTime);
        // Asking the server back confirms the selection really came to this window.
        owning = XGetSelectionOwner(connection, clipboard) == window;
        // The thread starts only after every atom is set, and the constructor does not touch the
        // connection after this.
        if (owning) server = std::thread([this] { serve(); });
    }
    ~ClipboardOwner() {
        // The thread stops and is joined before the display closes, so serve never uses a closed
        // connection.
        stopping = true;
        if (server.joinable()) server.join();
        if (connection) XCloseDisplay(connection);
    }
    bool owns() const { return owning; }

private:
    void serve() {
        while (!stopping) {
            // Polling with XPending, rather than a blocking XNextEvent, lets the stopping flag be
            // seen within a few milliseconds.
            while (XPending(connection)) {
                XEvent event;
                XNextEvent(connection, &event);
                if (event.type == SelectionRequest) answer(event.xselectionrequest);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void answer(const XSelectionRequestEvent& request) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        // A request with no property means the reply goes in the property named after the target.
        reply.property = request.property == None ? request.target : request.property;
        if (request.target == targets) {
            const Atom offered[] = {targets, utf8, XA_STRING};
            // TARGETS is answered with three atoms in format 32.
            XChangeProperty(connection, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 3);
        } else if (request.target == utf8 || request.target == XA_STRING) {
            // The text's bytes go out unchanged for both UTF8_STRING and STRING, in format 8.
            XChangeProperty(connection, request.requestor, reply.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        } else {
            // A None property tells the requestor its target was refused.
            reply.property = None;
        }
        XSendEvent(connection, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        // The flush sends the reply at once, without waiting for the next XPending.
        XFlush(connection);
    }

    std::string text;
    Display* connection = nullptr;
    Window window = 0;
    Atom clipboard = 0, utf8 = 0, targets = 0;
    bool owning = false;
    std::atomic<bool> stopping{false};
    std::thread server;
};

VirtualDesktop::VirtualDesktop() {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        failure = "cannot make a pipe for Xvfb";
        return;
    }
    // With the constants this is "2048x2048x24".
    const std::string screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    // The pipe's write end goes to Xvfb both by number on its command line and as the fourth
    // argument.
    server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, std::string{}, pipeEnds[1]);
    // Closing the parent's copy of the write end means a dying Xvfb gives end of file instead of a
    // wait for the full timeout.
    close(pipeEnds[1]);
    const std::string number = readDisplayNumber(pipeEnds[0], std::chrono::seconds(20));
    close(pipeEnds[0]);
    if (number.empty()) {
        failure = "Xvfb did not start";
        return;
    }
    displayName = ":" + number;
    // The handler is process-wide, so it covers the clipboard's connections as well.
    XSetErrorHandler(ignoreErrors);
    connection = XOpenDisplay(displayName.c_str());
    // On failure connection stays null, so ready() is false.
    if (!connection) failure = "cannot connect to Xvfb on " + displayName;
}

VirtualDesktop::~VirtualDesktop() {
    // The clipboard's separate connection and thread end before the main connection closes.
    clipboard.reset();
    if (connection) XCloseDisplay(connection);
}

void VirtualDesktop::setResources(const std::string& resources) {
    const Window root = DefaultRootWindow(connection);
    const Atom property = XInternAtom(connection, "RESOURCE_MANAGER", False);
    if (resources.empty())
        XDeleteProperty(connection, root, property);
    else
        XChangeProperty(connection, root, property, XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                        static_cast<int>(resources.size()));
    // XSync makes the property reach the server before a program started next reads it.
    XSync(connection, False);
}

bool VirtualDesktop::setClipboard(const std::string& text) {
    // The old owner's thread ends and its connection closes before the new owner takes the
    // selection.
    clipboard.reset();
    clipboard = std::make_unique<ClipboardOwner>(displayName, text);
    return clipboard->owns();
}

std::optional<Window> VirtualDesktop::waitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The do-while scans at least once, even with a zero timeout.
    do {
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        std::optional<Window> found;
        if (XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count)) {
            // With no window manager, top-level windows are direct children of the root, so only
            // those are searched.
            for (unsigned i = 0; i < count && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes attributes;
                if (XFetchName(connection, children[i], &name) && name && title == name &&
                    XGetWindowAttributes(connection, children[i], &attributes) && attributes.map_state == IsViewable)
                    found = children[i];
                if (name) XFree(name);
            }
            if (children) XFree(children);
        }
        if (found) return found;
        usleep(5000);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

bool VirtualDesktop::windowExists(Window window) {
    XWindowAttributes attributes;
    // With errors ignored, a vanished window gives 0 here instead of ending the process.
    return XGetWindowAttributes(connection, window, &attributes) != 0;
}

ScreenRect VirtualDesktop::windowRect(Window window) {
    XWindowAttributes attributes{};
    // A window that is gone gives an all-zero rectangle, which capture treats as nothing to take.
    if (!XGetWindowAttributes(connection, window, &attributes)) return {};
    int left = 0, top = 0;
    Window child;
    // Translating the window's origin to root coordinates gives its place on the screen.
    XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &left, &top, &child);
    return {left, top, attributes.width, attributes.height};
}

std::vector<ScreenRect> VirtualDesktop::windowShape(Window window) {
    int count = 0, ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(connection, window, ShapeBounding, &count, &ordering);
    std::vector<ScreenRect> shape;
    for (int i = 0; i < count; ++i) shape.push_back({rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height});
    if (rectangles) XFree(rectangles);
    return shape;
}

std::optional<RgbImage> VirtualDesktop::capture(Window window) {
    const ScreenRect rect = windowRect(window);
    // A zero or negative size is refused before XGetImage is asked for it.
    if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    XImage* image = XGetImage(connection, window, 0, 0, static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height),
                              AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    RgbImage picture(image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* out = picture.at(x, y);
            // The shifts take 8 bits per channel at the red, green and blue positions of a 24-bit
            // TrueColor screen, the depth set when the server starts.
            out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> 16);
            out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> 8);
            out[2] = static_cast<std::uint8_t>(pixel & image->blue_mask);
        }
    }
    XDestroyImage(image);
    return picture;
}

bool VirtualDesktop::xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess process(command, {displayVariable()});
    // xdotool gets 10 seconds to finish, and only exit code 0 counts as success.
    return process.waitForExit(std::chrono::seconds(10)) == 0;
}
