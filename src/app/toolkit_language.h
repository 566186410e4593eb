// Makes Qt's own texts, such as those of its file and print dialogs, follow the language of the user interface.
#pragma once

#include <QTranslator>

class ToolkitLanguage
{
public:
    ToolkitLanguage();

private:
    void follow();

    QTranslator m_translator;
};
