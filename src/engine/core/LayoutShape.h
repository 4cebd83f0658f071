#pragma once

#include <cstdint>

namespace Engine {

/// A count that moves whenever something that the interface's layout reads may have changed: a rectangle, the
/// place, activity, order or components of an object in a canvas tree, a text or sprite that offers its size, a
/// setting of a layout group. The layout step lays the canvases out again only when it moved.
namespace LayoutShape {
std::uint64_t Version();
void Changed();

/// Sets a field that the layout reads; when its value changed, the layout lays out again.
template <class T, class U> void Assign(T& field, U&& value) {
    if (!(field == value)) {
        field = static_cast<U&&>(value);
        Changed();
    }
}
} // namespace LayoutShape

} // namespace Engine
