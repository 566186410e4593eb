#include "screens/account/contact_us/contact_us_controller.h"

#include "core/localizations.h"
#include "core/prompts.h"
#include "kit/selectors/item_selector.h"
#include "services/connection/api_wrapper.h"

namespace {

std::vector<TitledItem> messageTypes()
{
    return {
        {"Inquiry", valueOf("inquiry")}, {"Suggestion", valueOf("suggestion")}, {"Complaint", valueOf("complaint")}};
}

} // namespace

ContactUsController::ContactUsController(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_submitButton(this, m_dependencies.clock, [this] { return submitMessage(); }, [this] { thankAndClose(); })
{}

QString ContactUsController::typeTitle() const
{
    return m_selectedType < 0 ? QString() : messageTypes().at(m_selectedType).title;
}

void ContactUsController::explainRequiredFields()
{
    m_dependencies.prompts.showToast(valueOf("enter_required_fields"));
}

Task<> ContactUsController::askForType()
{
    QStringList titles;
    for (const TitledItem &type : messageTypes())
        titles << type.title;
    if (const auto index = co_await AppItemSelector::show(m_dependencies.navigator, titles, m_selectedType))
        m_selectedType = *index;
}

Task<bool> ContactUsController::submitMessage()
{
    if (!isEnabled()) {
        explainRequiredFields();
        co_return false;
    }
    const ContactMessageIn message{.email = m_dependencies.email,
                                   .type = messageTypes().at(m_selectedType).id,
                                   .title = m_title,
                                   .details = m_details};
    const auto reply = co_await m_dependencies.api.callApi(m_dependencies.client.submitContactMessage(message));
    co_return reply.has_value();
}

void ContactUsController::thankAndClose()
{
    m_dependencies.prompts.showToast(valueOf("thank_you_for_message"));
    accept();
}
