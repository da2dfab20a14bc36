#pragma once
// The overlapping collider pairs of one world from one physics step to the next, and the events
// they give. Each step the world reports the pairs touching now; comparing them with the last
// step's gives exits, enters and stays, which are delivered from that snapshot. Pairs hold their
// objects alive until their exit is delivered, so a handler may destroy, hide or disable anything.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Collider2D;
class GameObject;

class TriggerPairs {
public:
    void beginStep() { touching_.clear(); }
    void touching(Collider2D& a, Collider2D& b);
    // Compares with the last step and calls the listeners of both sides.
    void deliver();
    // Forgets every pair without events (the world is going away).
    void clear();

private:
    enum class Kind : unsigned char { Enter, Stay, Exit };
    struct Key {
        std::uint64_t low, high;  // entry serials, low first
        Collider2D* a;            // the collider with serial `low`
        Collider2D* b;
    };
    struct Pair {
        Key key;
        std::shared_ptr<GameObject> keepA, keepB;
        bool fresh = true;  // entered on this step
    };
    struct Event {
        Kind kind;
        Key key;
    };

    static bool before(const Key& x, const Key& y) {
        return x.low != y.low ? x.low < y.low : x.high < y.high;
    }
    static bool stillTouching(const Key& key);
    static void send(Collider2D& self, Collider2D& other, Kind kind);

    std::vector<Key> touching_;
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<Pair> next_;
    std::vector<Pair> ended_;
    std::vector<Event> events_;
};

}  // namespace platform
