// The small value types of positions, sizes and colours.
#pragma once

namespace sapper {

// Plain values compared field by field, exactly and without tolerance, which is how element
// setters tell a real change from a repeated value. Vector arithmetic returns new values and
// leaves its operands alone.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Rect&) const = default;
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    // From 0xRRGGBB.
    static Color Hex(unsigned rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r 1, g 128/255 or about 0.502, and b 0; bits above the lowest 24 are
        // masked off.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
};

}  // namespace sapper
