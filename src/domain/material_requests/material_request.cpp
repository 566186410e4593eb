/*
 * Gives the text for a direction. Whatever is not Inward becomes "Outward".
 */
#include "domain/material_requests/material_request.h"

QString toString(MaterialRequestType type)
{
    return type == MaterialRequestType::Inward ? "Inward" : "Outward";
}
