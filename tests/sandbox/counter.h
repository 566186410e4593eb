// Calls the sandbox's operations with hand-written JSON, in an open shift and without a network.
#pragma once

#include "sandbox/sample/pharmacy.h"
#include "support/base/testing.h"

class CounterTest : public testing::Test
{
protected:
    // An object as the body makes it a POST.
    sandbox::Response send(const std::string &operation, const sandbox::Json &body = nullptr);
    // The data of an answer that must be a success, and the message of one that must not.
    sandbox::Json call(const std::string &operation, const sandbox::Json &body = nullptr);
    std::string refusal(const std::string &operation, const sandbox::Json &body = nullptr);
    QByteArray download(const std::string &url);

    void workAt(const std::string &profile) { shift = shop.openShift(profile).id; }

    sandbox::Json line(const std::string &item, double quantity, const sandbox::Json &changes = nullptr);
    sandbox::Json cart(const std::vector<sandbox::Json> &lines, const sandbox::Json &changes = nullptr);
    // The request with which a client would go on from that answer.
    sandbox::Json resent(sandbox::Json request, const sandbox::Json &answer);
    sandbox::Json checkout(sandbox::Json request, double cash);

    static constexpr char draft[] = "create_update_validate_draft_invoice";

    sandbox::Shop shop = sandbox::samplePharmacy();
    std::string shift = shop.openShift(sandbox::sample::mainCounter).id;
};
