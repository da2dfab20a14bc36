/*
 * Fills variables from a JSON definition, with the same sequence of visitor calls run once for
 * plain values and once for object references. Lookups go through a stack whose top is the JSON
 * node being read; the record calls push and pop it, so fields inside a record find their keys in
 * that record. A missing key leaves the variable as it was and is no error. Bad input does not
 * stop the run: a message goes to the caller's error list and reading continues. Reference texts
 * are turned into objects by walking the scene from its root or from a base object.
 */
#include "platform/scene/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

using nlohmann::json;

// Keeps the address of the definition and a reference to the error list, so both must outlive the
// reader.
JsonFieldReader::JsonFieldReader(const json& def, Pass pass, Scene& scene, const GameObject* base,
                                 std::string where, std::vector<std::string>& errors)
    : pass_(pass), scene_(scene), base_(base), where_(std::move(where)), errors_(errors) {
    stack_.push_back(&def);
}

// The single gate for both passes: plain fields ask with false and references with true, and the
// pass that does not match gets null, as if the key were absent. This is why a bad field is
// reported in one pass only.
const json* JsonFieldReader::value(std::string_view name, bool forReferences) const {
    if ((pass_ == Pass::References) != forReferences) return nullptr;
    const json& top = *stack_.back();
    if (!top.is_object()) return nullptr;
    auto it = top.find(std::string(name));
    return it == top.end() ? nullptr : &*it;
}

void JsonFieldReader::error(std::string_view name, const std::string& what) {
    errors_.push_back(where_ + ": field \"" + std::string(name) + "\" " + what);
}

void JsonFieldReader::field(std::string_view name, bool& v) {
    if (const json* j = value(name, false)) {
        if (j->is_boolean())
            v = j->get<bool>();
        else
            error(name, "must be true or false");
    }
}

void JsonFieldReader::field(std::string_view name, int& v) {
    if (const json* j = value(name, false)) {
        // Compared as long long before narrowing, so 3000000000 is reported instead of being cut
        // to an int. A number written as 2.0 is refused too, since the JSON library holds it as a
        // float.
        if (j->is_number_integer() && j->get<long long>() >= std::numeric_limits<int>::min() &&
            j->get<long long>() <= std::numeric_limits<int>::max())
            v = j->get<int>();
        else
            error(name, "must be a whole number");
    }
}

void JsonFieldReader::field(std::string_view name, std::int64_t& v) {
    if (const json* j = value(name, false)) {
        if (j->is_number_integer())
            v = j->get<std::int64_t>();
        else
            error(name, "must be a whole number");
    }
}

void JsonFieldReader::field(std::string_view name, float& v) {
    if (const json* j = value(name, false)) {
        if (j->is_number())
            v = j->get<float>();
        else
            error(name, "must be a number");
    }
}

void JsonFieldReader::field(std::string_view name, std::string& v) {
    if (const json* j = value(name, false)) {
        if (j->is_string())
            v = j->get<std::string>();
        else
            error(name, "must be a text");
    }
}

namespace {
// Accepts minN to maxN numbers; maxN must not exceed the room in `out`. Elements past the end of a
// shorter list keep what the caller put there. On failure some of `out` may already be written, so
// callers pass a scratch array and copy it only on true.
bool readVec(const json& j, float* out, std::size_t minN, std::size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

void JsonFieldReader::field(std::string_view name, Vec2& v) {
    if (const json* j = value(name, false)) {
        float f[2] = {v.x, v.y};
        if (readVec(*j, f, 2, 2))
            v = {f[0], f[1]};
        else
            error(name, "must be [x, y]");
    }
}

void JsonFieldReader::field(std::string_view name, Vec3& v) {
    if (const json* j = value(name, false)) {
        // Seeded with the current value so that a two-number list keeps z: with z at 5, [1, 2]
        // gives (1, 2, 5).
        float f[3] = {v.x, v.y, v.z};
        if (readVec(*j, f, 2, 3))
            v = {f[0], f[1], f[2]};
        else
            error(name, "must be [x, y] or [x, y, z]");
    }
}

// Leaves `out` untouched when it returns false, so a field with a bad color keeps its old one.
bool JsonFieldReader::parseColor(const json& j, Color& out) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        int v[4] = {0, 0, 0, 255};
        // Each step takes two digits after the '#'. For "#ff8000", i = 0, 2, 4 gives 15*16+15 =
        // 255, 8*16+0 = 128 and 0; i = 6 ends the loop, and alpha stays at its preset 255.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
            if (hi < 0 || lo < 0) return false;
            v[i / 2] = hi * 16 + lo;
        }
        out = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
               static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3])};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        int v[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) return false;
            v[i] = j[i].get<int>();
        }
        out = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
               static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3])};
        return true;
    }
    return false;
}

void JsonFieldReader::field(std::string_view name, Color& v) {
    if (const json* j = value(name, false))
        if (!parseColor(*j, v)) error(name, "must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] of 0..255");
}

void JsonFieldReader::field(std::string_view name, std::vector<int>& v) {
    if (const json* j = value(name, false)) {
        // Collected aside and moved in only after the last element passes, so one bad element
        // leaves the old list whole. The other plain list readers work the same way.
        std::vector<int> out;
        if (j->is_array())
            for (const auto& e : *j) {
                if (!e.is_number_integer()) {
                    error(name, "must be a list of whole numbers");
                    return;
                }
                out.push_back(e.get<int>());
            }
        else {
            error(name, "must be a list of whole numbers");
            return;
        }
        v = std::move(out);
    }
}

