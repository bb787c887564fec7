/*
 * Builds a GL program from one text that holds both stages, then finds where its uniforms live.
 * Each stage is compiled behind the same prelude, with VERTEX or FRAGMENT defined to pick its
 * half. Uniforms of the prelude get fields of their own, which SetView and SetModel fill; those
 * whose names start with an underscore become properties, with a texture unit for each sampler,
 * for the device to fill from a material.
 */
#include "platform/host/gl_program.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/core/error.h"
#include "platform/render/material.h"

namespace platform {
namespace {

// What every shader may count on.
constexpr const char* kPrelude = R"(
precision highp float;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec4 uEye;
uniform float uPixelScale;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uShadowColor;
uniform float uShadowStrength;

vec3 ToCamera(vec3 point) { return normalize(uEye.xyz - point * uEye.w); }
float PixelSize(vec3 point) { return uPixelScale * (uViewProjection * vec4(point, 1.0)).w; }

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#else
#define VARYING in
out vec4 oColor;
#endif
#line 1
)";

// A texture's scale and offset reach the shader in a vector named after it with this ending.
constexpr std::string_view kTilingSuffix = "Tiling";

// The callable is the GL function for a shader's log or a program's. A log without a line end
// comes back whole, up to 511 characters.
template <class ReadLog>
std::string FirstLogLine(ReadLog read, GLuint object) {
  char text[512] = {};
  read(object, sizeof text, nullptr, text);
  return {text, std::find(text, text + std::string_view(text).size(), '\n')};
}

// Gives the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& code) {
  // GL joins the parts. The version must come first, and the define relies on the line end that
  // opens the prelude to close its line.
  const char* parts[] = {"#version 300 es\n",
                         stage == GL_VERTEX_SHADER ? "#define VERTEX" : "#define FRAGMENT", kPrelude,
                         code.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::string complaint = compiled ? "" : FirstLogLine(glGetShaderInfoLog, shader);
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes with its program.
  glDeleteShader(shader);
  return complaint;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& code) : id_(glCreateProgram()) {
  std::string complaint = Attach(id_, GL_VERTEX_SHADER, code);
  if (complaint.empty()) complaint = Attach(id_, GL_FRAGMENT_SHADER, code);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    if (complaint.empty()) complaint = FirstLogLine(glGetProgramInfoLog, id_);
    // The destructor does not run for a constructor that throws, so the program is deleted here.
    glDeleteProgram(id_);
    throw AssetError(name + ": " + complaint);
  }
  FindUniforms();
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::FindUniforms() {
  // A uniform that the shader does not use is at -1, and GL ignores what is set there.
  const auto find = [this](const char* name) { return glGetUniformLocation(id_, name); };
  viewProjection_ = find("uViewProjection");
  model_ = find("uModel");
  eye_ = find("uEye");
  pixelScale_ = find("uPixelScale");
  toLight_ = find("uToLight");
  lightColor_ = find("uLightColor");
  shadowColor_ = find("uShadowColor");
  shadowStrength_ = find("uShadowStrength");

  // glUniform1i below acts on the program in use.
  Use();
  GLint count = 0, nextUnit = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char text[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, i, sizeof text, nullptr, &size, &type, text);
    std::string_view name = text;
    if (!name.starts_with('_')) continue;
    // _TextureTiling is filed under the id of _Texture, but keeps its own location and type, so
    // the same id yields a vector here and a texture there.
    if (name.ends_with(kTilingSuffix)) name.remove_suffix(kTilingSuffix.size());
    properties_.push_back({Material::PropertyId(name), find(text), type, nextUnit});
    if (type == GL_SAMPLER_2D) glUniform1i(find(text), nextUnit++);
  }
}

void GlProgram::SetView(const View& view, const Lighting& lighting) const {
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.Data());
  glUniform4f(eye_, view.eye.x, view.eye.y, view.eye.z, view.eye.w);
  glUniform1f(pixelScale_, view.pixelScale);
  glUniform3f(toLight_, lighting.toLight.x, lighting.toLight.y, lighting.toLight.z);
  glUniform3f(lightColor_, lighting.color.r, lighting.color.g, lighting.color.b);
  glUniform3f(shadowColor_, lighting.shadowColor.r, lighting.shadowColor.g, lighting.shadowColor.b);
  glUniform1f(shadowStrength_, lighting.shadowStrength);
}

void GlProgram::SetModel(const Matrix4x4& model) const {
  glUniformMatrix4fv(model_, 1, GL_FALSE, model.Data());
}

}  // namespace platform
