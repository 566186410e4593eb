// Which panel stands beside the cart in landscape. It follows what the cashier is doing.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class SaleContext;
class SaleOffersController;

class SaleSidePanel : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Content content READ content NOTIFY changed)

public:
    enum class Content { Items, ItemDetails, LineEditor, Checkout, Offers };
    Q_ENUM(Content)

    SaleSidePanel(Controller *parent, const SaleContext &context, const SaleOffersController &offers);

    Content content() const { return m_content; }

private:
    Content choose() const;

    const SaleContext &m_context;
    const SaleOffersController &m_offers;
    Observed<Content> m_content{this};
};
