// Features as the rows of a menu, with the roles `featureId`, `caption` and `pictureName`.
#pragma once

#include "core/localizations.h"
#include "kit/lists/record_list_model.h"
#include "services/features/feature_catalogue.h"

class FeatureList : public RecordListModel<FeatureDescription>
{
public:
    explicit FeatureList(QObject *parent)
        : RecordListModel(parent,
                          {{"featureId", &FeatureDescription::id},
                           {"caption", [](const FeatureDescription &feature) { return valueOf(feature.title); }},
                           {"pictureName", &FeatureDescription::icon}})
    {}
};
