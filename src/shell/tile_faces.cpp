// Cutting one face out of the theme's tile atlas.
#include "shell/tile_faces.h"

#include "shell/tile_atlas.h"

namespace sapper::shell {

// Takes the face number in front of the id's first slash and cuts that face from a cached atlas.
// The rest of the id is not read here, but a new palette revision makes a new address, so QML's
// image cache asks again.
TileFaceProvider::TileFaceProvider(const Palette& palette)
    : QQuickImageProvider(QQuickImageProvider::Image), palette_(palette) {}

TileFaceProvider::~TileFaceProvider() = default;

QImage TileFaceProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    bool number = false;
    const int face = id.section(QLatin1Char('/'), 0, 0).toInt(&number);
    if (!number || face < 0 || face >= kMarkStateCount) {
        qWarning("Unknown tile face \"%s\"", qUtf8Printable(id));
        QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        if (size) *size = none.size();
        return none;
    }
    // The null test serves the first valid request, when no atlas has been painted yet.
    if (!atlas_ || !(paintedWith_ == palette_.colours())) {
        paintedWith_ = palette_.colours();
        atlas_ = std::make_unique<TileAtlas>(TileLook::From(paintedWith_));
    }
    QImage image = atlas_->image().copy(atlas_->Face(face).toRect());
    // A size with one side at 0, such as 64 x 0, counts as empty and keeps the face's own pixels.
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace sapper::shell
