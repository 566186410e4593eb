import QtQuick
import DodoRAV.Kit

// A customer's avatar. It never shows `profilePicturePath`: the server chooses that text, so it must not name a local
// file to open.
InitialsAvatar {
    property string name

    initials: Strings.initialsOf(name)
}
