// What QML sees of a RecordListModel: declare list properties as `RecordList *`.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqml.h>

class RecordList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    virtual int count() const = 0;
    bool isEmpty() const { return count() == 0; }
    bool hasRow(int row) const { return row >= 0 && row < count(); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    // What a delegate would read in that role.
    QVariant value(int row, const QByteArray &role) const { return data(index(row), m_roleNames.key(role)); }

    // Has the views read the roles again, after a change to something that they depend on. A new language does so too.
    void updateRow(int row) { updateRows(row, 1); }
    void updateAllRows() { updateRows(0, count()); }

signals:
    void countChanged();

protected:
    explicit RecordList(QObject *parent);

    void addRole(const char *name);
    void updateRows(int first, int length);
    virtual QVariant read(int row, int roleIndex) const = 0;

private:
    QHash<int, QByteArray> m_roleNames;
};
