/*
 * Turns saved preference values into JSON and into script text, with both paths sharing floatText
 * so that a float reads the same in a dump and in an expectation.
 */
#include "platform/headless/PrefsDump.h"

#include <charconv>

#include "platform/store/PreferenceStore.h"

namespace platform {

using nlohmann::json;

namespace {

// The shortest text that reads back as the same float, so 0.1f dumps as 0.1.
std::string floatText(float f) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc{} ? std::string(buf, p) : std::to_string(f);
}

json valueJson(const PrefValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    // Going through the shortest text keeps the JSON number short: 0.1f becomes the double 0.1,
    // where a direct widening would give about 0.10000000149.
    if (const auto* f = std::get_if<float>(&v)) return std::stod(floatText(*f));
    return std::get<std::string>(v);
}

}  // namespace

std::string prefValueText(const PrefValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return floatText(*f);
    return std::get<std::string>(v);
}

json dumpPrefs(const PreferenceStore& store) {
    json out = json::object();
    for (const PrefEntry& e : store.entries())
        out[e.key] = {{"type", prefTypeName(prefTypeOf(e.value))}, {"value", valueJson(e.value)}};
    return out;
}

}  // namespace platform
