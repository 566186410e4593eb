#include "kit/kit_window.h"

#include "kit/navigation/view_stack.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>

#include <mutex>

namespace {

void prepareStyleAndFonts()
{
    QQuickStyle::setStyle("Material");

    for (const QFileInfo &file : QDir(":/assets/third_party").entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(file.filePath());
    // Montserrat has no Arabic letters, which would otherwise come from whatever font the system has.
    QFont::insertSubstitution("Montserrat", "Almarai");
    QFont font("Montserrat");
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

} // namespace

KitWindow::KitWindow()
{
    static std::once_flag prepared;
    std::call_once(prepared, prepareStyleAndFonts);

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qml");
    QQmlComponent component(m_engine.get(), QUrl("qrc:/qml/DodoRAV/Kit/AppWindow.qml"));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!m_window)
        throw std::runtime_error(component.errorString().toStdString());
    m_views = m_window->findChild<ViewStack *>();
    // Without a controller an asynchronous Loader builds its item in one go, however long that holds up the window.
    // The window's own one builds between frames.
    m_engine->setIncubationController(m_window->incubationController());
}

KitWindow::~KitWindow() = default;
