// The owner of one of each cart component, as a sales screen's controller would be.
#pragma once

#include "components/cart/editor/cart_line_details_controller.h"
#include "components/cart/summary/coupon_cubit.h"
#include "components/cart/summary/pricing_summary_controller.h"
#include "components/cart/table/cart_controller.h"
#include "services/cart/cart_service.h"

// Joins the components around one service: a tap in the table opens the line in the editor, while
// the table and the summary follow the session's sale. The members are public so that tests can
// reach a component directly, and QML reads them as constant properties.
class SampleSale : public Controller
{
    Q_OBJECT
    Q_PROPERTY(CartController *table READ tableController CONSTANT)
    Q_PROPERTY(PricingSummaryController *summary READ summaryController CONSTANT)
    Q_PROPERTY(CouponCubit *coupon READ couponCubit CONSTANT)
    Q_PROPERTY(CartLineDetailsController *editor READ editorController CONSTANT)

public:
    // `options` is declared first and so is built first. The table and the summary get their
    // parent where they are declared.
    SampleSale(const std::shared_ptr<CartService> &service, Clipboard &clipboard, LineEditorOptions editorOptions)
        : options(CartOptions::editedBy(service)),
          coupon(this, service->session()),
          editor(this, service, clipboard, std::move(editorOptions))
    {
        options.showDiscount = true;
        // Has to be set before the table is configured. A later change of `options` needs another
        // `configure`, as the tests do it.
        options.onTap = [this](CartLinePtr line) { editor.edit(std::move(line)); };
        table.configure(options);
        table.follow(*service->session());
        summary.follow(*service->session());
    }

    CartController *tableController() { return &table; }
    PricingSummaryController *summaryController() { return &summary; }
    CouponCubit *couponCubit() { return &coupon; }
    CartLineDetailsController *editorController() { return &editor; }

    CartOptions options;
    CartController table{this};
    PricingSummaryController summary{this};
    CouponCubit coupon;
    CartLineDetailsController editor;
};
