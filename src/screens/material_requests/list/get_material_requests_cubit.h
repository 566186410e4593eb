// The inward or the outward requests, with their filters.
#pragma once

#include "kit/lists/paged_list_model.h"
#include "screens/material_requests/material_request_context.h"
#include "screens/material_requests/warehouse_choice.h"

// Keeps the filters and the list together: m_search, m_warehouse and m_scheduleDate are read when
// m_requests asks for a page, so changing one has to be followed by a refresh.
class GetMaterialRequestsCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagedList *requests READ requests CONSTANT)
    Q_PROPERTY(ItemSearchText *search READ search CONSTANT)
    Q_PROPERTY(WarehouseChoice *warehouse READ warehouse CONSTANT)
    Q_PROPERTY(bool isInward READ isInward CONSTANT)
    Q_PROPERTY(QString scheduleDate READ scheduleDate NOTIFY changed)
    Q_PROPERTY(bool isStopping READ isStopping NOTIFY changed)
    Q_PROPERTY(QString stopMaterialRequestId READ stopMaterialRequestId NOTIFY changed)

public:
    GetMaterialRequestsCubit(MaterialRequestContext context, MaterialRequestType type);

    void load() override;
    void goBack() override;

    PagedList *requests() { return &m_requests; }
    ItemSearchText *search() { return &m_search; }
    WarehouseChoice *warehouse() { return &m_warehouse; }
    bool isInward() const { return m_type == MaterialRequestType::Inward; }
    // An empty text stands for no date filter.
    QString scheduleDate() const { return m_scheduleDate->value_or(QString()); }
    bool isStopping() const { return m_isStopping; }
    // Keeps its value after the stop has ended, so it is meaningful only together with
    // isStopping().
    QString stopMaterialRequestId() const { return m_stopMaterialRequestId; }

    Q_INVOKABLE void selectDate() { start(pickDate()); }
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void openDetails(int row);
    Q_INVOKABLE void stop(int row);

private:
    Task<Result<std::vector<MaterialRequest>>> getMaterialRequests(PageRequest page);
    Task<> pickDate();
    Task<> stopMaterialRequest(QString id);

    MaterialRequestContext m_context;
    MaterialRequestType m_type;
    // Holds callbacks that use this object, as m_search does, so neither may outlive it.
    PagedListModel<MaterialRequest> m_requests;
    ItemSearchText m_search;
    // Initialised here from m_context, which must therefore stay declared above it.
    WarehouseChoice m_warehouse{this, m_context};
    // Empty means requests of any date; the picker and clearFilters() are what change it.
    Observed<std::optional<QString>> m_scheduleDate{this};
    Observed<bool> m_isStopping{this};
    Observed<QString> m_stopMaterialRequestId{this};
};
