// The dialog in which a cashier types the code that a supervisor reads out.
#pragma once

#include "core/controller.h"
#include "core/totp.h"
#include "server/identity/features.h"

#include <QtQml/qqml.h>

class Prompts;

class ValidateTOTPController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)

public:
    // The feature has its code settings.
    ValidateTOTPController(FeatureOut feature, const TOTPHelper &totp, Prompts &prompts)
        : m_feature(std::move(feature)), m_totp(totp), m_prompts(prompts)
    {}

    QString title() const { return m_feature.title; }
    QString hint() const;
    QString code() const { return m_code; }
    int codeLength() const { return TOTPHelper::codeLength; }

    // Keeps the digits of the text, and checks them once they are complete.
    Q_INVOKABLE void setCode(const QString &text);

private:
    FeatureOut m_feature;
    const TOTPHelper &m_totp;
    Prompts &m_prompts;
    Observed<QString> m_code{this};
};
