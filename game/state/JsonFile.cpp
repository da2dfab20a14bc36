#include "game/state/JsonFile.h"

#include <fstream>
#include <sstream>
#include <string>

namespace game {

namespace {

// The parser reports a byte offset; people want a line and a column.
std::string position(const std::string& text, size_t byte) {
    if (byte > text.size()) byte = text.size();
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error while parsing
// object - unexpected '}'; expected string literal" -> "unexpected '}'; expected string literal"
std::string reason(const std::string& what) {
    const size_t dash = what.find(" - ");
    return dash == std::string::npos ? what : what.substr(dash + 3);
}

}  // namespace

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& folder, const char* file,
                                           ContentMessages& out) {
    std::ifstream in(folder / file, std::ios::binary);
    if (!in) {
        out.add(file, "", "the file is missing or cannot be read");
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        out.add(file, "", position(text, e.byte) + ": JSON syntax error: " + reason(e.what()));
        return std::nullopt;
    }
}

}  // namespace game
