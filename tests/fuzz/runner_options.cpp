// Arbitrary bytes as abacor-run's command line, arguments split at zero
// bytes: every line parses to options, a help request or a usage error that
// says what is wrong.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "runner/RunnerOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    const ParseResult result = parseRunnerOptions(arguments);
    if (const auto* usage = std::get_if<UsageError>(&result); usage && usage->message.empty()) std::abort();
    return 0;
}
