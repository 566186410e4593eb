// The section functions with which a receipt template builds a machine-readable payload, such as that of its QR code.
#pragma once

#include "printing/templates/mustache.h"

// A "value" section holds the name of a value or, when no context has that name, the value itself.

// Base64 of tag-length-value records:
//     {{#tlv}}{{#tag}}1{{/tag}}{{#value}}My Shop{{/value}}{{#tag}}4{{/tag}}{{#value}}grand_total{{/value}}{{/tlv}}
QString buildTLV(const TemplateSection &section);

// A JSON object. Each "values" section adds one field of a list's records:
//     {{#json}}{{#property}}lines{{/property}}{{#values}}items.id{{/values}}{{#values}}items.qty{{/values}}{{/json}}
QString buildJSON(const TemplateSection &section);
