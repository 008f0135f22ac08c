// Named interface sprites ("smiley_happy", "flag", "mine", ...) painted by our own code and
// served to QML as image://sprite/<name>/<palette revision>.
#pragma once

#include <QQuickImageProvider>

#include "presentation/palette.h"

namespace sapper::shell {

class SpriteProvider : public QQuickImageProvider {
  public:
    // Paints with the palette's colours as they are when QML asks.
    explicit SpriteProvider(const Palette& palette);
    // An unknown name warns and gives a transparent image.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  private:
    const Palette& palette_;
};

}  // namespace sapper::shell
