// The item templates with their attributes and the values that those can take.
#pragma once

#include "domain/items/item_template.h"

class Connection;

namespace TemplateDAO {

// The enabled ones.
std::vector<ItemTemplate> getAllTemplates(Connection &db);

// Each listed attribute is left with just its listed values. Attributes that are no longer listed stay.
void saveTemplates(Connection &db, const std::vector<ItemTemplate> &templates);

} // namespace TemplateDAO
