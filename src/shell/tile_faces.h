// The board's tile faces one by one, as the theme paints them, served to QML as
// image://tile/<MarkState number>/<palette revision>, so a staged board looks like the real one.
#pragma once

#include <QQuickImageProvider>
#include <memory>

#include "presentation/palette.h"

namespace sapper::shell {

class TileAtlas;

class TileFaceProvider : public QQuickImageProvider {
  public:
    explicit TileFaceProvider(const Palette& palette);
    ~TileFaceProvider() override;
    // An unknown face warns and gives a transparent image.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  private:
    const Palette& palette_;
    // Painted again only when the palette changed since.
    std::unique_ptr<TileAtlas> atlas_;
    PaletteColours paintedWith_;
};

}  // namespace sapper::shell
