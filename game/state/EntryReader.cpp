/*
 * Turns the fields of one JSON object into typed values and collects messages along the way.
 * Required reads go through find, which reports an absent field; the typed method then checks the
 * form and reports through problem. Optional reads test has first, so absence is silent there
 * while a malformed value is still reported. Problem counts climb the parent chain, so ok() of a
 * parent covers its nested readers too. The reader holds references to the message sink and the
 * JSON value, and a nested one a pointer to its parent, so these must outlive it.
 */
#include "game/state/EntryReader.h"

namespace game {

namespace {

// Static because object() returns a reference, which must stay valid after the call.
const nlohmann::json& nullJson() {
    static const nlohmann::json null;
    return null;
}

// A loop over this array runs zero times, so the list readers need no separate branch for a failed
// read.
const nlohmann::json& emptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

const char* boundText(Bound bound) {
    switch (bound) {
        case Bound::Positive:
            return "must be a positive integer";
        case Bound::NonNegative:
            return "must be an integer of 0 or more";
        case Bound::Any:
            break;
    }
    return "must be an integer";
}

const char* listText(Bound bound) {
    switch (bound) {
        case Bound::Positive:
            return "must be a list of positive integers";
        case Bound::NonNegative:
            return "must be a list of integers of 0 or more";
        case Bound::Any:
            break;
    }
    return "must be a list of integers";
}

// A number written as 3.0 is parsed as a float and does not count as whole.
bool isWhole(const nlohmann::json& v) { return v.is_number_integer() || v.is_number_unsigned(); }

// Callers cast to int only after this test, so the cast cannot lose digits. The range is
// symmetric: -2147483648 is refused, and a value that passes can be negated within int.
bool fitsBound(long long n, Bound bound) {
    if (n < -2147483647LL || n > 2147483647LL) return false;
    if (bound == Bound::Positive) return n > 0;
    if (bound == Bound::NonNegative) return n >= 0;
    return true;
}

std::string quoted(const char* field) { return std::string("field \"") + field + "\" "; }

}  // namespace

EntryReader::EntryReader(ContentMessages& out, std::string_view file, std::string entry,
                         const nlohmann::json& value)
    : out_(out), file_(file), entry_(std::move(entry)), value_(value), isObject_(value.is_object()) {
    // This is the only message for a value that is not an object: find and has check isObject_
    // later and stay silent.
    if (!isObject_) {
        out_.add(file_, entry_, "must be a JSON object");
        ++problems_;
    }
}

// With an empty parent entry the part stands alone, which avoids a leading space in the messages.
EntryReader::EntryReader(EntryReader& parent, std::string_view part, const nlohmann::json& value)
    : out_(parent.out_),
      parent_(&parent),
      file_(parent.file_),
      entry_(parent.entry_.empty() ? std::string(part) : parent.entry_ + " " + std::string(part)),
      value_(value),
      isObject_(value.is_object()) {
    if (!isObject_) {
        out_.add(file_, entry_, "must be a JSON object");
        // Starts at this reader and climbs to the outermost one, the same counting as in problem.
        for (EntryReader* r = this; r; r = r->parent_) ++r->problems_;
    }
}

bool EntryReader::has(const char* field) const { return isObject_ && value_.contains(field); }

// Returns a pointer into value_, or null once the cause is already reported, so callers return
// their fallback on null without adding a message.
const nlohmann::json* EntryReader::find(const char* field) {
    if (!isObject_) return nullptr;
    auto it = value_.find(field);
    if (it == value_.end()) {
        problem(field, "is missing");
        return nullptr;
    }
    return &*it;
}

void EntryReader::problem(const char* field, std::string_view text) {
    out_.add(file_, entry_, quoted(field) + std::string(text));
    for (EntryReader* r = this; r; r = r->parent_) ++r->problems_;
}

int EntryReader::integer(const char* field, Bound bound) {
    const nlohmann::json* v = find(field);
    // The fallback still satisfies the bound: 1 for Positive, 0 for the other two.
    if (!v) return bound == Bound::Positive ? 1 : 0;
    if (!isWhole(*v) || !fitsBound(v->get<long long>(), bound)) {
        problem(field, boundText(bound));
        return bound == Bound::Positive ? 1 : 0;
    }
    return static_cast<int>(v->get<long long>());
}

// Only an absent field gives nullopt. A present but malformed one is reported and gives the
// fallback of integer, so test ok() to tell it from a real value.
std::optional<int> EntryReader::optionalInteger(const char* field, Bound bound) {
    if (!has(field)) return std::nullopt;
    return integer(field, bound);
}

float EntryReader::number(const char* field) {
    const nlohmann::json* v = find(field);
    if (!v) return 0.0f;
    if (!v->is_number()) {
        problem(field, "must be a number");
        return 0.0f;
    }
    return v->get<float>();
}

std::optional<float> EntryReader::optionalNumber(const char* field) {
    if (!has(field)) return std::nullopt;
    return number(field);
}

// The caller's default serves both an absent field, which is silent, and one of the wrong type,
// which is reported.
bool EntryReader::flag(const char* field, bool absent) {
    if (!has(field)) return absent;
    const nlohmann::json& v = value_.at(field);
    if (!v.is_boolean()) {
        problem(field, "must be true or false");
        return absent;
    }
    return v.get<bool>();
}

std::string EntryReader::text(const char* field) {
    const nlohmann::json* v = find(field);
    if (!v) return {};
    // The type test must come first, because get_ref throws when the value is not a string.
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
        problem(field, "must be a non-empty text");
        return {};
    }
    return v->get<std::string>();
}

