#include "platform/physics/TriggerPairs.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace platform {

void TriggerPairs::touching(Collider2D& a, Collider2D& b) {
    if (a.serial_ < b.serial_)
        touching_.push_back({a.serial_, b.serial_, &a, &b});
    else
        touching_.push_back({b.serial_, a.serial_, &b, &a});
}

void TriggerPairs::deliver() {
    std::sort(touching_.begin(), touching_.end(), before);
    touching_.erase(std::unique(touching_.begin(), touching_.end(),
                                [](const Key& x, const Key& y) { return !before(x, y) && !before(y, x); }),
                    touching_.end());

    // Both lists are sorted: one merge splits them into ended, continuing and new pairs.
    next_.clear();
    ended_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < pairs_.size() && before(pairs_[i].key, touching_[j]))) {
            ended_.push_back(std::move(pairs_[i++]));
        } else if (i == pairs_.size() || before(touching_[j], pairs_[i].key)) {
            const Key& k = touching_[j++];
            next_.push_back({k, k.a->gameObject().selfShared(), k.b->gameObject().selfShared(), true});
        } else {
            next_.push_back(std::move(pairs_[i++]));
            next_.back().fresh = false;
            ++j;
        }
    }
    pairs_.swap(next_);

    events_.clear();
    for (const Pair& p : ended_) events_.push_back({Kind::Exit, p.key});
    for (const Pair& p : pairs_) {
        if (p.fresh) events_.push_back({Kind::Enter, p.key});
        events_.push_back({Kind::Stay, p.key});
    }

    // pairs_ and ended_ keep every object of the snapshot alive while handlers run.
    for (const Event& e : events_) {
        if (e.kind != Kind::Exit && !stillTouching(e.key)) continue;
        send(*e.key.a, *e.key.b, e.kind);
        send(*e.key.b, *e.key.a, e.kind);
    }
    ended_.clear();
}

void TriggerPairs::clear() {
    touching_.clear();
    pairs_.clear();
    next_.clear();
    ended_.clear();
    events_.clear();
}

// An earlier handler of this step may have taken either collider out of the world; its exit
// comes with the next step.
bool TriggerPairs::stillTouching(const Key& key) {
    return key.a->serial_ == key.low && key.b->serial_ == key.high;
}

void TriggerPairs::send(Collider2D& self, Collider2D& other, Kind kind) {
    GameObject& object = self.gameObject();
    // By index: a handler may add components to this object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (object.isDestroyed() || !object.activeInHierarchy()) return;
        const std::shared_ptr<Component> keep = object.components()[i];
        if (keep->isDestroyed()) continue;
        auto* listener = dynamic_cast<TriggerListener*>(keep.get());
        if (!listener) continue;
        switch (kind) {
            case Kind::Enter:
                listener->onTriggerEnter2D(other);
                break;
            case Kind::Stay:
                listener->onTriggerStay2D(other);
                break;
            case Kind::Exit:
                listener->onTriggerExit2D(other);
                break;
        }
    }
}

}  // namespace platform
