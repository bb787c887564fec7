// A linked GL program and the uniforms that it uses.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "platform/render/frame.h"

namespace platform {

// The vertex attributes, in the order of their locations.
enum class Attribute : GLuint { Position, Normal, Uv, Color };

class GlProgram {
 public:
  // A uniform that a material fills.
  struct Property {
    int id;
    GLint location;
    GLenum type;
    GLint textureUnit;  // For a sampler.
  };

  // `code` holds both stages, told apart by VERTEX and FRAGMENT. Throws the asset error, naming `name`.
  GlProgram(const std::string& name, const std::string& code);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // These two act on the program in use.
  void SetView(const View& view, const Lighting& lighting) const;
  void SetModel(const Matrix4x4& model) const;
  const std::vector<Property>& Properties() const { return properties_; }

 private:
  void FindUniforms();

  GLuint id_ = 0;
  GLint viewProjection_, model_, eye_, pixelScale_, toLight_, lightColor_, shadowColor_, shadowStrength_;
  std::vector<Property> properties_;
};

}  // namespace platform
