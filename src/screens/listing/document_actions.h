// The menu of a page that shows a document.
#pragma once

#include "core/task.h"
#include "core/titled_item.h"

class Navigator;
class PdfWidgetController;

namespace DocumentActions {

inline constexpr auto download = "DownloadPDF";
inline constexpr auto share = "SharePDF";
inline constexpr auto print = "PrintPDF";
inline constexpr auto show = "ShowInvoice";

// Offers the actions, and downloads or shares the document itself. Any other choice is given back.
Task<std::optional<TitledItem>> offer(Navigator &navigator, PdfWidgetController &pdf, std::vector<TitledItem> actions);

} // namespace DocumentActions
