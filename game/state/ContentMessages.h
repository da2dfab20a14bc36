#pragma once
// Collects the problems found in the content, one line each, in the form
//   content/items.json: item 14 "apple": field "timept" must be a positive integer
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ContentMessages {
public:
    explicit ContentMessages(std::filesystem::path folder);

    // `entry` names the record ("item 14 \"apple\""); empty for a problem of the whole file.
    void add(std::string_view file, std::string_view entry, std::string_view text);
    // A line that already names its file, as the JSON reader gives it.
    void addLine(std::string line) { lines_.push_back(std::move(line)); }
    // The shown path of a content file: the folder as given, joined with the file name.
    std::string path(std::string_view file) const;

    size_t count() const { return lines_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::filesystem::path folder_;
    std::vector<std::string> lines_;
};

}  // namespace game
