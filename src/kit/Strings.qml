pragma Singleton

import DodoRAV.Kit

// Texts by key. Reading languageCode makes every binding that looks a text up follow the language.
StringTables {
    function valueOf(key: string): string {
        return text(languageCode, key);
    }

    function valueOfFormat(key: string, values: var): string {
        return format(text(languageCode, key), values);
    }
}
