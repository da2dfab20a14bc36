#pragma once
// Sets a component's fields from its JSON definition. Plain values are read in one pass and
// object references in a second, once every object they may point at exists.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/FieldVisitor.h"

namespace platform {

class Scene;

class JsonFieldReader : public FieldVisitor {
public:
    enum class Pass { Values, References };

    // `where` prefixes every error ("content/scenes/GamePlay.json: /Farm/Plot 3: OdatControll");
    // `base` is the object that "./" paths start from.
    JsonFieldReader(const nlohmann::json& def, Pass pass, Scene& scene, const GameObject* base,
                    std::string where, std::vector<std::string>& errors);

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

    // Resolves a reference text: "/a/b" or "@0/3" from the scene root, "./a" or "@./1/0" from the base.
    static GameObject* resolve(const std::string& path, Scene& scene, const GameObject* base);
    static bool parseColor(const nlohmann::json& j, Color& out);

protected:
    int beginRecords(std::string_view name, int currentSize) override;
    void beginRecord(int index) override;
    void endRecord() override;
    void endRecords() override;

private:
    const nlohmann::json* value(std::string_view name, bool forReferences) const;
    void error(std::string_view name, const std::string& what);
    GameObject* resolveRef(std::string_view name, const nlohmann::json& j);

    std::vector<const nlohmann::json*> stack_;
    Pass pass_;
    Scene& scene_;
    const GameObject* base_;
    std::string where_;
    std::vector<std::string>& errors_;
};

}  // namespace platform
