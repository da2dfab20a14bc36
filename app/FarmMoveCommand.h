#pragma once
// `farm --export FILE` and `farm --import FILE`: the settings dialog's "Export farm" and "Import
// farm" from the command line, on the save of the data folder. One line of output, exit 0 or 1.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace farm {

struct FarmMoveCommand {
    enum class Kind { Export, Import };
    Kind kind;
    std::string file;

    // Takes the option and its value out of `args`, leaving the other options to the usual parser.
    // None when there is no such option; `error` is set when it is given wrongly.
    static std::optional<FarmMoveCommand> take(std::vector<std::string>& args, std::string& error);
    static std::string usage();

    int run(const std::string& dataDir, std::ostream& out, std::ostream& err) const;
};

}  // namespace farm
