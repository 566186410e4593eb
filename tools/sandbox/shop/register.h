// Master records in the order of their last change, so that a download can go on where it stopped.
#pragma once

#include "sandbox/shop/wording.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

namespace sandbox {

template <typename Record>
class Register
{
public:
    // Replaces a record with the same id.
    Record &add(Record record)
    {
        if (contains(record.id))
            forget(m_revisions[record.id]);
        m_revisions[record.id] = ++m_revision;
        m_order.push_back(m_revision);
        return m_records[m_revision] = std::move(record);
    }

    bool contains(const std::string &id) const { return m_revisions.contains(id); }
    const Record &operator[](const std::string &id) const { return m_records.at(revisionOf(id)); }

    // The record for changing: the next download will bring it again.
    Record &change(const std::string &id)
    {
        auto node = m_records.extract(revisionOf(id));
        unorder(node.key());
        node.key() = m_revisions[id] = ++m_revision;
        m_order.push_back(m_revision);
        return m_records.insert(std::move(node)).position->second;
    }

    size_t size() const { return m_records.size(); }
    int revision() const { return m_revision; }
    const std::map<int, Record> &byRevision() const { return m_records; }
    // Of the records last changed after the one revision and before the other, without walking them, which over a
    // large catalogue would cost each page of a download more than reading it.
    size_t countBetween(int after, int before = std::numeric_limits<int>::max()) const
    {
        if (before <= after)
            return 0;
        return std::ranges::lower_bound(m_order, before) - std::ranges::upper_bound(m_order, after);
    }

private:
    void forget(int revision)
    {
        m_records.erase(revision);
        unorder(revision);
    }

    void unorder(int revision) { m_order.erase(std::ranges::lower_bound(m_order, revision)); }

    int revisionOf(const std::string &id) const
    {
        if (!contains(id))
            throw notFound(id);
        return m_revisions.at(id);
    }

    int m_revision = 0;
    std::map<int, Record> m_records;
    std::unordered_map<std::string, int> m_revisions;
    // The keys of the records, ascending.
    std::vector<int> m_order;
};

} // namespace sandbox
