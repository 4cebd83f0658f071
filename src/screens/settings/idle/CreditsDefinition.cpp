/*
 * Binds credits data to named fields: SectionName is required, while Names and Sections may be
 * left out.
 */
#include "screens/settings/idle/CreditsDefinition.h"

namespace Orvel {

void CreditsSection::DescribeFields(Engine::Fields& fields) {
    fields.Required("SectionName", SectionName);
    fields.Optional("Names", Names);
}

void CreditsDefinition::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Sections", Sections);
}

} // namespace Orvel
