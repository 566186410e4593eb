// The kit's window with a sample owner of the form controls.
#pragma once

#include "kit/kit_fixture.h"
#include "sample_forms.h"

struct FormsFixture : KitFixture
{
    std::shared_ptr<SampleForms> page = makeController<SampleForms>(views, clock);

    QString errorOf(const QString &field) { return ui.property(field, "errorText").toString(); }
};
