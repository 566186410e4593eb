/*
 * Reduces the three-way answer of choose() to yes or no.
 */
#include "core/prompts.h"

Task<bool> Prompts::confirm(QString message, QString okLabel, QString cancelLabel)
{
    co_return (co_await choose(message, okLabel, cancelLabel)).value_or(false);
}
