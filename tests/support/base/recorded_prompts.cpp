/*
 * Each prompt notes its message and finishes without suspending; choose() uses up the prepared
 * answers from the front, so a test must queue them in the order in which the questions come.
 */
#include "support/base/recorded_prompts.h"

Task<bool> RecordedPrompts::showErrorDialog(QString message, ErrorDialogOptions options)
{
    errors << message;
    if (options.details)
        errorDetails << *options.details;
    co_return true;
}

Task<> RecordedPrompts::showForceUpdateDialog(QString message, std::optional<QString>)
{
    forcedUpdates << message;
    co_return;
}

Task<std::optional<bool>> RecordedPrompts::choose(QString message, QString, QString)
{
    questions << message;
    if (answers.empty())
        co_return std::nullopt;
    const bool answer = answers.front();
    answers.pop_front();
    co_return answer;
}
