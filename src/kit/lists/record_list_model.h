// A vector of records as an item model, described by a table of roles.
#pragma once

#include "kit/lists/record_list.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// A role's name and how it is read: a member, a member function or a function of the record. Roles are read only for
// the rows on screen. An absent optional reads as its type's default value.
template <typename T>
struct Role
{
    template <typename Reader>
    Role(const char *name, Reader reader)
        : name(name), read([reader](const T &record) { return toVariant(std::invoke(reader, record)); })
    {}

    const char *name;
    std::function<QVariant(const T &)> read;

private:
    template <typename Value>
    static QVariant toVariant(const Value &value)
    {
        if constexpr (requires { value.has_value(); })
            return toVariant(value.value_or(typename Value::value_type{}));
        else
            return QVariant::fromValue(value);
    }
};

//     RecordListModel<Batch> m_batches{this, {{"name", &Batch::id},
//                                             {"stock", [](const Batch &batch) { return asFixed(batch.qty); }}}};
template <typename T, typename Base = RecordList>
class RecordListModel : public Base
{
public:
    RecordListModel(QObject *parent, std::vector<Role<T>> roles) : Base(parent), m_roles(std::move(roles))
    {
        for (const Role<T> &role : m_roles)
            this->addRole(role.name);
    }

    int count() const override { return static_cast<int>(m_rows.size()); }
    const std::vector<T> &rows() const { return m_rows; }
    // Throws for a row that does not exist; check one that comes from QML with hasRow().
    const T &at(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

    // -1 when no record passes.
    template <typename Predicate>
    int indexWhere(Predicate predicate) const
    {
        const auto found = std::ranges::find_if(m_rows, predicate);
        return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
    }

    // Updates the rows in place, so that views keep their delegates, their position and their focus.
    void setRows(std::vector<T> rows)
    {
        const int kept = std::min(count(), static_cast<int>(rows.size()));
        removeAt(kept, count() - kept);
        std::move(rows.begin(), rows.begin() + kept, m_rows.begin());
        rows.erase(rows.begin(), rows.begin() + kept);
        this->updateRows(0, kept);
        appendAll(std::move(rows));
    }

    // Shows other records altogether, from the top.
    void reset(std::vector<T> rows = {})
    {
        this->beginResetModel();
        m_rows = std::move(rows);
        this->endResetModel();
    }

    void replace(int row, T record)
    {
        m_rows.at(static_cast<std::size_t>(row)) = std::move(record);
        this->updateRow(row);
    }

    void insert(int row, T record)
    {
        this->beginInsertRows({}, row, row);
        m_rows.insert(m_rows.begin() + row, std::move(record));
        this->endInsertRows();
    }

    void append(T record) { insert(count(), std::move(record)); }

    void appendAll(std::vector<T> records)
    {
        if (records.empty())
            return;
        this->beginInsertRows({}, count(), count() + static_cast<int>(records.size()) - 1);
        std::ranges::move(records, std::back_inserter(m_rows));
        this->endInsertRows();
    }

    void removeAt(int row, int length = 1)
    {
        if (length <= 0 || !this->hasRow(row) || !this->hasRow(row + length - 1))
            return;
        this->beginRemoveRows({}, row, row + length - 1);
        m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + length);
        this->endRemoveRows();
    }

private:
    QVariant read(int row, int roleIndex) const override
    {
        return m_roles[static_cast<std::size_t>(roleIndex)].read(at(row));
    }

    std::vector<Role<T>> m_roles;
    std::vector<T> m_rows;
};
