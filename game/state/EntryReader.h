#pragma once
// Reads the fields of one JSON object of a content file. Every missing or malformed field adds one
// message naming the file, the entry and the field, and the read returns a harmless value, so a
// broken file is reported in full and never crashes the loader.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/ContentMessages.h"
#include "game/state/MapPoint.h"

namespace game {

enum class Bound { Any, NonNegative, Positive };

class EntryReader {
public:
    // Reports the entry itself when `value` is not a JSON object.
    EntryReader(ContentMessages& out, std::string_view file, std::string entry, const nlohmann::json& value);
    // A nested entry, named after its parent ("item 0 \"wheat\" caytrong"); its problems count
    // as problems of the parent too.
    EntryReader(EntryReader& parent, std::string_view part, const nlohmann::json& value);

    const std::string& entry() const { return entry_; }
    std::string_view file() const { return file_; }
    // True when no problem was reported through this reader.
    bool ok() const { return problems_ == 0; }

    int integer(const char* field, Bound bound);
    std::optional<int> optionalInteger(const char* field, Bound bound);
    float number(const char* field);
    std::optional<float> optionalNumber(const char* field);
    bool flag(const char* field, bool absent);
    std::string text(const char* field);    // a non-empty string
    std::string key(const char* field);     // lowercase ASCII letters, digits and _
    std::string sprite(const char* field);  // "group/name"
    MapPoint point(const char* field);      // [x, y]
    std::vector<MapPoint> points(const char* field);
    std::vector<std::string> sprites(const char* field);
    std::vector<int> integers(const char* field, Bound bound);
    // A required array of entries; empty when missing or not an array.
    const nlohmann::json& array(const char* field);
    // A required object; null when missing or not an object.
    const nlohmann::json& object(const char* field);
    bool has(const char* field) const;

    // A problem of a field found by a rule of the caller.
    void problem(const char* field, std::string_view text);

    static bool isSpriteId(std::string_view s);
    static bool isKey(std::string_view s);

private:
    const nlohmann::json* find(const char* field);
    bool readPoint(const nlohmann::json& v, MapPoint& p) const;

    ContentMessages& out_;
    EntryReader* parent_ = nullptr;
    std::string file_;
    std::string entry_;
    const nlohmann::json& value_;
    bool isObject_;
    int problems_ = 0;
};

}  // namespace game
