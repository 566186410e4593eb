/*
 * Serves rows to views by role number, leaving the values to the subclass's read(). Inserted,
 * removed and reset rows all lead to countChanged, and a new language makes the views read every
 * row again.
 */
#include "kit/lists/record_list.h"

#include "core/localizations.h"

RecordList::RecordList(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &RecordList::rowsInserted, this, &RecordList::countChanged);
    connect(this, &RecordList::rowsRemoved, this, &RecordList::countChanged);
    connect(this, &RecordList::modelReset, this, &RecordList::countChanged);
    connect(&AppLocalizations::instance(), &AppLocalizations::languageChanged, this, &RecordList::updateAllRows);
}

QVariant RecordList::data(const QModelIndex &index, int role) const
{
    return hasRow(index.row()) && m_roleNames.contains(role) ? read(index.row(), role - Qt::UserRole) : QVariant();
}

void RecordList::addRole(const char *name)
{
    // Numbers follow the order of the calls: the third name gets Qt::UserRole + 2, which data()
    // turns back into index 2 for read().
    m_roleNames.insert(Qt::UserRole + static_cast<int>(m_roleNames.size()), name);
}

void RecordList::updateRows(int first, int length)
{
    if (length > 0 && hasRow(first))
        emit dataChanged(index(first), index(first + length - 1));
}
