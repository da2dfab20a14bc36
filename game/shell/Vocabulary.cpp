/*
 * Turns a JSON document into a lookup table from English to Vietnamese and holds the one table the
 * process shares. load parses the file and passes the document to read, which keeps the sound
 * pairs and reports the rest in the caller's problem list. Neither installs its result: lookups
 * through current find nothing until the caller hands a table to setCurrent.
 */
#include "game/shell/Vocabulary.h"

#include "platform/data/JsonFile.h"

namespace game {

namespace {

Vocabulary& shared() {
    static Vocabulary v;
    return v;
}

bool nonEmptyText(const nlohmann::json& e, const char* field) {
    const auto it = e.find(field);
    return it != e.end() && it->is_string() && !it->get<std::string>().empty();
}

}  // namespace

Vocabulary Vocabulary::read(const nlohmann::json& doc, const std::string& file,
                            std::vector<std::string>& problems) {
    Vocabulary v;
    // A root that is not an object yields end() too, so the next test covers a wrong root, a
    // missing field and a non-list alike.
    const auto list = doc.is_object() ? doc.find("pairs") : doc.end();
    if (list == doc.end() || !list->is_array()) {
        problems.push_back(file + ": field \"pairs\" must be a list of {\"en\", \"vi\"}");
        return v;
    }
    for (std::size_t n = 0; n < list->size(); ++n) {
        const nlohmann::json& e = (*list)[n];
        const std::string where = file + ": pair " + std::to_string(n);
        if (!e.is_object() || !nonEmptyText(e, "en") || !nonEmptyText(e, "vi")) {
            problems.push_back(where + ": fields \"en\" and \"vi\" must both be non-empty texts");
            continue;
        }
        const std::string en = e["en"].get<std::string>();
        // emplace leaves an existing key alone, so the first translation of a repeated text wins.
        if (!v.pairs_.emplace(en, e["vi"].get<std::string>()).second)
            problems.push_back(where + ": \"" + en + "\" is already translated by an earlier pair");
    }
    return v;
}

Vocabulary Vocabulary::load(const std::string& path, std::vector<std::string>& problems) {
    std::string error;
    const auto doc = platform::readJsonFile(path, error);
    if (!doc) problems.push_back(std::move(error));
    return doc ? read(*doc, path, problems) : Vocabulary{};
}

// The pointer leads into the table itself, so one taken from current() must not be kept across
// setCurrent.
const std::string* Vocabulary::vietnamese(const std::string& english) const {
    const auto it = pairs_.find(english);
    return it == pairs_.end() ? nullptr : &it->second;
}

const Vocabulary& Vocabulary::current() { return shared(); }
void Vocabulary::setCurrent(Vocabulary v) { shared() = std::move(v); }

}  // namespace game