void JsonFieldReader::field(std::string_view name, std::vector<float>& v) {
    if (const json* j = value(name, false)) {
        std::vector<float> out;
        if (!j->is_array()) return error(name, "must be a list of numbers");
        for (const auto& e : *j) {
            if (!e.is_number()) return error(name, "must be a list of numbers");
            out.push_back(e.get<float>());
        }
        v = std::move(out);
    }
}

void JsonFieldReader::field(std::string_view name, std::vector<std::string>& v) {
    if (const json* j = value(name, false)) {
        std::vector<std::string> out;
        if (!j->is_array()) return error(name, "must be a list of texts");
        for (const auto& e : *j) {
            if (!e.is_string()) return error(name, "must be a list of texts");
            out.push_back(e.get<std::string>());
        }
        v = std::move(out);
    }
}

void JsonFieldReader::field(std::string_view name, std::vector<Vec3>& v) {
    if (const json* j = value(name, false)) {
        std::vector<Vec3> out;
        if (!j->is_array()) return error(name, "must be a list of [x, y, z]");
        for (const auto& e : *j) {
            // Starts from zeros for every element, so a pair in the list gets z = 0 instead of a
            // previous z.
            float f[3] = {0, 0, 0};
            if (!readVec(e, f, 2, 3)) return error(name, "must be a list of [x, y, z]");
            out.push_back({f[0], f[1], f[2]});
        }
        v = std::move(out);
    }
}

// Returns null for an empty path, a step that does not exist, or a "./" path without a base. A
// leading '@' makes the steps child indexes instead of names. Paths that do not start with "."
// count from the scene root, with or without the leading slash.
GameObject* JsonFieldReader::resolve(const std::string& path, Scene& scene, const GameObject* base) {
    if (path.empty()) return nullptr;
    const bool byIndex = path[0] == '@';
    std::string_view rest(path);
    if (byIndex) rest.remove_prefix(1);
    const GameObject* cur = &scene.root();
    if (rest.substr(0, 2) == "./" || rest == ".") {
        if (!base) return nullptr;
        cur = base;
        // A lone "." has just one character to drop; "./" has two.
        rest.remove_prefix(rest.size() >= 2 ? 2 : 1);
    } else if (!rest.empty() && rest[0] == '/') {
        rest.remove_prefix(1);
    }
    // With nothing left, the path named the starting object itself: "/" is the root and "." the
    // base.
    if (!byIndex) return rest.empty() ? const_cast<GameObject*>(cur) : cur->find(rest);
    // Goes down one child per part: "0/12" takes child 0, then builds 1*10+2 = 12 and takes that
    // object's child 12. An index past the last child makes `cur` null, which ends the loop and is
    // the result.
    while (!rest.empty() && cur) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        int idx = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return nullptr;
            idx = idx * 10 + (c - '0');
        }
        cur = idx < cur->childCount() ? cur->child(idx) : nullptr;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Null and empty text both mean no object and are not errors; a path that leads nowhere is
// reported and also gives null.
GameObject* JsonFieldReader::resolveRef(std::string_view name, const json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        error(name, "must be an object path such as \"/Farm/House\" or null");
        return nullptr;
    }
    const std::string path = j.get<std::string>();
    if (path.empty()) return nullptr;
    GameObject* o = resolve(path, scene_, base_);
    if (!o) error(name, "names \"" + path + "\", which is not in the scene");
    return o;
}

// References to components come through here as well: FieldVisitor::ref passes the component's
// object and then looks the component up on the result.
void JsonFieldReader::object(std::string_view name, Ref<GameObject>& v) {
    if (const json* j = value(name, true)) v = resolveRef(name, *j);
}

void JsonFieldReader::objects(std::string_view name, std::vector<Ref<GameObject>>& v) {
    if (const json* j = value(name, true)) {
        if (!j->is_array()) return error(name, "must be a list of object paths");
        v.clear();
        // A bad entry is reported but still adds an empty reference, so the later entries keep
        // their positions in the list.
        for (const auto& e : *j) v.push_back(resolveRef(name, e));
    }
}

// Not filtered by pass, because records can hold both values and references and each pass has to
// enter them. A missing or wrong list gives -1 with nothing pushed, so only a result of 0 or more
// may be paired with endRecords.
int JsonFieldReader::beginRecords(std::string_view name, int currentSize) {
    const json& top = *stack_.back();
    auto it = top.is_object() ? top.find(std::string(name)) : top.end();
    if (it == top.end()) return -1;
    if (!it->is_array()) {
        // Both passes get here, so the error is added in just one of them.
        if (pass_ == Pass::Values) error(name, "must be a list");
        return -1;
    }
    // The reference pass keeps the size the value pass gave.
    const int n = static_cast<int>(it->size());
    (void)currentSize;
    stack_.push_back(&*it);
    return n;
}

// Needs the list on top of the stack, so each record must be ended before the next one begins.
void JsonFieldReader::beginRecord(int index) {
    const json& arr = *stack_.back();
    stack_.push_back(&arr[static_cast<std::size_t>(index)]);
}

void JsonFieldReader::endRecord() { stack_.pop_back(); }

void JsonFieldReader::endRecords() { stack_.pop_back(); }

}  // namespace platform
