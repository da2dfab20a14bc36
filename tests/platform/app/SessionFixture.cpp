/*
 * Builds the small, repeatable game that the session and window tests run on, with a fixed clock,
 * one scene and a throwaway data folder.
 */
#include "tests/platform/app/SessionFixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/scene/SceneSerializer.h"

namespace platform::test {

namespace {

class Marker : public Component {
public:
    const char* typeName() const override { return "Marker"; }

protected:
    void onDestroy() override {
        // Adds to the stored count instead of setting it, so a hook that runs twice would show.
        // The store may be null.
        if (auto* s = engine().store()) s->setInt("destroyed", s->getInt("destroyed") + 1);
    }
};

constexpr const char* kLayout = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "Plot", "components": [{"type": "SpriteRenderer", "sprite": "map/plot_odat"}, {"type": "Marker"}]}
]})";

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-app-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, which is why pattern is a writable string. On failure the
    // path stays empty and the destructor removes nothing.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempDir::~TempDir() {
    // The error_code form reports failure without throwing, as a destructor must.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void registerTestScene(Engine& engine) {
    // Registered before the scene, whose layout names this component by its type.
    engine.components().add<Marker>("Marker");
    engine.registerScene("Test", [](Scene& scene) {
        return SceneSerializer::loadLayout(scene, nlohmann::json::parse(kLayout), "test");
    });
}

SessionDef testSessionDef(const std::string& dataDir) {
    SessionDef def;
    def.dataDir = dataDir;
    def.assets = AssetPaths::ofThisBuild();
    def.clock = DeviceClock::virtualAt({2026, 6, 15, 9, 0, 0});
    def.startScene = "Test";
    def.registerGame = registerTestScene;
    def.echoLog = false;
    return def;
}

}  // namespace platform::test
