/*
 * Parses the JSON list of sound clips into two vectors indexed by clip number. load() reads the
 * file and hands the document to read(), which checks that it is an object and runs readList()
 * once for each bank. Faulty entries are reported in the shared problems list and skipped, so one
 * bad entry does not cost the others.
 */
#include "game/sound/SoundBank.h"

#include "platform/data/JsonFile.h"

namespace game {

namespace {

// Caps how far one entry can grow a bank: 256 slots at most.
constexpr int kMaxIndex = 255;

void readList(const nlohmann::json& doc, const char* list, const std::string& file,
              std::vector<std::string>& out, std::vector<std::string>& problems) {
    const auto it = doc.find(list);
    if (it == doc.end() || !it->is_array()) {
        problems.push_back(file + ": field \"" + list + "\" must be a list of {\"index\", \"file\"}");
        return;
    }
    for (std::size_t n = 0; n < it->size(); ++n) {
        const nlohmann::json& e = (*it)[n];
        const std::string where = file + ": " + list + " entry " + std::to_string(n);
        // An entry that is not an object gets end() for both lookups, so the index check below
        // rejects it.
        const auto index = e.is_object() ? e.find("index") : e.end();
        const auto clip = e.is_object() ? e.find("file") : e.end();
        if (index == e.end() || !index->is_number_integer() || index->get<int>() < 0 ||
            index->get<int>() > kMaxIndex) {
            problems.push_back(where + ": field \"index\" must be a whole number from 0 to " +
                               std::to_string(kMaxIndex));
            continue;
        }
        if (clip == e.end() || !clip->is_string() || clip->get<std::string>().empty()) {
            problems.push_back(where + ": field \"file\" must name a sound file");
            continue;
        }
        const auto i = static_cast<std::size_t>(index->get<int>());
        // Entries may come in any order: index 5 on an empty list makes six slots, with 0 to 4
        // empty until given. An empty slot means unused, which is why an empty file name is
        // refused above and the first clip given for an index wins.
        if (out.size() <= i) out.resize(i + 1);
        if (!out[i].empty()) {
            problems.push_back(where + ": index " + std::to_string(i) + " is given twice");
            continue;
        }
        out[i] = clip->get<std::string>();
    }
}

}  // namespace

SoundBank SoundBank::read(const nlohmann::json& doc, const std::string& file,
                          std::vector<std::string>& problems) {
    SoundBank bank;
    if (!doc.is_object()) {
        problems.push_back(file + ": must be a JSON object with \"effects\" and \"music\"");
        return bank;
    }
    readList(doc, "effects", file, bank.effects, problems);
    readList(doc, "music", file, bank.music, problems);
    return bank;
}

SoundBank SoundBank::load(const std::string& path, std::vector<std::string>& problems) {
    std::string error;
    const auto doc = platform::readJsonFile(path, error);
    if (!doc) problems.push_back(std::move(error));
    return doc ? read(*doc, path, problems) : SoundBank{};
}

}  // namespace game
