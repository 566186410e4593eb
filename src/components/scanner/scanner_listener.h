// Makes a ScannerController listen while the item that this stands in is shown, on the top view.
#pragma once

#include "components/scanner/scanner_controller.h"

#include <QPointer>
#include <QQuickItem>

// It listens on while that item is disabled: a scan during a busy moment is for the screen to keep or to refuse, and
// must not be typed into whichever field has the focus.
class ScannerListener : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScannerController *controller READ controller WRITE setController REQUIRED)

public:
    explicit ScannerListener(QQuickItem *parent = nullptr);

    ScannerController *controller() const { return m_controller; }
    void setController(ScannerController *controller);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QQuickItem *layer() const;
    void follow();

    QPointer<ScannerController> m_controller;
    std::shared_ptr<void> m_listening;
};
