#pragma once

namespace Engine {

class Object;

/// Sizes that a component offers to the layout around its object, per axis (0 across, 1 up). A negative value says
/// nothing; among the components of an object the highest priority that says something wins, and within one
/// priority the largest value.
class LayoutSource {
public:
    static constexpr int AXIS_X = 0;
    static constexpr int AXIS_Y = 1;

    virtual ~LayoutSource() = default;
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    /// Share of spare room the object takes, relative to its siblings.
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    /// Whether layout groups leave the object alone.
    virtual bool IgnoresLayout() const { return false; }
};

/// The sizes an object offers, from all its enabled layout sources; 0 when none says anything.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;

    /// Never less than the minimum.
    static LayoutSizes Of(const Object& object, int axis);
};

/// Whether a layout group leaves the object alone (it is inactive, or a source asks so).
bool IsLayoutIgnored(const Object& object);

} // namespace Engine
