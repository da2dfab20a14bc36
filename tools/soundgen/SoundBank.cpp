/*
 * Reads a sound bank from JSON and hands it over only when its lists are complete. parseSoundBank
 * and loadSoundBank differ in where the JSON comes from; both end in readSoundBank, which reads
 * each list with readList and then tests its numbering with checkIndices. That order matters,
 * since checkIndices relies on the sorting done at the end of readList. The first problem found
 * ends the work and comes back as the error text, with no bank.
 */
#include "tools/soundgen/SoundBank.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/data/JsonFile.h"

namespace soundgen {
namespace {
using nlohmann::json;

// Test the error first: when it is set, the entries may be incomplete and are not yet sorted.
struct ListRead {
    std::vector<BankEntry> entries;
    std::string error;
};

ListRead readList(const json& root, const std::string& list, const std::string& source) {
    ListRead out;
    if (!root.contains(list) || !root[list].is_array()) {
        out.error = source + ": \"" + list + "\" must be a list of entries";
        return out;
    }
    const json& items = root[list];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const json& item = items[i];
        // The number in the message is the entry's place in the JSON list, counted from 0, not its
        // "index" value.
        const std::string where = source + ": " + list + " entry " + std::to_string(i);
        if (!item.is_object() || !item.contains("index") || !item["index"].is_number_integer() ||
            !item.contains("file") || !item["file"].is_string()) {
            out.error = where + " needs an integer \"index\" and a string \"file\"";
            return out;
        }
        BankEntry entry;
        entry.index = item["index"].get<int>();
        entry.file = item["file"].get<std::string>();
        if (item.contains("description") && item["description"].is_string())
            entry.description = item["description"].get<std::string>();
        // Slashes and extra dots are refused here, so a name like "../tap.wav" never gets into a
        // bank.
        if (!isPlainClipName(entry.file)) {
            out.error = where + ": file \"" + entry.file +
                        "\" must be a plain name of letters, digits, '_' or '-' ending in .wav or .ogg";
            return out;
        }
        out.entries.push_back(std::move(entry));
    }
    // Sorting puts repeated indices next to each other and lets checkIndices compare an index with
    // its position.
    std::sort(out.entries.begin(), out.entries.end(),
              [](const BankEntry& a, const BankEntry& b) { return a.index < b.index; });
    return out;
}

// Indices must run 0, 1, 2 ... count - 1 without gaps or repeats (the list is sorted).
std::string checkIndices(const std::vector<BankEntry>& entries, int count, const std::string& list,
                         const std::string& source) {
    // Range and repeats are ruled out first, so the last loop can only meet gaps. With a count of
    // 3 and indices 0 and 2, position 1 holds 2 and the message says 1 is missing; with 0 and 1,
    // the list ends early and 2 is missing.
    const std::string prefix = source + ": " + list + " index ";
    for (const BankEntry& e : entries)
        if (e.index < 0 || e.index >= count)
            return prefix + std::to_string(e.index) + " is out of range 0 to " + std::to_string(count - 1);
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].index == entries[i - 1].index)
            return prefix + std::to_string(entries[i].index) + " appears twice";
    for (int i = 0; i < count; ++i)
        if (i >= static_cast<int>(entries.size()) || entries[static_cast<std::size_t>(i)].index != i)
            return prefix + std::to_string(i) + " is missing";
    return {};
}
}  // namespace

namespace {
constexpr std::size_t kSuffixSize = 4;  // ".wav", ".ogg"
}  // namespace

bool isPlainClipName(std::string_view name) {
    // A bare ".wav" is refused by the length test; its empty stem would otherwise pass, as all_of
    // is true for no characters.
    if (name.size() <= kSuffixSize || !(name.ends_with(".wav") || name.ends_with(".ogg"))) return false;
    const std::string_view stem = name.substr(0, name.size() - kSuffixSize);
    return std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Both "tap.ogg" and "tap.wav" give "tap.wav". The last four characters are cut without a look at
// what they are, so pass a name that isPlainClipName accepts.
std::string masterWavName(std::string_view file) {
    const std::string_view stem =
        file.size() > kSuffixSize ? file.substr(0, file.size() - kSuffixSize) : file;
    return std::string(stem) + ".wav";
}

std::vector<std::string> SoundBank::files() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    // The set only remembers which names have been seen; the vector keeps the order, effects
    // before music.
    for (const auto* list : {&effects, &music})
        for (const BankEntry& e : *list)
            if (seen.insert(e.file).second) out.push_back(e.file);
    return out;
}

namespace {

BankLoad readSoundBank(const json& root, const std::string& sourceName) {
    BankLoad load;
    if (!root.is_object()) {
        load.error = sourceName + ": not a JSON object";
        return load;
    }
    SoundBank bank;
    bank.folder = root.value("folder", std::string("sound"));
    ListRead effects = readList(root, "effects", sourceName);
    if (!effects.error.empty()) return {std::nullopt, effects.error};
    ListRead music = readList(root, "music", sourceName);
    if (!music.error.empty()) return {std::nullopt, music.error};
    if (std::string e = checkIndices(effects.entries, kEffectCount, "effects", sourceName); !e.empty())
        return {std::nullopt, e};
    // The music list sets its own length, but at least one entry is required: an empty list is
    // checked against a count of 1 and fails with index 0 missing.
    const int musicCount = std::max(1, static_cast<int>(music.entries.size()));
    if (std::string e = checkIndices(music.entries, musicCount, "music", sourceName); !e.empty())
        return {std::nullopt, e};
    bank.effects = std::move(effects.entries);
    bank.music = std::move(music.entries);
    load.bank = std::move(bank);
    return load;
}

}  // namespace

BankLoad parseSoundBank(std::string_view text, const std::string& sourceName) {
    BankLoad load;
    // When there is no root, the load returned has no bank and holds whatever error text the
    // parser put in it.
    const std::optional<json> root = platform::parseJson(text, sourceName, load.error);
    return root ? readSoundBank(*root, sourceName) : load;
}

BankLoad loadSoundBank(const std::filesystem::path& path) {
    BankLoad load;
    const std::optional<json> root = platform::readJsonFile(path.string(), load.error);
    return root ? readSoundBank(*root, path.string()) : load;
}

}  // namespace soundgen
