#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the command line asks of abacor.
struct AppOptions {
    std::optional<std::string> romPath;  // none: the built-in ROM image
    std::optional<int> scale;            // the window's zoom, 1 to 4; none: the desktop's scale
    bool fresh = false;                  // start from reset, not from the saved state
    std::optional<std::string> statePath;  // none: the user's state directory
};

struct ShowHelp {};
struct ShowVersion {};
struct AppUsageError {
    std::string message;
};

using AppCommand = std::variant<AppOptions, ShowHelp, ShowVersion, AppUsageError>;

AppCommand parseAppOptions(const std::vector<std::string>& arguments);

extern const char* const appUsage;
