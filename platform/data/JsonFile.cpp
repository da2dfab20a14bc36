/*
 * Parses JSON text, turning parse errors into messages, and reads files through an optional
 * process-wide store of parsed documents. readJsonFile loads the text every time and compares it
 * with the stored text, so a hit saves the parsing but not the disk read. One mutex guards the
 * flag and the map, and parsing happens outside it.
 */
#include "platform/data/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

// The parser reports the byte it stopped at (counted from 1); people want a line and a column.
std::string position(std::string_view text, std::size_t byte) {
    // Byte 1 gives 1:1. In "a\nb", byte 3 passes the letter and the newline and gives 2:1. The cap
    // lets an error at the end of the input point just past the last byte.
    const std::size_t end = std::min(byte, text.size() + 1);
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// "[json.exception.parse_error.101] parse error at line 3, column 28: syntax error ..." -> "syntax error ..."
std::string reason(const std::string& what) {
    // Cuts at the first ": " only, so later colons in the message survive.
    const std::size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

struct ParsedFile {
    // Kept beside the document to tell whether the file has changed since.
    std::string text;
    nlohmann::json doc;
};

struct ParsedFiles {
    std::mutex mutex;
    bool keep = false;
    std::map<std::string, ParsedFile> byPath;
};

ParsedFiles& parsedFiles() {
    // Built on first use, which the language makes thread-safe.
    static ParsedFiles files;
    return files;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& name, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = name + ":" + position(text, e.byte) + ": " + reason(e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = std::move(read).str();
    ParsedFiles& files = parsedFiles();
    bool keep = false;
    {
        std::lock_guard lock(files.mutex);
        keep = files.keep;
        // The document is copied while the lock is held, so no other thread can replace the entry
        // halfway through.
        if (auto kept = files.byPath.find(path); kept != files.byPath.end() && kept->second.text == text)
            return kept->second.doc;
    }
    std::optional<nlohmann::json> doc = parseJson(text, path, error);
    if (keep) {
        std::lock_guard lock(files.mutex);
        // A failed parse also drops the entry for this path, so the store does not hold on to a
        // document the file no longer contains.
        if (doc)
            files.byPath.insert_or_assign(path, ParsedFile{std::move(text), *doc});
        else
            files.byPath.erase(path);
    }
    return doc;
}

void keepParsedJsonFiles() {
    ParsedFiles& files = parsedFiles();
    std::lock_guard lock(files.mutex);
    files.keep = true;
}

bool parsedJsonFilesKept() {
    ParsedFiles& files = parsedFiles();
    std::lock_guard lock(files.mutex);
    return files.keep;
}

}  // namespace platform
