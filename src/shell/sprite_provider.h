// Named interface sprites ("smiley_happy", "flag", "mine", ...) painted by our own code and
// served to QML as image://sprite/<name>.
#pragma once

#include <QQuickImageProvider>

namespace sapper::shell {

class SpriteProvider : public QQuickImageProvider {
  public:
    SpriteProvider();
    // An unknown name warns and gives a transparent image.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace sapper::shell
