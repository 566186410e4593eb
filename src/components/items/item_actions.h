// What can be done with an item on a transaction screen, wherever on it the item is shown.
#pragma once

#include "components/items/item_display.h"
#include "core/controller.h"
#include "kit/pictures/remote_pictures.h"

class Clipboard;
class ItemService;
class POSSession;

// The screen's way into its cart. It tells the user of success or refusal, and gives whether the item was added.
using AddItem = std::function<Task<bool>(SearchItemResult)>;
// Puts the item in the place of a cart line.
using ReplaceLine = std::function<Task<bool>(POSItem)>;

// Each action runs as a task of the screen that this is inside of.
class ItemActions : public Controller
{
    Q_OBJECT

public:
    ItemActions(Controller *parent, std::shared_ptr<ItemService> items, Clipboard &clipboard, AddItem addItem);

    const std::shared_ptr<ItemService> &items() const { return m_items; }
    POSSession &session() const;
    RemotePictures *pictures() { return &m_pictures; }

    // Whether the screen shows the selected item beside its cart. Without such a panel the details are a dialog.
    void setHasDetailsPanel(bool hasPanel) { m_hasDetailsPanel = hasPanel; }

    // A sale under a profile that hides unavailable items does not take a stock item of which there is none.
    bool isOutOfStock(const POSItem &item) const;

    Task<bool> add(SearchItemResult result) const { return m_addItem(std::move(result)); }
    void copyCode(const POSItem &item) const;
    void showDetails(SearchItemResult result);
    // With `replace`, for an item that is a line of the cart. Without `offersDetails` its pop-up leads to no details.
    void showAlternatives(POSItem item, ReplaceLine replace = {}, bool offersDetails = true);
    void showVariants();
    void showOffers(const POSItem &item);
    void showStock(const POSItem &item);
    void showLossOfSales(const POSItem &item);
    void showPickingLocations(const POSItem &item);

private:
    Task<> showDetailsDialog();
    Task<> pickVariants();

    std::shared_ptr<ItemService> m_items;
    Clipboard &m_clipboard;
    AddItem m_addItem;
    RemotePictures m_pictures;
    bool m_hasDetailsPanel = false;
};
