// How a surface is drawn: the passes of its shader, and the values of the shader's properties. In an asset:
//
//   "base": "Materials/Pin",                  // first: starts as a copy of that material
//   "passes": [{"sources": ["Shaders/look", "Shaders/pin"], "order": 400, "depth": "Write"}],
//   "colors": [["_Color", "#e5413a"]], "floats": [["_Radius", 0.3]], "vectors": [["_Wind", [1, 0, 0, 0]]]
//
// A property is a uniform whose name begins with an underscore. A texture's scale and offset are one vector,
// kept under the texture's name; the shader reads it as `<name>Tiling`.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace platform {

// GLSL for both stages. Equal texts share one record, which lasts as long as the process.
struct ShaderCode {
  std::string name;
  std::string text;
};

enum class DepthUse { Ignore, Test, Write };

struct ShaderPass {
  static void Describe(TypeBuilder<ShaderPass>& type);

  std::vector<std::string> sources;  // Joined in this order.
  int order = 1000;                  // Lower is drawn earlier.
  bool blend = true;                 // Its colour is premultiplied by alpha.
  DepthUse depth = DepthUse::Ignore;
  // Lies beneath all other passes and seldom changes, so its picture is kept from frame to frame and its
  // shader may be costly. It can use neither depth nor a texture that changes.
  bool still = false;
  const ShaderCode* code = nullptr;
};

class Material : public Asset {
 public:
  // A property, by its name or by its id.
  struct Key {
    Key(int propertyId) : id(propertyId) {}
    Key(std::string_view name) : id(PropertyId(name)) {}
    Key(const std::string& name) : id(PropertyId(name)) {}
    Key(const char* name) : id(PropertyId(name)) {}
    int id;
  };
  // A property as assets give it.
  template <class T>
  struct Named {
    static void Describe(TypeBuilder<Named>& type);
    std::string name;
    T value{};
  };

  static void Describe(TypeBuilder<Material>& type);

  // The same for a name throughout a run.
  static int PropertyId(std::string_view name);
  static int MainColorId();    // "_Color"
  static int MainTextureId();  // "_Texture"

  // Unlit: the main texture times the main colour times the vertex colours, over everything else.
  Material();
  void CopyFrom(const Material& other);

  bool HasProperty(Key key) const { return Find(key.id) != nullptr; }
  void RemoveProperty(Key key);

  // A property that is not there reads as zero, and is added by writing it.
  Color GetColor(Key key = MainColorId()) const { return Color(GetVector(key)); }
  void SetColor(Color color) { SetColor(MainColorId(), color); }
  void SetColor(Key key, Color color) { SetVector(key, Vector4(color)); }
  float GetFloat(Key key) const { return GetVector(key).x; }
  void SetFloat(Key key, float value) { SetVector(key, {value, 0, 0, 0}); }
  Vector4 GetVector(Key key) const;
  void SetVector(Key key, Vector4 value);

  TexturePtr GetTexture(Key key = MainTextureId()) const;
  void SetTexture(Key key, TexturePtr texture);
  Vector2 GetTextureOffset(Key key = MainTextureId()) const;
  void SetTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureId(), offset); }
  void SetTextureOffset(Key key, Vector2 offset);
  Vector2 GetTextureScale(Key key = MainTextureId()) const;
  void SetTextureScale(Vector2 scale) { SetTextureScale(MainTextureId(), scale); }
  void SetTextureScale(Key key, Vector2 scale);

  const std::vector<ShaderPass>& Passes() const { return passes_; }
  // Reads their sources; the asset error when one is missing.
  void SetPasses(std::vector<ShaderPass> passes);

  // Changes with every edit, and is never the same for two materials.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct Property {
    int id;
    Vector4 value;
    TexturePtr texture;
  };

  const Property* Find(int id) const;
  Property& Edit(int id, Vector4 initial);
  void Touch();

  // These read an asset's fields into the material.
  Ref<Material> Base() const { return nullptr; }
  void SetBase(Ref<Material> base) { CopyFrom(*base); }
  template <class T>
  std::vector<Named<T>> NoValues() const {
    return {};
  }
  template <class T>
  void SetValues(const std::vector<Named<T>>& values);

  std::vector<ShaderPass> passes_;
  std::vector<Property> properties_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
