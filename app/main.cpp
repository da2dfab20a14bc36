/*
 * Runs the program on the arguments after its name; the result is the exit code.
 */
#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return farm::runProgram(args, std::cout, std::cerr);
}
