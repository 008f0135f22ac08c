// The covers' node comes after the faces', so every cover is drawn above every face and a growing
// cover is never overlapped by a neighbour. Only changed tiles' vertices are written.
#include "shell/board_geometry.h"

#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>
#include <cstring>

#include "shell/tile_atlas.h"

namespace sapper::shell {

namespace {

// Draws the tiles of a board as textured quads in three sibling geometry nodes: faces, solid
// covers and blended covers. SetCount sizes the three alike, so one index finds a tile's quad in
// each; Set then writes that tile's four vertices in all three, and Commit tells the renderer that
// they changed. The materials share one atlas texture, which the parent node holds, and a tile's
// grey and alpha travel in its vertex colours, so no tile needs a material of its own.
struct Vertex {
    float x, y;
    float u, v;
    unsigned char r, g, b, a;  // premultiplied tint
};

// Must follow Vertex field by field: two floats, two floats and four bytes, a stride of 20 bytes.
// The set is static because each geometry keeps a reference to it.
const QSGGeometry::AttributeSet& VertexAttributes() {
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = {3, sizeof(Vertex), attributes};
    return set;
}

class BoardMaterial : public QSGMaterial {
  public:
    BoardMaterial(QSGTexture* atlas, bool blending) : atlas(atlas) { setFlag(Blending, blending); }

