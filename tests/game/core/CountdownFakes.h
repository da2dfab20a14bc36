/*
 * Gives the countdown panel tests minimal components that can stand where a plot, an animal or a
 * pet would. The plot and the animal only count the calls that reach them, so a test can tell
 * which object a button acted on, while placeFake creates each one in the scene at a given point.
 */
#pragma once
// Stand-ins for the farm objects that open the countdown panel: they count what the panel asks.
#include "game/core/CountdownTarget.h"
#include "platform/scene/Scene.h"

namespace game::test {

struct FakePlot : platform::Component, CountdownPlot {
    const char* typeName() const override { return "FakePlot"; }
    int price = 1, crop = 0, bought = 0, pills = 0;
    int getKcpt() override { return price; }
    int countdownCropId() const override { return crop; }
    void buyKcpt() override { ++bought; }
    void speedTime() override { ++pills; }
};

struct FakeAnimal : platform::Component, CountdownTarget {
    const char* typeName() const override { return "FakeAnimal"; }
    int bought = 0, pills = 0;
    void buyKcpt() override { ++bought; }
    void speedTime() override { ++pills; }
};

struct FakePet : platform::Component, CountdownPet {
    const char* typeName() const override { return "FakePet"; }
    // The panel's fill is measured against this, so 90 seconds left shows as 0.15.
    int countdownFullTime() const override { return 600; }
};

template <class T>
T* placeFake(platform::Scene& scene, const char* name, platform::Vec3 at) {
    platform::GameObject* o = scene.createObject(name);
    o->setPosition(at);
    return o->addComponent<T>();
}

}  // namespace game::test
