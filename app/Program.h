#pragma once
// The whole `farm` program behind main(): reads the options, then checks the content, writes the
// picture gallery, or runs the game in a window or headless. Returns the exit code.
#include <ostream>
#include <string>
#include <vector>

namespace farm {

// `args` without the program name.
int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace farm
