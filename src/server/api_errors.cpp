#include "server/api_errors.h"

#include <QRegularExpression>

#include <typeinfo>

TimeoutException::TimeoutException(std::chrono::milliseconds timeout, int attempt)
    : TransportException(QString("Request timed out after %1 seconds (attempt %2)")
                             .arg(timeout / std::chrono::seconds(1))
                             .arg(attempt)),
      timeout(timeout)
{}

QString typeNameOf(const std::exception &exception)
{
    // Compilers put a length, a namespace mark or a keyword before the name.
    static const QRegularExpression decoration(R"(^(N?(St)?\d+|class |struct ))");
    return QString::fromLatin1(typeid(exception).name()).remove(decoration);
}
