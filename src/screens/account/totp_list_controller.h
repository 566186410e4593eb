// The code generator: a live code for each feature that the user supervises.
#pragma once

#include "core/controller.h"
#include "server/identity/features.h"

#include <QtQml/qqml.h>

class TOTPHelper;

class TOTPCardController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString currentCode READ currentCode NOTIFY changed)
    Q_PROPERTY(double elapsedPercentage READ elapsedPercentage NOTIFY changed)

public:
    TOTPCardController(FeatureOut feature, const TOTPHelper &totp, Clock &clock, QObject *parent);

    QString title() const { return m_feature.title; }
    // Empty for a feature without its code settings.
    QString currentCode() const { return m_currentCode; }
    // From 0 to 1.
    double elapsedPercentage() const { return m_elapsedPercentage; }

    void load() override;

private:
    void refresh();

    FeatureOut m_feature;
    const TOTPHelper &m_totp;
    ControllerTimer m_timer;
    Observed<QString> m_currentCode{this};
    Observed<double> m_elapsedPercentage{this};
};

class TOTPListController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    TOTPListController(const std::vector<FeatureOut> &features, const TOTPHelper &totp, Clock &clock);

    QVariantList cards() const;
    // Why there are no cards.
    QString emptyText() const;

    void load() override;

private:
    const TOTPHelper &m_totp;
    QList<TOTPCardController *> m_cards;
};
