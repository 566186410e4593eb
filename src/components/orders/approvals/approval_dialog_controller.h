// The documents that wait for a supervisor, one tab for each reason.
#pragma once

#include "components/orders/approvals/approval_tabs.h"
#include "components/orders/lists/document_list.h"

class Prompts;

// Accepted when an approved document is picked.
class ApprovalDialogController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool listsInvoices READ listsInvoices NOTIFY changed)
    Q_PROPERTY(DocumentList *list READ list NOTIFY changed)

public:
    using ListOf = std::function<DocumentList &(const ApprovalTab &)>;

    // The prompts are held by reference and must outlive the controller. At least one tab is
    // needed, because selectedTab() reads one even before load().
    ApprovalDialogController(Prompts &prompts, std::vector<ApprovalTab> tabs, ListOf listOf);

    void load() override { selectTab(0); }

    QStringList tabTitles() const;
    int selectedIndex() const { return m_selectedIndex; }
    // at() throws if there are no tabs; selectTab() keeps the index within range otherwise.
    ApprovalTab selectedTab() const { return m_tabs.at(static_cast<std::size_t>(*m_selectedIndex)); }
    bool listsInvoices() const { return selectedTab().listsInvoices; }
    // Asks the function anew each time, so it must return the same list for the same tab, the one
    // whose signal the constructor connected.
    DocumentList *list() const { return &m_listOf(selectedTab()); }
    QString pickedId() const { return m_pickedId; }

    // Loads its list afresh.
    Q_INVOKABLE void selectTab(int index);

private:
    void pick(const DocumentSummary &document);

    Prompts &m_prompts;
    std::vector<ApprovalTab> m_tabs;
    ListOf m_listOf;
    Observed<int> m_selectedIndex{this};
    // Set just before accept(), so it stays empty if the dialog is dismissed.
    QString m_pickedId;
};
