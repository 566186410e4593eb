// The item search of the loss-of-sales form, and its suggestions.
#pragma once

#include "core/controller.h"
#include "domain/items/pos_item.h"

#include <QtQml/qqml.h>

class POSSession;

class LossItemSearch : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
    Q_PROPERTY(QStringList ids READ ids NOTIFY changed)
    Q_PROPERTY(QStringList prices READ prices NOTIFY changed)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY changed)

public:
    LossItemSearch(Controller *parent, std::shared_ptr<POSSession> session,
                   std::function<void(const POSItem &)> onPicked);

    QString text() const { return m_text; }
    QStringList titles() const;
    QStringList ids() const;
    QStringList prices() const;
    int highlightedIndex() const { return m_highlightedIndex; }

    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void moveHighlight(int steps);
    Q_INVOKABLE void pick(int index);
    // Waits for a search that is still running, so that a scanned barcode never adds the item of an earlier text.
    Q_INVOKABLE void pickHighlighted();
    Q_INVOKABLE void dismiss();

private:
    Task<> searchItems();
    QStringList describe(const std::function<QString(const POSItem &)> &textOf) const;

    std::shared_ptr<POSSession> m_session;
    std::function<void(const POSItem &)> m_onPicked;
    Observed<QString> m_text{this};
    Observed<std::vector<POSItem>> m_suggestions{this};
    Observed<int> m_highlightedIndex{this};
    LatestRequest m_request;
    bool m_isSearching = false;
    bool m_picksWhenFound = false;
};
