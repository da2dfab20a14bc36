/*
 * Builds the same scene on each call: positions, speeds and creation order come from loop counters
 * alone, so two runs can be compared event by event. The scene owns the objects, and the returned
 * FarmField only keeps pointers to their counters and sweepers, valid as long as that scene lives.
 * After some ticks EventTotals adds up the counters, for plots and followers apart.
 */
#include "tests/platform/physics/FarmField.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"

namespace platform::test {

void Sweeper::advance(float seconds) {
    Vec3 p = gameObject().localPosition();
    p.x += speed * seconds;
    // Subtracting the width instead of resetting to 0 keeps the overshoot: 20.1 goes on at 0.1.
    // One subtraction is enough while a single step stays below 20 units; the fastest follower
    // moves 6 units a second.
    if (p.x > FarmField::kWidth) p.x -= FarmField::kWidth;
    gameObject().setLocalPosition(p);
}

FarmField FarmField::build(Scene& scene) {
    FarmField field;
    const int ground = scene.engine().layer("ground");
    const int side = 20;  // cells per row
    int made = 0;
    // Each object of the field is created through this helper, as the last loop relies on made
    // being the full count.
    auto make = [&](const std::string& name, GameObject* parent, Vec2 at) {
        ++made;
        GameObject* o = scene.createObject(name, parent);
        o->setLocalPosition({at.x, at.y, 0});
        return o;
    };

    GameObject* grounds = make("Grounds", nullptr, {0, 0});
    // Fills the rows from left to right: cell 27 stands at (27 % 20, 27 / 20) = (7, 1), and 400
    // cells give 20 rows.
    for (int i = 0; i < kCells; ++i) {
        GameObject* cell =
            make("Cell", grounds, {static_cast<float>(i % side), static_cast<float>(i / side)});
        cell->setLayer(ground);
        // A diamond one unit wide and high on a grid of one unit, so neighbours in a row or column
        // meet at their corners.
        cell->addComponent<PolygonCollider2D>()->points = {
            {0, 0.5f, 0}, {0.5f, 0, 0}, {0, -0.5f, 0}, {-0.5f, 0, 0}};
        make("Marker", cell, {0, 0});
    }

    GameObject* farm = make("Farm", nullptr, {0.5f, 0.25f});
    // Ten plots per row, 2 apart in x and 4 in y, on top of the parent's offset: plot 13 is at (6
    // + 0.5, 4 + 0.25) = (6.5, 4.25) in the world.
    for (int i = 0; i < kPlots; ++i) {
        GameObject* plot =
            make("Plot", farm, {static_cast<float>(i % 10) * 2, static_cast<float>(i / 10) * 4});
        plot->setTag("odat");
        plot->addComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
        field.plots.push_back(plot->addComponent<EventCounter>());
        for (const char* part : {"Crop", "Shadow", "Timer"}) make(part, plot, {0, 0.2f});
    }

    GameObject* hand = make("Followers", nullptr, {0, 0});
    // Start points are spread over 7 columns and 20 rows: follower 45 begins at (3 * 3, 5 + 0.1) =
    // (9, 5.1).
    for (int i = 0; i < kFollowers; ++i) {
        GameObject* f =
            make("Follower", hand, {static_cast<float>(i % 7) * 3, static_cast<float>(i % 20) + 0.1f});
        f->setTag("hatgiong");
        f->addComponent<CircleCollider2D>()->radius = 0.3f;
        f->addComponent<Rigidbody2D>();
        field.followerEvents.push_back(f->addComponent<EventCounter>());
        auto* sweeper = f->addComponent<Sweeper>();
        // Five speeds from 2 to 6 units a second, so followers drift apart instead of moving as
        // one block.
        sweeper->speed = 2.0f + static_cast<float>(i % 5);
        field.followers.push_back(sweeper);
    }

    // The rest of a farm: decorations and interface pieces without colliders, a few levels deep.
    GameObject* scenery = make("Scenery", nullptr, {0, 0});
    GameObject* group = nullptr;
    GameObject* piece = nullptr;
    // Each pass creates exactly one object, so the total ends at kObjects: 1,054 exist by now and
    // 946 follow. Every 30th pass opens a group and the pass after it a piece, so parts hang below
    // a piece of the current group.
    for (int i = 0; made < kObjects; ++i) {
        if (i % 30 == 0)
            group = make("Group", scenery, {static_cast<float>(i % 17), 0});
        else if (i % 3 == 1)
            piece = make("Piece", group, {1, 1});
        else
            make("Part", piece ? piece : group, {0.5f, 0});
    }
    return field;
}

EventTotals EventTotals::of(const std::vector<EventCounter*>& counters) {
    EventTotals t;
    for (const auto* c : counters) {
        t.enters += c->enters;
        t.stays += c->stays;
        t.exits += c->exits;
    }
    return t;
}

}  // namespace platform::test
