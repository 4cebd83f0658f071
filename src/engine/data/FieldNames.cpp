#include "engine/data/FieldNames.h"

#include "engine/data/Fields.h"

namespace Engine {
namespace FieldNaming {

/// Reads each reference field of a component and remembers the one that points at the target.
class Finder final : public Fields {
public:
    explicit Finder(const Handleable& target) : m_Target(target) {}
    std::string found;

protected:
    void Value(std::string_view, ValueRef, bool) override {}
    void Reference(std::string_view name, ReferenceRef ref, bool) override {
        if (found.empty() && ref.current && ref.current() == &m_Target) {
            found = std::string(name);
        }
    }
    void ValueList(std::string_view, std::function<void()>, std::function<ValueRef()>, bool) override {}
    void ReferenceList(std::string_view, std::function<void()>, ReferenceRef, bool) override {}

private:
    const Handleable& m_Target;
};

} // namespace FieldNaming

std::string FindReferenceFieldName(Component& owner, const Handleable& target) {
    FieldNaming::Finder finder(target);
    owner.DescribeFields(finder);
    return finder.found;
}

} // namespace Engine
