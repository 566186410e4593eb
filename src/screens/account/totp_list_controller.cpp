#include "screens/account/totp_list_controller.h"

#include "core/localizations.h"
#include "core/totp.h"
#include "services/rights/rights_checker.h"

TOTPCardController::TOTPCardController(FeatureOut feature, const TOTPHelper &totp, Clock &clock, QObject *parent)
    : Controller(parent), m_feature(std::move(feature)), m_totp(totp), m_timer(this, clock)
{}

void TOTPCardController::load()
{
    if (!hasCodeSettings(m_feature))
        return;
    refresh();
    m_timer.startPeriodic(100ms, [this] { refresh(); });
}

void TOTPCardController::refresh()
{
    const int interval = *m_feature.totp->interval;
    m_currentCode = m_totp.generateCode(*m_feature.totp->key, interval);
    m_elapsedPercentage = m_totp.getElapsedTime(interval) / std::chrono::duration<double>(interval);
}

TOTPListController::TOTPListController(const std::vector<FeatureOut> &features, const TOTPHelper &totp, Clock &clock)
    : m_totp(totp)
{
    for (const FeatureOut &feature : features) {
        if (totp.isConfigured() && canGenerateCodes(feature))
            m_cards << new TOTPCardController(feature, totp, clock, this);
    }
}

QVariantList TOTPListController::cards() const
{
    return QVariant::fromValue(m_cards).value<QVariantList>();
}

QString TOTPListController::emptyText() const
{
    return m_totp.isConfigured() ? valueOf("no_codes_to_generate") : valueOf("totp_prefix_missing");
}

void TOTPListController::load()
{
    for (TOTPCardController *card : std::as_const(m_cards))
        card->load();
}
