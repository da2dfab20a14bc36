/*
 * Collects a component's fields as JSON by passing a writer to its field visitor, and compares
 * such a value with text from a script.
 */
#include "platform/headless/ComponentFields.h"

#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/JsonFieldWriter.h"

namespace platform {

using nlohmann::json;

json componentFields(Component& component) {
    json out = json::object();
    JsonFieldWriter writer(out, JsonFieldWriter::RefStyle::Names, nullptr);
    component.fields(writer);
    return out;
}

namespace {

// The tolerance grows with the first value but has a floor: 0.1 at 1000, 0.0001 at 0.5.
bool closeEnough(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a)); }

bool sameJson(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return closeEnough(a.get<double>(), b.get<double>());
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i])) return false;
        return true;
    }
    // Objects end up here, so numbers inside them must match exactly.
    return a == b;
}

}  // namespace

bool dumpedValueEquals(const json& dumped, const std::string& written) {
    // Compared before any parsing, so the text 5 matches a written 5 without quotes.
    if (dumped.is_string()) return dumped.get<std::string>() == written;
    // With exceptions off, bad JSON comes back as a discarded value.
    const json parsed = json::parse(written, nullptr, false);
    if (parsed.is_discarded()) return dumped.dump() == written;
    return sameJson(dumped, parsed);
}

}  // namespace platform
