#pragma once
// A map that forgets its least recently used entries once their total cost passes a limit.
// Lookups take any type the hash and equality accept (a view of the key), so a hit allocates nothing.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

template <class Key, class Value, class Hash, class Equal = std::equal_to<>>
class LruCache {
public:
    explicit LruCache(std::size_t costLimit) : limit_(costLimit) {}

    // Marks the entry as just used; nullptr when absent.
    template <class K>
    Value* find(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Inserts or replaces the entry, then trims others while over the limit, keeping every entry
    // for which inUse(value) holds (everything used more recently than those is kept as well).
    template <class InUse>
    Value& insert(Key key, Value value, std::size_t cost, InUse inUse) {
        erase(key);
        order_.push_front(Node{key, std::move(value), cost});
        index_.emplace(std::move(key), order_.begin());
        cost_ += cost;
        while (cost_ > limit_ && order_.size() > 1 && !inUse(order_.back().value)) {
            cost_ -= order_.back().cost;
            index_.erase(order_.back().key);
            order_.pop_back();
        }
        return order_.front().value;
    }

    template <class K>
    void erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        order_.erase(it->second);
        index_.erase(it);
    }

    void clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }

    std::size_t cost() const { return cost_; }
    std::size_t size() const { return order_.size(); }
    std::size_t limit() const { return limit_; }

private:
    struct Node {
        Key key;
        Value value;
        std::size_t cost;
    };
    using Iterator = typename std::list<Node>::iterator;

    std::size_t limit_;
    std::size_t cost_ = 0;
    std::list<Node> order_;  // most recent first
    std::unordered_map<Key, Iterator, Hash, Equal> index_;
};

}  // namespace platform
