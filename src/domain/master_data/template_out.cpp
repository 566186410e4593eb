/*
 * Converts an item template, with its attributes in turn, to the domain's form.
 */
#include "domain/master_data/template_out.h"

#include "core/lists.h"

ItemTemplateAttribute ItemTemplateAttributesOut::toDomainModel() const
{
    // The id stays absent, because a downloaded attribute has no stored row yet.
    return {.attribute = attribute, .values = values};
}

ItemTemplate TemplateOut::toDomainModel() const
{
    return {
        .id = id,
        .title = title,
        .attributes = mapL(attributes, &ItemTemplateAttributesOut::toDomainModel),
        .disabled = disabled,
    };
}
