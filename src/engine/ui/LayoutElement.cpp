/*
 * Reads the layout overrides into per-axis arrays, reporting the layout as changed first because
 * the members are filled without going through their setters.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/Fields.h"

namespace Engine {

void LayoutElement::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    fields.Optional("IgnoreLayout", m_IgnoreLayout);
    fields.Optional("MinWidth", m_Min[AXIS_X]);
    fields.Optional("MinHeight", m_Min[AXIS_Y]);
    fields.Optional("PreferredWidth", m_Preferred[AXIS_X]);
    fields.Optional("PreferredHeight", m_Preferred[AXIS_Y]);
    fields.Optional("FlexibleWidth", m_Flexible[AXIS_X]);
    fields.Optional("FlexibleHeight", m_Flexible[AXIS_Y]);
}

} // namespace Engine
