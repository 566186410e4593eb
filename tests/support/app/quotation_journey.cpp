/*
 * Runs the steps of a sale on the quotation screen: through the overridden sale(), the inherited
 * scan and waitUntilIdle act on the quotation's sale, while the end of validating and submitting
 * is read from the cubit.
 */
#include "support/app/quotation_journey.h"

#include "screens/quotations/quotation_cubit.h"

QuotationCubit &QuotationJourney::quotation()
{
    return ui().controller<QuotationCubit>();
}

SalesTransactionController &QuotationJourney::sale()
{
    return *quotation().sale();
}

void QuotationJourney::validateQuotation()
{
    const QuotationCubit &cubit = quotation();
    waitUntilIdle();
    ui().click("validate");
    ui().waitFor([&] { return cubit.canSubmit(); }, "the validation");
}

void QuotationJourney::submitQuotation()
{
    const QuotationCubit &cubit = quotation();
    ui().click("submit");
    ui().waitFor([&] { return cubit.isSubmitted() && !cubit.isSubmitting(); }, "the submission");
}
