// One call of every operation of the two typed clients, with the request that it must make.
#pragma once

#include "server/api_result.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <vector>

class MaterialRequestClient;
class POSClient;
namespace sandbox {
struct Shop;
}

struct OperationCase
{
    // The verb, a blank, and the address after "kivo_pos.api.".
    QByteArray request;
    // Exactly as it is sent, but for its line breaks and the blanks after them.
    QByteArray body;
    // Makes the call and waits for it.
    std::function<std::optional<ApiFailure>()> call;
    // The keys that the answer's data can do without, with blanks between them. "parent/key" names one only inside
    // that parent and "/key" only at the top. "*" stands for data that is not read at all.
    QString optionalKeys;
    // Likewise, what the sandbox sends beyond what the client knows of.
    QString extraKeys;

    QString operation() const;
};

// They succeed in this order on the shop, which is the sample pharmacy and is made ready for them.
std::vector<OperationCase> everyOperation(const POSClient &pos, const MaterialRequestClient &stock,
                                          sandbox::Shop &shop);
