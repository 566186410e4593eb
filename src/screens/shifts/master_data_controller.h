// The page that shows a master-data download step by step, and keeps the display on meanwhile.
#pragma once

#include "core/controller.h"
#include "core/routes.h"
#include "kit/lists/record_list_model.h"
#include "services/master_data/master_data_loader.h"

class KeepAwake;

// Closing the page requests cancellation even when canCancel is false; that property only says
// whether to offer it.
class MasterDataController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *steps READ steps CONSTANT)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY changed)
    Q_PROPERTY(bool isDone READ isDone NOTIFY changed)

public:
    MasterDataController(MasterDataLoader::Dependencies dependencies, MasterDataArguments arguments,
                         KeepAwake &keepAwake);

    RecordList *steps() { return &m_steps; }
    // Needs both the opener's permission and an unfinished download.
    bool canCancel() const { return m_arguments.canCancel && !isDone(); }
    bool isDone() const { return m_loader.isDone(); }

    void load() override;
    Q_INVOKABLE void requestCancellation() { m_loader.requestCancellation(); }

private:
    void showSteps();

    // Must stay above m_loader, which is built with the profile id from these arguments.
    MasterDataArguments m_arguments;
    KeepAwake &m_keepAwake;
    // Keeps the display on for as long as it is held. Empty until load, and emptied again when the
    // page closes.
    std::shared_ptr<void> m_awake;
    MasterDataLoader m_loader;
    RecordListModel<MasterDataStep> m_steps;
};
