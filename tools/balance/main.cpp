// Writes the balance table of the content into its README, between the two marker lines.
//   balance <content folder> [--print]
// --print writes the table to the standard output instead. Exits 1 when the content has problems
// or the README lacks the markers.
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/state/ContentDatabase.h"
#include "tools/balance/BalanceTable.h"

namespace {

constexpr const char* kBegin = "<!-- balance table: begin (written by tools/balance, do not edit) -->";
constexpr const char* kEnd = "<!-- balance table: end -->";

int writeIntoReadme(const std::filesystem::path& readme, const std::string& table) {
    std::ifstream in(readme);
    std::stringstream text;
    text << in.rdbuf();
    const std::string old = text.str();
    const size_t begin = old.find(kBegin);
    const size_t end = old.find(kEnd);
    if (!in || begin == std::string::npos || end == std::string::npos || end < begin) {
        std::cerr << readme.generic_string() << ": needs the lines\n" << kBegin << "\n" << kEnd << "\n";
        return 1;
    }
    const size_t after = begin + std::string(kBegin).size();
    std::ofstream(readme) << old.substr(0, after) << "\n\n" << table << "\n" << old.substr(end);
    std::cout << "wrote the balance table into " << readme.generic_string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: balance <content folder> [--print]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const game::ContentLoadResult loaded = game::loadContent(folder);
    for (const std::string& m : loaded.messages) std::cerr << m << "\n";
    if (!loaded.ok()) return 1;
    const std::string table = balance::balanceMarkdown(balance::balanceRows(loaded.content));
    if (argc > 2 && std::string(argv[2]) == "--print") {
        std::cout << table;
        return 0;
    }
    return writeIntoReadme(folder / "README.md", table);
}
