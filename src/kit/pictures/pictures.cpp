/*
 * Draws the SVG files among the program's resources as images for QML, in their own colours or in
 * a single tint. urlOf() packs tint and name into an address that requestImage() takes apart
 * again, so the two must agree on its form. sizeOf() needs no rendering and remembers each answer
 * by name.
 */
#include "kit/pictures/pictures.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace {

QString pathOf(const QString &name)
{
    return ":/assets/" + name + ".svg";
}

// An id is the tint's hexadecimal ARGB value, a slash and the picture's name.
class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QSvgRenderer renderer(pathOf(id.section('/', 1)));
        if (!renderer.isValid())
            return {};
        *size = renderer.defaultSize();
        // A request with only one side set counts as empty and gets the default size. The lower
        // limit keeps thin pictures visible: 100x4 fitted into 10x10 would otherwise be 10x0.
        if (!requestedSize.isEmpty())
            *size = size->scaled(requestedSize, Qt::KeepAspectRatio).expandedTo({1, 1});

        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        if (const QColor tint('#' + id.section('/', 0, 0)); tint.alpha() > 0) {
            // SourceIn takes the colour from the tint and keeps the picture's transparency, so
            // only the drawn shape is coloured.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
        painter.end();
        return image;
    }
};

} // namespace

Pictures::Pictures(QQmlEngine &engine)
{
    // The engine takes ownership of the provider.
    engine.addImageProvider("pictures", new PictureProvider);
}

Pictures *Pictures::create(QQmlEngine *engine, QJSEngine *)
{
    return new Pictures(*engine);
}

QUrl Pictures::urlOf(const QString &name, const QColor &tint)
{
    // The leading '#' is cut off because it would begin the fragment of the URL; requestImage()
    // puts it back.
    return QUrl("image://pictures/" + tint.name(QColor::HexArgb).mid(1) + '/' + name);
}

QSizeF Pictures::sizeOf(const QString &name)
{
    if (name.isEmpty())
        return {0, 0};
    if (!m_sizes.contains(name))
        m_sizes.insert(name, QSvgRenderer(pathOf(name)).defaultSize());
    return m_sizes.value(name);
}
