/*
 * The visitor takes its fields by non-const reference, but the writer only reads them and puts the
 * results in the caller's JSON. Calls to begin and end records must nest, as they decide which
 * node the next field lands in. The reference style and base are fixed at construction and apply
 * to every reference written.
 */
#pragma once
// Writes a component's fields as JSON: for copying templates and for the debugging dump.
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/FieldVisitor.h"

namespace platform {

class JsonFieldWriter : public FieldVisitor {
public:
    // Index paths ("@./0/2") copy exactly; name paths ("/Farm/Plot") read well in a dump.
    enum class RefStyle { Index, Names };

    JsonFieldWriter(nlohmann::json& out, RefStyle style, const GameObject* base);

    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, int& v) override;
    void field(std::string_view name, std::int64_t& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Vec3& v) override;
    void field(std::string_view name, Color& v) override;
    void field(std::string_view name, std::vector<int>& v) override;
    void field(std::string_view name, std::vector<float>& v) override;
    void field(std::string_view name, std::vector<std::string>& v) override;
    void field(std::string_view name, std::vector<Vec3>& v) override;
    void object(std::string_view name, Ref<GameObject>& v) override;
    void objects(std::string_view name, std::vector<Ref<GameObject>>& v) override;

    // Static, so a path can be made without a writer. The result is JSON rather than a string
    // because a missing target is written as null.
    static nlohmann::json pathOf(const GameObject* target, RefStyle style, const GameObject* base);

protected:
    int beginRecords(std::string_view name, int currentSize) override;
    void beginRecord(int index) override;
    void endRecord() override;
    void endRecords() override;

private:
    nlohmann::json& top() { return *stack_.back(); }
    // Borrowed pointers, outermost first; the first is the caller's output, which must outlive the
    // writer.
    std::vector<nlohmann::json*> stack_;
    RefStyle style_;
    const GameObject* base_;
};

}  // namespace platform
