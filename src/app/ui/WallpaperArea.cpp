/*
 * Paints a picture loaded by setWallpaper over the whole widget; a null picture means there is no
 * wallpaper.
 */
#include "app/ui/WallpaperArea.h"

#include <QFileInfo>
#include <QPainter>

namespace lomira {

WallpaperArea::WallpaperArea(QWidget* parent)
    : QWidget(parent) {}

bool WallpaperArea::setWallpaper(const QString& file, bool stretched) {
    m_stretched = stretched;
    // Dropping the old picture first means a failed load leaves none, not the previous one.
    m_picture = QPixmap();
    if (!file.isEmpty() && QFileInfo(file).isFile())
        m_picture.load(file);
    update();
    return !m_picture.isNull();
}

void WallpaperArea::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Stretching fills the area without keeping the picture's proportions.
    if (m_stretched)
        painter.drawPixmap(rect(), m_picture);
    else
        painter.drawTiledPixmap(rect(), m_picture);
}

} // namespace lomira
