// The details of the item service's selected item, before it is added to the cart.
#pragma once

#include "core/controller.h"
#include "domain/items/item_search.h"
#include "kit/pictures/remote_pictures.h"

#include <QVariantMap>

class ItemActions;

class ItemDetailsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool isSale READ isSale NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    // The item's values by name: its prices as numbers, the rest as the texts to show.
    Q_PROPERTY(QVariantMap item READ item NOTIFY changed)
    // Rows of labelled values, of which only those that the item has.
    Q_PROPERTY(QVariantList drugRows READ drugRows NOTIFY changed)
    Q_PROPERTY(RemotePictures *pictures READ pictures CONSTANT)

public:
    ItemDetailsController(Controller *parent, ItemActions &actions);

    bool isOpen() const { return m_isOpen; }
    bool isSale() const;
    bool canAdd() const;
    QVariantMap item() const;
    QVariantList drugRows() const;
    RemotePictures *pictures() const;

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void addToCart();
    Q_INVOKABLE void copyCode() const;
    Q_INVOKABLE void showAlternatives();
    Q_INVOKABLE void showDescription();
    Q_INVOKABLE void showLossOfSales();
    Q_INVOKABLE void showPickingLocations();

signals:
    void dismissed();

private:
    void followSelection();

    ItemActions &m_actions;
    // The last one stays, so that a closing view does not go blank.
    SearchItemResult m_result;
    bool m_isOpen = false;
};
