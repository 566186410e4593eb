import DodoRAV.Kit

// The schedule date, or the invitation to choose one.
RequestFactCard {
    property string date

    objectName: "scheduleDate"
    iconName: "calendar_today"
    text: date || Strings.valueOf("select_date")
    textColor: date ? Theme.darkText : Theme.primary
    interactive: true
}