bool EntryReader::isKey(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// Splits at the first slash only. "a/b/c" becomes "a" and "b/c", and the second part fails isKey
// because of its slash; "/b" and "a/" fail on the empty part.
bool EntryReader::isSpriteId(std::string_view s) {
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos) return false;
    return isKey(s.substr(0, slash)) && isKey(s.substr(slash + 1));
}

std::string EntryReader::key(const char* field) {
    const nlohmann::json* v = find(field);
    if (!v) return {};
    if (!v->is_string() || !isKey(v->get_ref<const std::string&>())) {
        problem(field, "must be a key of lowercase letters, digits and _");
        return {};
    }
    return v->get<std::string>();
}

std::string EntryReader::sprite(const char* field) {
    const nlohmann::json* v = find(field);
    if (!v) return {};
    if (!v->is_string() || !isSpriteId(v->get_ref<const std::string&>())) {
        problem(field, "must be a sprite id \"group/name\" of lowercase letters, digits and _");
        return {};
    }
    return v->get<std::string>();
}

// Leaves p untouched on failure, so point() then returns a default MapPoint. The size is tested
// before the elements are indexed.
bool EntryReader::readPoint(const nlohmann::json& v, MapPoint& p) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    p = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

MapPoint EntryReader::point(const char* field) {
    const nlohmann::json* v = find(field);
    MapPoint p;
    if (v && !readPoint(*v, p)) problem(field, "must be a point [x, y]");
    return p;
}

std::vector<MapPoint> EntryReader::points(const char* field) {
    std::vector<MapPoint> list;
    const nlohmann::json& a = array(field);
    for (const nlohmann::json& v : a) {
        MapPoint p;
        if (!readPoint(v, p)) {
            // One bad element drops the whole list and ends the loop, so a list with many bad
            // points still gives one message and no partly read path.
            problem(field, "must be a list of points [x, y]");
            return {};
        }
        list.push_back(p);
    }
    return list;
}

std::vector<std::string> EntryReader::sprites(const char* field) {
    std::vector<std::string> list;
    const nlohmann::json& a = array(field);
    for (const nlohmann::json& v : a) {
        if (!v.is_string() || !isSpriteId(v.get_ref<const std::string&>())) {
            problem(field, "must be a list of sprite ids \"group/name\"");
            return {};
        }
        list.push_back(v.get<std::string>());
    }
    return list;
}

std::vector<int> EntryReader::integers(const char* field, Bound bound) {
    std::vector<int> list;
    const nlohmann::json& a = array(field);
    for (const nlohmann::json& v : a) {
        // isWhole guards the get, which would otherwise throw on a string or cut a fraction off.
        if (!isWhole(v) || !fitsBound(v.get<long long>(), bound)) {
            problem(field, listText(bound));
            return {};
        }
        list.push_back(static_cast<int>(v.get<long long>()));
    }
    return list;
}

const nlohmann::json& EntryReader::array(const char* field) {
    const nlohmann::json* v = find(field);
    if (!v) return emptyArray();
    if (!v->is_array()) {
        problem(field, "must be a list");
        return emptyArray();
    }
    return *v;
}

const nlohmann::json& EntryReader::object(const char* field) {
    const nlohmann::json* v = find(field);
    if (!v) return nullJson();
    if (!v->is_object()) {
        problem(field, "must be a JSON object");
        return nullJson();
    }
    return *v;
}

}  // namespace game
