// A tile's atlas texel times its tint: a cover's grey and opacity, or white for a face.
#version 440
layout(location = 0) in vec2 vTexCoord;
layout(location = 1) in vec4 vTint;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D atlas;
void main() {
    fragColor = texture(atlas, vTexCoord) * vTint;
}
