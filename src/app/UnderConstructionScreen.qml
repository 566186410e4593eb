// What a route name that the table does not know opens.
import DodoRAV.Kit

AppDirectionalScaffold {
    required property Controller controller

    appBar: CustomAppBar {
        title: "Under Construction"
    }
}
