#pragma once
// One walk over a component's fields serves loading from scene files, cloning templates and the
// debugging dump: a component lists its fields once, in `fields(FieldVisitor&)`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, std::int64_t& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, Vec2& v) = 0;
    virtual void field(std::string_view name, Vec3& v) = 0;
    virtual void field(std::string_view name, Color& v) = 0;
    virtual void field(std::string_view name, std::vector<int>& v) = 0;
    virtual void field(std::string_view name, std::vector<float>& v) = 0;
    virtual void field(std::string_view name, std::vector<std::string>& v) = 0;
    virtual void field(std::string_view name, std::vector<Vec3>& v) = 0;
    virtual void object(std::string_view name, Ref<GameObject>& v) = 0;
    virtual void objects(std::string_view name, std::vector<Ref<GameObject>>& v) = 0;

    // A list of plain records, each with its own `void fields(FieldVisitor&)`.
    template <class R>
    void records(std::string_view name, std::vector<R>& list) {
        const int n = beginRecords(name, static_cast<int>(list.size()));
        if (n < 0) return;
        list.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            beginRecord(i);
            list[static_cast<std::size_t>(i)].fields(*this);
            endRecord();
        }
        endRecords();
    }

    // A reference to a component, stored as the object that carries it.
    template <class T>
    void ref(std::string_view name, Ref<T>& r);
    template <class T>
    void refs(std::string_view name, std::vector<Ref<T>>& list);

protected:
    // Returns the number of records to visit (the stored count when reading), or -1 to skip.
    virtual int beginRecords(std::string_view name, int currentSize) = 0;
    virtual void beginRecord(int index) = 0;
    virtual void endRecord() = 0;
    virtual void endRecords() = 0;
};

}  // namespace platform
