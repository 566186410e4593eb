// The folder that holds the files of all sites. Each is opened once, whoever asks, and stays open.
#pragma once

#include <QString>

#include <map>
#include <memory>

class POSDatabase;
class Prompts;

class DatabaseDirectory
{
public:
    // A file that cannot be opened is reported through the prompts.
    DatabaseDirectory(QString path, Prompts &prompts);
    ~DatabaseDirectory();

    POSDatabase &database(const QString &fileName);

private:
    QString m_path;
    Prompts &m_prompts;
    std::map<QString, std::unique_ptr<POSDatabase>> m_databases;
};
