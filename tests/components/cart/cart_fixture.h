// The cart components over a real session, in which the amoxicillin also comes in boxes of 12.
#pragma once

#include "sample_sale.h"

#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_rights.h"

struct CartFixture : testing::Test, TestTill
{
    CartFixture();

    // Makes the service and the components anew.
    void openScreen(LineEditorOptions options = {});
    // Through the service, with its checks.
    CartLinePtr add(const QString &itemCode, MatchedFields matched = {});
    // Gives the draft invoice's id.
    QString validate();

    POSCart &cart() const { return sale().cart; }

    TestRights rights{*this};
    std::shared_ptr<CartService> service;
    std::shared_ptr<SampleSale> screen;
};
