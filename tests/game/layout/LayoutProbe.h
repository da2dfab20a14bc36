#pragma once
// Reads the interface as it is laid out now, on every canvas, and lists what a player could not
// read or reach: a text wider or taller than its rectangle (measured with the real font), a button
// off the screen or under another element, two texts or two buttons on top of each other, a
// floating panel off the screen or over the top bar, and the tutorial's hand or a screen pointer
// off the screen or with anything of the interface drawn over it.
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace game::test {

// One line per problem, naming the element by its path in the scene.
std::vector<std::string> layoutProblems(platform::Engine& engine);

}  // namespace game::test
