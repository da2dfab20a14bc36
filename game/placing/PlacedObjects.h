#pragma once
// The placed objects' side of the play scene: the containers they live in (handed to the game
// manager), the arrow marker and the move buttons, and the templates they are copied from.
//
// A placeable template is composed here from the kind's own template (named by the shop entry's
// `obj` key in the template library) and the placement components (MoveObj, ObjIdMapPosInstance
// with the entry's number, SetOder), once per scene, under the hidden "Templates" holder. Its
// root's first collider is the click collider; the next one, if the kind gave one, is the
// footprint that hears overlaps while moving; a kind without one gets a small circle.
#include <map>
#include <string>

#include "game/state/ObjShop.h"
#include "platform/scene/GameObject.h"

namespace game {

class PlacedObjects : public platform::Component {
public:
    const char* typeName() const override { return "PlacedObjects"; }
    void fields(platform::FieldVisitor& v) override;

    static inline PlacedObjects* instance = nullptr;

    using Object = platform::Ref<platform::GameObject>;
    Object tfTrangtri, tfNhamay, tfChuong, tfHangrao;
    Object templates;  // hidden holder of the composed templates
    Object imgmuiten;  // the arrow marker over an object held down

    // The template of shop entry `objectNumber` of kind `kindTag`; none (and one log line) when
    // the kind's template is not in the library or does not build.
    platform::GameObject* templateFor(const ObjShop& entry, const std::string& kindTag, int objectNumber);
    // A fence variant's template, by name in the template library.
    platform::GameObject* variantTemplate(const std::string& name);

    void linkHub() const;

    static constexpr float kFootprintRadius = 0.2f;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::GameObject* build(const std::string& name, const std::string& prefab, const std::string& where,
                                const std::string& kindTag, int objectNumber, bool placeable);

    std::map<std::string, Object> built_;
};

}  // namespace game
