#pragma once

#include <QPixmap>
#include <QWidget>

namespace lomira {

// The main window's central area: paints the wallpaper, tiled or stretched,
// behind the selection panel, the list and its buttons.
class WallpaperArea : public QWidget {
    Q_OBJECT

public:
    explicit WallpaperArea(QWidget* parent = nullptr);

    // Loads the picture; a missing or unreadable file (or an empty name)
    // removes the wallpaper and gives false.
    bool setWallpaper(const QString& file, bool stretched);
    bool hasWallpaper() const { return !m_picture.isNull(); }
    bool stretched() const { return m_stretched; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretched = false;
};

} // namespace lomira
