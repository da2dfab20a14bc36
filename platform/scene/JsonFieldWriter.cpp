/*
 * Builds a JSON object from the fields a visitor hands over, writing each under its name into the
 * node on top of a stack. Records push their list and then one object per entry, and the matching
 * end calls pop them. Object references become path texts in the forms that
 * JsonFieldReader::resolve accepts.
 */
#include "platform/scene/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

using nlohmann::json;

JsonFieldWriter::JsonFieldWriter(json& out, RefStyle style, const GameObject* base)
    : style_(style), base_(base) {
    // An object passed in keeps its other keys; anything else, such as null, is replaced by an
    // empty object.
    if (!out.is_object()) out = json::object();
    stack_.push_back(&out);
}

void JsonFieldWriter::field(std::string_view n, bool& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, int& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, std::int64_t& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, float& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, std::string& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, Vec2& v) { top()[std::string(n)] = {v.x, v.y}; }
void JsonFieldWriter::field(std::string_view n, Vec3& v) { top()[std::string(n)] = {v.x, v.y, v.z}; }
void JsonFieldWriter::field(std::string_view n, Color& v) { top()[std::string(n)] = {v.r, v.g, v.b, v.a}; }
void JsonFieldWriter::field(std::string_view n, std::vector<int>& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, std::vector<float>& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, std::vector<std::string>& v) { top()[std::string(n)] = v; }
void JsonFieldWriter::field(std::string_view n, std::vector<Vec3>& v) {
    json a = json::array();
    for (const auto& p : v) a.push_back({p.x, p.y, p.z});
    top()[std::string(n)] = std::move(a);
}

// Climbs from the target to the stop object, then writes the steps in reverse. The base is the
// stop if the target is the base or lies below it, giving "./a/b" or "@./1/0"; otherwise it is the
// scene root, giving "/a/b" or "@/0/3". No target gives JSON null.
json JsonFieldWriter::pathOf(const GameObject* target, RefStyle style, const GameObject* base) {
    if (!target) return nullptr;
    const bool inside = base && (target == base || target->isDescendantOf(base));
    const GameObject* stop = inside ? base : &target->scene().root();
    std::vector<const GameObject*> chain;
    for (const GameObject* o = target; o && o != stop; o = o->parent()) chain.push_back(o);
    std::string path = style == RefStyle::Index ? "@" : "";
    path += inside ? "." : "";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += "/";
        path += style == RefStyle::Index ? std::to_string((*it)->siblingIndex()) : (*it)->name();
    }
    // Only the root leaves the path without steps; it becomes "/" or "@/". The base itself is
    // already "." or "@.".
    if (path.empty() || path == "@") path += "/";
    return path;
}

void JsonFieldWriter::object(std::string_view n, Ref<GameObject>& v) {
    top()[std::string(n)] = pathOf(v.get(), style_, base_);
}

void JsonFieldWriter::objects(std::string_view n, std::vector<Ref<GameObject>>& v) {
    json a = json::array();
    for (auto& r : v) a.push_back(pathOf(r.get(), style_, base_));
    top()[std::string(n)] = std::move(a);
}

int JsonFieldWriter::beginRecords(std::string_view name, int currentSize) {
    json& arr = top()[std::string(name)];
    // Drops whatever the key held, so entries are not appended to an old list.
    arr = json::array();
    stack_.push_back(&arr);
    return currentSize;
}

void JsonFieldWriter::beginRecord(int) {
    json& arr = top();
    arr.push_back(json::object());
    // This pointer holds only while the list does not grow, so endRecord must come before the next
    // beginRecord.
    stack_.push_back(&arr.back());
}

void JsonFieldWriter::endRecord() { stack_.pop_back(); }
void JsonFieldWriter::endRecords() { stack_.pop_back(); }

}  // namespace platform
