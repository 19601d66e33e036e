#pragma once

namespace pearl {

// The fragment shaders of the renderer's own programs, each over the stock vertex shader.

/// A picture as it is: the one that software GL's short cut for upright sprites takes.
inline constexpr const char* kPlainShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 uv;

void main() {
    gl_FragColor = texture2D(picture, uv);
}
)";

/// A picture times its tint. Its lower precision keeps it off software GL's short cut, where Mesa 22.3 takes `uv` for
/// `tint`.
inline constexpr const char* kTintedShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 uv;
varying lowp vec4 tint;

void main() {
    gl_FragColor = texture2D(picture, uv) * tint;
}
)";

/// The tint alone.
inline constexpr const char* kFlatShader = R"(
precision highp float;
varying vec4 tint;

void main() {
    gl_FragColor = tint;
}
)";

/// Marks the pixels where the picture, times its tint, is more opaque than `threshold`; it draws no colour.
inline constexpr const char* kMaskShader = R"(
precision mediump float;
uniform sampler2D picture;
uniform float threshold;
varying vec2 uv;
varying lowp vec4 tint;

void main() {
    if (texture2D(picture, uv).a * tint.a <= threshold) discard;
    gl_FragColor = vec4(1.0);
}
)";

}  // namespace pearl
