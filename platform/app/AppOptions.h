#pragma once
// The command line of the `farm` program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/LocalDateTime.h"

namespace platform {

struct AppOptions {
    bool headless = false;
    std::string dataDir;                 // empty: the platform's user data folder
    std::string language;                // "vi" or "en"; empty: from the environment's locale
    std::optional<LocalDateTime> clock;  // device local time at start
    std::optional<std::uint64_t> seed;   // random seed
    std::string scene;                   // start scene; empty: the loading scene
    std::string script;                  // a script to run
    bool checkContent = false;
    std::string gallery;  // write the contact sheet of every picture here
    bool help = false;

    struct Parsed;
    // `args` without the program name. A bad option gives one line naming it and what is allowed.
    static Parsed parse(const std::vector<std::string>& args);
    static std::string usage();
};

struct AppOptions::Parsed {
    AppOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

}  // namespace platform
