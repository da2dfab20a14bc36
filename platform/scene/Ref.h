#pragma once
// A weak reference to a scene object or a component: it reads as none once its target is
// destroyed, so "destroy the current panel, if any" is always safe.
#include <memory>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(target->selfShared());
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        auto p = ptr_.lock();
        if (!p || p->isDestroyed()) return nullptr;
        return p.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace platform
