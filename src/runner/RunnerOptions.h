#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/KeyCode.h"

// One step of a scripted session, applied in the order given.
struct ScriptStep {
    enum class Kind { Press, Release, Hold, Wait, Type };
    Kind kind;
    KeyCode keyCode;           // Press, Release, Hold
    std::uint64_t states = 0;  // Hold, Wait
    std::string text;          // Type
};

struct DumpRange {
    std::uint16_t start;
    std::uint32_t count;
};

// What the command line asks of abacor-run.
struct RunnerOptions {
    std::optional<std::string> romPath;  // none: the built-in ROM image
    std::vector<ScriptStep> script;
    std::uint64_t states = 0;  // total machine time to reach after the script
    bool untilHalt = false;
    std::uint64_t traceCount = 0;
    std::vector<DumpRange> dumps;
    bool regs = false;
    bool display = false;
    bool realTime = false;  // the host's clock, not machine time, paces the EventCallback
    std::optional<std::string> screenshotPath;
    std::optional<std::string> loadStatePath;  // continue from this state instead of a reset
    std::optional<std::string> saveStatePath;  // the state at the end of the run
};

struct HelpRequested {};
struct UsageError {
    std::string message;
};

using ParseResult = std::variant<RunnerOptions, HelpRequested, UsageError>;

ParseResult parseRunnerOptions(const std::vector<std::string>& arguments);

std::string runnerUsage();
