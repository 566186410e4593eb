// Master records in the order of their last change, so that a download can go on where it stopped.
#pragma once

#include "sandbox/shop/wording.h"

#include <map>
#include <unordered_map>

namespace sandbox {

template <typename Record>
class Register
{
public:
    // Replaces a record with the same id.
    Record &add(Record record)
    {
        if (contains(record.id))
            m_records.erase(m_revisions[record.id]);
        m_revisions[record.id] = ++m_revision;
        return m_records[m_revision] = std::move(record);
    }

    bool contains(const std::string &id) const { return m_revisions.contains(id); }
    const Record &operator[](const std::string &id) const { return m_records.at(revisionOf(id)); }

    // The record for changing: the next download will bring it again.
    Record &change(const std::string &id)
    {
        auto node = m_records.extract(revisionOf(id));
        node.key() = m_revisions[id] = ++m_revision;
        return m_records.insert(std::move(node)).position->second;
    }

    size_t size() const { return m_records.size(); }
    int revision() const { return m_revision; }
    const std::map<int, Record> &byRevision() const { return m_records; }

private:
    int revisionOf(const std::string &id) const
    {
        if (!contains(id))
            throw notFound(id);
        return m_revisions.at(id);
    }

    int m_revision = 0;
    std::map<int, Record> m_records;
    std::unordered_map<std::string, int> m_revisions;
};

} // namespace sandbox
