// One theme's tile faces painted by our own code into a single image, one cell per face in the
// order of MarkState, so the board draws every tile from one texture.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <array>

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

}  // namespace sapper::shell
