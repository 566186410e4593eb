// The controllers of the line editor's sheet and of its warnings.
#pragma once

#include "components/cart/editor/cart_line_details_controller.h"

// Open for as long as the editor has a line.
class CartLineSheetController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CartLineDetailsController *editor READ editor CONSTANT)

public:
    explicit CartLineSheetController(CartLineDetailsController &editor);

    CartLineDetailsController *editor() const { return m_editor; }
    void goBack() override;

private:
    QPointer<CartLineDetailsController> m_editor;
};

class LineWarningController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    explicit LineWarningController(QString message) : m_message(std::move(message)) {}

private:
    QString m_message;
};
