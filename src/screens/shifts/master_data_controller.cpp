/*
 * Runs the loader and mirrors its steps as rows for the page. Each change in the loader replaces
 * the rows and announces changed, so that canCancel and isDone are read again. Closing the page
 * lets go of the hold on the display and asks the loader to stop.
 */
#include "screens/shifts/master_data_controller.h"

#include "platform/desktop_services.h"

namespace {

// The default gives no mark, which includes a step in progress; that one is shown by isRunning
// instead.
QString markOf(const MasterDataStep &step)
{
    switch (step.state) {
    case StepState::Completed:
        return "checkbox_true_on";
    case StepState::Failed:
        return "checkbox_false_on";
    case StepState::Cancelled:
        return "checkbox_false_off";
    default:
        return {};
    }
}

// 0 while there is no telling how far it is.
double progressOf(const MasterDataStep &step)
{
    // A negative progress counts as 0, so -1 gives 0.
    return step.updatesProgress ? std::max(step.progress, 0.0) : 0;
}

} // namespace

MasterDataController::MasterDataController(MasterDataLoader::Dependencies dependencies, MasterDataArguments arguments,
                                           KeepAwake &keepAwake)
    : m_arguments(std::move(arguments)),
      m_keepAwake(keepAwake),
      m_loader(std::move(dependencies), m_arguments.posProfileId),
      m_steps(this, {{"title", &MasterDataStep::title},
                     {"message", &MasterDataStep::message},
                     {"isRunning", [](const MasterDataStep &step) { return step.state == StepState::InProgress; }},
                     {"mark", markOf},
                     {"progress", progressOf}})
{}

void MasterDataController::load()
{
    m_awake = m_keepAwake.hold();
    connect(this, &Controller::closed, this, [this] {
        m_awake.reset();
        requestCancellation();
    });
    // Connected before the loading starts, so its first changes are seen. The call below shows the
    // steps as they stand until then.
    connect(&m_loader, &MasterDataLoader::changed, this, &MasterDataController::showSteps);
    showSteps();
    start(m_loader.load(m_arguments.forceFullReload));
}

void MasterDataController::showSteps()
{
    m_steps.setRows({m_loader.steps().begin(), m_loader.steps().end()});
    emit changed();
}
