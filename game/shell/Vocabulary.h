#pragma once
// The interface's static English texts and their Vietnamese forms (content/localization.json),
// matched on the whole text, letter case and blanks included.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

class Vocabulary {
public:
    // Problems name the file and the entry; sound entries are kept.
    static Vocabulary read(const nlohmann::json& doc, const std::string& file,
                           std::vector<std::string>& problems);
    static Vocabulary load(const std::string& path, std::vector<std::string>& problems);

    // The Vietnamese form of an authored English text, or none.
    const std::string* vietnamese(const std::string& english) const;
    std::size_t size() const { return pairs_.size(); }

    // The table the running game uses (empty until set).
    static const Vocabulary& current();
    static void setCurrent(Vocabulary v);

private:
    std::map<std::string, std::string> pairs_;
};

}  // namespace game
