#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace Engine {

/// A graphic that shows text a control hands it (the label of an input field). The label implements it.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    /// Shows the text exactly as given: typed text is plain, so no markup is read in it.
    virtual void SetPlainText(std::string text) = 0;
    /// Where a caret standing before the character at byte `index` of the shown text goes (an index of the
    /// text's length is after the last character): a thin rectangle in the graphic's local space, or nothing
    /// when the graphic cannot tell.
    virtual std::optional<Rect> CaretRect(std::size_t /*index*/) const { return std::nullopt; }
};

} // namespace Engine
