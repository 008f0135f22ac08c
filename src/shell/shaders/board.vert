// Every tile of the board in one draw: position, atlas coordinate and a premultiplied tint.
#version 440
layout(location = 0) in vec4 vertex;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 tint;
layout(location = 0) out vec2 vTexCoord;
layout(location = 1) out vec4 vTint;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
out gl_PerVertex { vec4 gl_Position; };
void main() {
    vTexCoord = texCoord;
    vTint = tint * qt_Opacity;
    gl_Position = qt_Matrix * vertex;
}