    QSGMaterialType* type() const override {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Zero lets the renderer treat two materials as the same state; the flags are compared so that
    // blended and opaque quads stay apart even with one atlas.
    int compare(const QSGMaterial* other) const override {
        const auto* o = static_cast<const BoardMaterial*>(other);
        if (atlas != o->atlas) return atlas < o->atlas ? -1 : 1;
        return static_cast<int>(flags()) - static_cast<int>(o->flags());
    }

    QSGTexture* atlas;
};

class BoardShader : public QSGMaterialShader {
  public:
    BoardShader() {
        setShaderFileName(VertexStage, QStringLiteral(":/sapper/shaders/board.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/sapper/shaders/board.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        QByteArray& buffer = *state.uniformData();
        // The uniform block holds a 4x4 float matrix in bytes 0 to 63 and the opacity in the float
        // at byte 64; each is rewritten only when it changed.
        if (state.isMatrixDirty()) {
            std::memcpy(buffer.data(), state.combinedMatrix().constData(), 64);
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer.data() + 64, &opacity, sizeof opacity);
        }
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture,
                            QSGMaterial* material, QSGMaterial*) override {
        if (binding != 1) return;
        QSGTexture* atlas = static_cast<BoardMaterial*>(material)->atlas;
        // Queues any pending upload of the atlas, which has to happen before the draw that samples
        // it.
        atlas->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = atlas;
    }
};

QSGMaterialShader* BoardMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new BoardShader;
}

// Corners go top left, top right, bottom left, bottom right, the order Allocate's indices rely on.
// Grey and alpha must lie in 0 to 1 to fit a byte; the colour is multiplied by alpha because
// blending expects premultiplied values. Grey 0.5 at alpha 0.5 gives c = 64 and a = 128.
void SetQuad(Vertex* v, const QRectF& rect, const QRectF& source, float grey, float alpha) {
    const auto tint = [](float value) { return static_cast<unsigned char>(value * 255.0f + 0.5f); };
    const unsigned char c = tint(grey * alpha);
    const unsigned char a = tint(alpha);
    const float x0 = static_cast<float>(rect.left()), x1 = static_cast<float>(rect.right());
    const float y0 = static_cast<float>(rect.top()), y1 = static_cast<float>(rect.bottom());
    const auto u0 = static_cast<float>(source.left()), u1 = static_cast<float>(source.right());
    const auto v0 = static_cast<float>(source.top()), v1 = static_cast<float>(source.bottom());
    v[0] = {x0, y0, u0, v0, c, c, c, a};
    v[1] = {x1, y0, u1, v0, c, c, c, a};
    v[2] = {x0, y1, u0, v1, c, c, c, a};
    v[3] = {x1, y1, u1, v1, c, c, c, a};
}

QSGGeometryNode* MakeQuads(QSGTexture* atlas, bool blending) {
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(VertexAttributes(), 0, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    geometry->setVertexDataPattern(QSGGeometry::DynamicPattern);
    node->setGeometry(geometry);
    node->setMaterial(new BoardMaterial(atlas, blending));
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

// Zeroed vertices make quads of no area, so a tile not yet set draws nothing. Each quad is two
// triangles sharing an edge: quad 2 starts at vertex 8 and gets 8, 9, 10 and 10, 9, 11. Indices of
// 16 bits reach at most 16384 quads.
void Allocate(QSGGeometry& g, int quads) {
    g.allocate(4 * quads, 6 * quads);
    std::memset(g.vertexData(), 0, static_cast<std::size_t>(g.vertexCount()) * sizeof(Vertex));
    quint16* index = g.indexDataAsUShort();
    for (int quad = 0; quad < quads; ++quad) {
        const auto first = static_cast<quint16>(4 * quad);
        for (int corner : {0, 1, 2, 2, 1, 3}) *index++ = static_cast<quint16>(first + corner);
    }
    g.markIndexDataDirty();
}

// Whether every texel a face's quad samples is opaque.
bool Opaque(const QImage& atlas, const QRectF& face) {
    const QRect texels = face.toAlignedRect();
    for (int y = texels.top(); y <= texels.bottom(); ++y) {
        for (int x = texels.left(); x <= texels.right(); ++x) {
            if (qAlpha(atlas.pixel(x, y)) != 255) return false;
        }
    }
    return true;
}

// The pointer holds only until the next Allocate, which may move the vertex data.
Vertex* Quad(QSGGeometryNode& node, int index) {
    return static_cast<Vertex*>(node.geometry()->vertexData()) + 4 * index;
}

}  // namespace

BoardGeometryNode::BoardGeometryNode(const TileAtlas& atlas, std::unique_ptr<QSGTexture> texture)
    : texture_(std::move(texture)) {
    const QSizeF size = atlas.image().size();
    for (int face = 0; face < kMarkStateCount; ++face) {
        // Half a texel in, so a face never samples the transparent gutter and stays opaque.
        const QRectF r = atlas.Face(face).adjusted(0.5, 0.5, -0.5, -0.5);
        // Turns pixels into fractions of the atlas: a face 64 wide at x = 100 in an atlas 1000
        // wide is inset to 100.5 and 63, giving 0.1005 and 0.063.
        sources_[static_cast<std::size_t>(face)] =
            QRectF(r.x() / size.width(), r.y() / size.height(), r.width() / size.width(),
                   r.height() / size.height());
    }
    texture_->setFiltering(QSGTexture::Linear);
    solidCoverFace_ = Opaque(atlas.image(), atlas.Face(static_cast<int>(MarkState::Covered)));
    faces_ = MakeQuads(texture_.get(), false);
    solidCovers_ = MakeQuads(texture_.get(), false);
    covers_ = MakeQuads(texture_.get(), true);
    appendChildNode(faces_);
    appendChildNode(solidCovers_);
    appendChildNode(covers_);
}

// Defined here, where QSGTexture is a complete type, as the unique_ptr needs to delete it.
BoardGeometryNode::~BoardGeometryNode() = default;

// Discards every quad, so the caller has to Set each tile again before the next Commit.
void BoardGeometryNode::SetCount(int count) {
    count_ = count;
    for (QSGGeometryNode* node : {faces_, solidCovers_, covers_})
        Allocate(*node->geometry(), count);
}

void BoardGeometryNode::Set(int index, const TileQuads& quads) {
    SetQuad(Quad(*faces_, index), quads.face, sources_[static_cast<std::size_t>(quads.image)], 1.0f,
            1.0f);
    // A cover shows in one of the two cover nodes; in the other, and while hidden, it is a quad of
    // no area.
    const QRectF& covered = sources_[static_cast<std::size_t>(MarkState::Covered)];
    // A single transparent texel in the cover face sends every cover to the blended node, even at
    // full alpha.
    const bool solid = solidCoverFace_ && !quads.cover.isEmpty() && quads.alpha >= 1.0f;
    // Both cover nodes are written each time, so a cover that starts to fade leaves no stale quad
    // behind: at alpha 0.4 its solid quad collapses and the blended one takes the rectangle.
    SetQuad(Quad(*solidCovers_, index), solid ? quads.cover : QRectF(), covered, quads.grey, 1.0f);
    SetQuad(Quad(*covers_, index), solid ? QRectF() : quads.cover, covered, quads.grey,
            quads.cover.isEmpty() ? 0.0f : quads.alpha);
}

// Set writes straight into vertex memory, which the renderer does not notice by itself; one Commit
// after a batch of Set calls is enough.
void BoardGeometryNode::Commit() {
    for (QSGGeometryNode* node : {faces_, solidCovers_, covers_}) {
        node->geometry()->markVertexDataDirty();
        node->markDirty(DirtyGeometry);
    }
}

}  // namespace sapper::shell
