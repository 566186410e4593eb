#include "services/user/app_storage.h"

#include "core/lists.h"
#include "core/logging.h"
#include "platform/secret_store.h"
#include "server/wire.h"

namespace {

constexpr auto tokenKey = "UserToken";
constexpr auto featuresKey = "Features";

// Text that is not JSON reads as null, so that the error says what was expected and quotes nothing.
template <typename T>
T decode(const QString &text)
{
    return fromJson<T>(parseJson(text.toUtf8()).value_or(Json()));
}

template <typename T>
QString encode(const T &value)
{
    return encodeJson(toJson(value));
}

} // namespace

Task<> AppStorage::migrateToken()
{
    Preference<QString> plainToken(m_preferences, tokenKey);
    const QString token = plainToken.get().value_or("");
    if (token.isEmpty())
        co_return;
    co_await setToken(token);
    plainToken.remove();
}

Task<std::optional<QString>> AppStorage::token() const
{
    return m_secrets.read(tokenKey);
}

Task<> AppStorage::setToken(QString token)
{
    return m_secrets.write(tokenKey, std::move(token));
}

Task<> AppStorage::removeToken()
{
    return m_secrets.remove(tokenKey);
}

// The stored form is an array of texts, each the JSON of one feature.
Task<std::vector<FeatureOut>> AppStorage::features() const
{
    const auto stored = co_await m_secrets.read(featuresKey);
    try {
        co_return mapL(decode<QStringList>(stored.value_or("[]")), decode<FeatureOut>);
    } catch (const WireError &error) {
        makeLogger("AppStorage").error(QString("Error decoding string list: ") + error.what());
    }
    co_return {};
}

Task<> AppStorage::setFeatures(std::vector<FeatureOut> features)
{
    return m_secrets.write(featuresKey, encode(mapL(features, encode<FeatureOut>)));
}

Task<> AppStorage::removeFeatures()
{
    return m_secrets.remove(featuresKey);
}
