/*
 * Reads or writes the sorting and layer settings shared by drawables as optional fields.
 */
#include "engine/render/Drawable.h"

#include "engine/data/Fields.h"

namespace Engine {

void Drawable::DescribeFields(Fields& fields) {
    fields.Optional("SortingLayer", m_SortingLayer);
    fields.Optional("SortingOrder", m_SortingOrder);
    fields.Optional("RenderLayer", m_RenderLayer);
}

} // namespace Engine
