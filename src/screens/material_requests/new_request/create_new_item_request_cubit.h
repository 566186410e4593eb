// A new request for stock: the warehouse that is asked, the date, and the items.
#pragma once

#include "screens/material_requests/request_lines.h"
#include "screens/material_requests/warehouse_choice.h"

// The lines and the warehouse are controllers of their own, which QML reaches through constant
// pointers. Only the date and the busy flag belong to this class directly.
class CreateNewItemRequestCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RequestLines *lines READ lines CONSTANT)
    Q_PROPERTY(WarehouseChoice *warehouse READ warehouse CONSTANT)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY changed)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY changed)

public:
    explicit CreateNewItemRequestCubit(MaterialRequestContext context);

    void load() override;
    void goBack() override;

    RequestLines *lines() { return &m_lines; }
    WarehouseChoice *warehouse() { return &m_warehouse; }
    QString selectedDate() const { return m_selectedDate; }
    bool isCreating() const { return m_isCreating; }

    Q_INVOKABLE void selectDate() { start(pickDate()); }
    Q_INVOKABLE void create();

private:
    Task<> pickDate();
    // Gives false, without touching the cart, during submission or after closing.
    Task<bool> addItemToCart(SearchItemResult result);
    // The first missing part, in the order warehouse, date, items; no value when the request can
    // go out.
    ValidationError validateCreateMaterialRequest() const;
    Task<> createMaterialRequest();
    void clearCurrentMaterialRequest();

    // Must stay ahead of m_lines and m_warehouse, whose construction uses it.
    MaterialRequestContext m_context;
    RequestLines m_lines;
    WarehouseChoice m_warehouse{this, m_context};
    // Empty until a date is picked, and again after a successful request.
    Observed<QString> m_selectedDate{this};
    Observed<bool> m_isCreating{this};
};
