// The board on a graphics API: two geometry nodes whose vertices carry every tile's faces and
// every tile's cover, each drawn in one call by a material that tints atlas texels per vertex.
#pragma once

#include <QSGGeometryNode>
#include <array>
#include <memory>

#include "board/mark_state.h"
#include "shell/tile_quads.h"

class QSGTexture;

namespace sapper::shell {

class TileAtlas;

class BoardGeometryNode : public QSGNode, public TileLayer {
  public:
    // Takes the texture made from atlas.
    BoardGeometryNode(const TileAtlas& atlas, std::unique_ptr<QSGTexture> texture);
    ~BoardGeometryNode() override;

    void SetCount(int count) override;
    int count() const override { return count_; }
    void Set(int index, const TileQuads& quads) override;
    void Commit() override;

  private:
    std::unique_ptr<QSGTexture> texture_;
    std::array<QRectF, kMarkStateCount> sources_;  // each face's texture coordinates
    // Faces are opaque, so the renderer draws them without blending and skips what lies under
    // them; so are covers at full opacity when the theme's cover face has no transparent texel,
    // which hides the faces below them. Fading covers are blended, above everything.
    QSGGeometryNode* faces_;
    QSGGeometryNode* solidCovers_;
    QSGGeometryNode* covers_;
    bool solidCoverFace_ = false;
    int count_ = 0;
};

}  // namespace sapper::shell
