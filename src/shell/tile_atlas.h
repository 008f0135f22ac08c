// One theme's tile faces painted by our own code into a single image, one cell per face in the
// order of MarkState, so the board draws every tile from one texture; and the painter that makes
// them off the interface thread.
#pragma once

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QRectF>
#include <QThreadPool>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "board/mark_state.h"
#include "presentation/palette.h"

namespace sapper::shell {

// The colours a theme paints its tiles with.
struct TileLook {
    QColor cover;                   // raised, still covered
    QColor coverLight;              // its lit bevel
    QColor coverShadow;             // its shaded bevel
    QColor open;                    // uncovered
    QColor openLine;                // the grid line of uncovered tiles
    std::array<QColor, 8> numbers;  // 1 to 8
    QColor flag;
    QColor mine;
    QColor mineShine;
    QColor hitMine;  // background of the mine that was hit
    QColor hint;
    TileShape shape = TileShape::Bevel;
    bool pumpkins = false;  // mines drawn as carved pumpkins

    // The tile slots of the palette.
    static TileLook From(const PaletteColours& palette);

    bool operator==(const TileLook&) const = default;
};

class TileAtlas {
  public:
    static constexpr int kFacePixels = 128;

    explicit TileAtlas(const TileLook& look);

    const QImage& image() const { return image_; }
    // Where face `index` (a MarkState value) lies in the image, in pixels.
    QRectF Face(int index) const;

  private:
    static constexpr int kColumns = 6;
    // Transparent space around each face, so filtering never samples a neighbour.
    static constexpr int kGutter = 2;
    static constexpr int kCell = kFacePixels + 2 * kGutter;

    void Paint(MarkState face, const TileLook& look);

    QImage image_;
};

// Paints atlases on a thread of its own, so the interface never waits for one, and keeps the last
// few, so switching back to a theme paints nothing.
class AtlasPainter : public QObject {
    Q_OBJECT

  public:
    AtlasPainter();
    // Waits for a painting under way, which would otherwise outlive its painter.
    ~AtlasPainter() override;

    // Asks for the atlas of this look: at once when painted before, else `ready` follows on this
    // object's thread once it is.
    void Request(const TileLook& look);
    // The atlas of the newest request, or null while it is being painted.
    std::shared_ptr<const TileAtlas> Latest() const;
    // Blocks until the newest request is painted (for whoever cannot wait for `ready`).
    void Wait();

  signals:
    void ready();

  private:
    static constexpr std::size_t kKept = 3;

    QThreadPool pool_;
    mutable QMutex mutex_;
    TileLook wanted_;
    bool painting_ = false;  // the wanted look is being painted
    std::vector<std::pair<TileLook, std::shared_ptr<const TileAtlas>>> painted_;
};

}  // namespace sapper::shell
