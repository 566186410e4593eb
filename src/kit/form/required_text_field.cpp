/*
 * Explains why the trimmed text is invalid, if it is.
 */
#include "kit/form/required_text_field.h"

#include "core/localizations.h"

namespace {

constexpr int maxLength = 500;

} // namespace

QString RequiredTextField::errorText() const
{
    // Text of spaces alone counts as empty, since value() trims it.
    if (value().isEmpty())
        return valueOf("empty_field");
    return value().size() > maxLength ? valueOf("max_length_is") + QString::number(maxLength) : QString();
}
