// The question that guards every deletion of a customer's stored phone, e-mail address or postal address.
#pragma once

#include "core/localizations.h"
#include "core/prompts.h"

inline Task<bool> confirmDeletion(Prompts &prompts)
{
    return prompts.confirm(valueOf("delete_customer_details"), valueOf("proceed"), valueOf("cancel"));
}
